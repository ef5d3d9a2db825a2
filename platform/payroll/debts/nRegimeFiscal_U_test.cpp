#include "nRegimeFiscal_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nRegimeFiscal_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(int ano, int mes, int dia) { return TnData::DeAnoMesDia(ano, mes, dia); }

class RegimeFiscalTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"CFGEMPRESAFIS", "PERIODOAPURADOFIS"});
  }
  void Configurar(int empresa, int forma, std::optional<TnData> opcao, const char* efd, std::optional<TnData> opcaoEfd) {
    ExecutarSQLDireto(Conexao(), "DELETE FROM CFGEMPRESAFIS WHERE CODIGOEMPRESA = :E", {{"E", empresa}});
    ExecutarSQLDireto(Conexao(),
                      "INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, FORMAAPUPISCOFINSCSLLRETIDO, FORMATRIBUTACAO, "
                      "DATAOPCAOTRIBUTACAO, OPTANTEEFDCONTRIB, DATAOPCAOEFDCONTRIB) VALUES (:E, 1, :F, :DO, :O, :DE)",
                      TnParametros{{"E", empresa}, {"F", forma}, {"O", std::string(efd)}}
                          .Tipado("DO", opcao ? TnValor(*opcao) : TnValor(), TnTipoCampo::Date)
                          .Tipado("DE", opcaoEfd ? TnValor(*opcaoEfd) : TnValor(), TnTipoCampo::Date));
  }
  // "P" presumed, "R" real, "E" EFD option, for March 2025.
  std::string Regimes(int empresa) {
    std::string r;
    TnUtilLucroPresumido presumido(Conexao());
    TnUtilLucroReal real(Conexao());
    for (TnUtilFormaTributacao* u : {static_cast<TnUtilFormaTributacao*>(&presumido), static_cast<TnUtilFormaTributacao*>(&real)}) {
      u->SetCodigoEmpresa(empresa);
      u->SetDataInicial(D(2025, 3, 1));
      u->SetDataFinal(D(2025, 3, 31));
      u->ProcurarDataOpcao();
    }
    if (presumido.ApuraLucroPresumido()) r += "P";
    if (real.ApuraLucroReal()) r += "R";
    TnUtilOpcaoEFD efd(Conexao());
    efd.SetCodigoEmpresa(empresa);
    efd.SetData(D(2025, 3, 31));
    if (efd.GetEhOptanteEFD()) r += "E";
    return r;
  }
};

TEST_P(RegimeFiscalTeste, FormaEOpcaoEmVigorNoMes) {
  struct Caso {
    const char* nome;
    int forma;
    std::optional<TnData> opcao;
    const char* efd;
    std::optional<TnData> opcaoEfd;
    std::string regimes;
  };
  const Caso casos[] = {
      {"presumido sem data vale sempre", kTributacaoLucroPresumido, std::nullopt, "0", std::nullopt, "P"},
      {"real optado no último dia do mês", kTributacaoLucroReal, D(2025, 3, 31), "0", std::nullopt, "R"},
      {"real optado depois do mês não vale", kTributacaoLucroReal, D(2025, 4, 1), "0", std::nullopt, ""},
      {"outra forma com EFD optada antes", kTributacaoOutra, std::nullopt, "1", D(2024, 1, 1), "E"},
      {"EFD optada depois do mês", kTributacaoOutra, std::nullopt, "1", D(2025, 4, 1), ""},
      {"presumido e EFD juntos", kTributacaoLucroPresumido, D(2020, 1, 1), "1", std::nullopt, "PE"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Configurar(1, c.forma, c.opcao, c.efd, c.opcaoEfd);
    EXPECT_EQ(Regimes(1), c.regimes);
  }
  // A company without a fiscal configuration has no regime.
  EXPECT_EQ(Regimes(77), "");
  TnUtilLucroReal semConfig(Conexao());
  semConfig.SetCodigoEmpresa(77);
  EXPECT_FALSE(semConfig.ProcurarDataOpcao());
}

TEST_P(RegimeFiscalTeste, ApuracaoDoMesPorTipoEEstabelecimento) {
  ExecutarSQLDireto(Conexao(),
                    "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, TIPOIMPOSTO) "
                    "VALUES (1, 1, :D, 39)",
                    {{"D", D(2025, 3, 1)}});
  EXPECT_TRUE(ExisteApuracaoPeriodo(Conexao(), 1, 1, 39, D(2025, 3, 15)));
  EXPECT_FALSE(ExisteApuracaoPeriodo(Conexao(), 1, 1, 39, D(2025, 4, 1)));
  EXPECT_FALSE(ExisteApuracaoPeriodo(Conexao(), 1, 1, 32, D(2025, 3, 1)));
  EXPECT_FALSE(ExisteApuracaoPeriodo(Conexao(), 1, 2, 39, D(2025, 3, 1)));
  EXPECT_FALSE(ExisteApuracaoPeriodo(Conexao(), 2, 1, 39, D(2025, 3, 1)));
}

TAVIREL_NOS_DOIS_MOTORES(RegimeFiscalTeste);

}  // namespace
}  // namespace nRegimeFiscal_U_test
}  // namespace payroll
