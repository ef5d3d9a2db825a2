#include "nDMClientDataSeteSocial_U.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nDMClientDataSeteSocial_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// A job-title table whose rows record eSocial operations, and the table
// the fake layer writes its transactions into.
const TnRegistroDeclaracoes kTabelasTeste("platform/bookkeeping", "tests/dmesocial.tbl", R"(
TABLE TSTESOCARGO
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOCARGO INTEGER NOT NULL
  NOMECARGO VARCHAR(40)
  KEY CODIGOEMPRESA, CODIGOCARGO
TABLE TSTESOTRANSACAO
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOCARGO INTEGER NOT NULL
  TIPOOPERACAO SMALLINT NOT NULL
  KEY CODIGOEMPRESA, CODIGOCARGO, TIPOOPERACAO
)");

struct TnChamada {
  int empresa, tipo;
  std::string tabela, chave, modulo, descricao;
  bool emTransacao;
};

// Records what arrives, writes it as the real layer would, and fails on
// the job title named "Falha". Company 2 has its event switched off.
class TnCamadaFalsa : public ITnCamadaESocial {
 public:
  explicit TnCamadaFalsa(std::vector<TnChamada>& chamadas) : chamadas_(chamadas) {}
  void GravarOperacao(TnDMConexao& conexao, const TnOperacaoESocial& op) override {
    std::string chave;
    for (const auto& c : op.chave) chave += (chave.empty() ? "" : ";") + c.nome + "=" + c.valor.ComoString();
    chamadas_.push_back({op.codigoEmpresa, op.tipoOperacao, op.tabela, chave, op.modulo, op.descricao,
                         conexao.InTransaction(1)});
    for (const auto& c : op.campos)
      if (c.nome == "NOMECARGO" && c.valor.ComoString() == "Falha") throw EDatabaseError("camada recusou");
    ExecutarSQLDireto(conexao, "INSERT INTO TSTESOTRANSACAO VALUES (:E, :C, :T)",
                      {{"E", op.chave.at(0).valor}, {"C", op.chave.at(1).valor}, {"T", op.tipoOperacao}});
  }
  bool EventoHabilitado(int empresa, const std::string&) override { return empresa != 2; }
  int TipoOperacao(TnUpdateKind kind) override { return TipoOperacaoPadrao(kind); }

 private:
  std::vector<TnChamada>& chamadas_;
};

template <class TBase>
class TstDMCargo : public TBase {
 public:
  std::string TabelaPrincipal() const override { return "TSTESOCARGO"; }
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTESOCARGO T ORDER BY T.CODIGOEMPRESA, T.CODIGOCARGO"; }
  // A module that marks its rows as retifications and skips one title.
  int tipoProprio = 0;
  int PegarTipoOperacao(TnUpdateKind kind) override { return tipoProprio ? tipoProprio : TBase::PegarTipoOperacao(kind); }
  bool GerarTransacaoParaRegistro(const TnDelta& delta, TnUpdateKind kind) override {
    return TBase::GerarTransacaoParaRegistro(delta, kind) && PegarValorDelta(delta, "NOMECARGO").ComoString() != "Sem eSocial";
  }
};

class DMClientDataSeteSocialTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TSTESOCARGO", "TSTESOTRANSACAO"});
    ExecutarSQLDireto("INSERT INTO TSTESOCARGO VALUES (1, 1, 'Analista')");
    ExecutarSQLDireto("INSERT INTO TSTESOCARGO VALUES (1, 2, 'Auxiliar')");
    InstalarCamadaESocial(Contexto(), std::make_unique<TnCamadaFalsa>(chamadas));
  }
  static void Novo(TnClientDataSet& ds, int empresa, int cargo, const char* nome) {
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(empresa);
    ds.FieldByName("CODIGOCARGO").DefinirValor(cargo);
    ds.FieldByName("NOMECARGO").DefinirValor(std::string(nome));
    ds.Post();
  }
  std::vector<TnChamada> chamadas;
};

TEST_P(DMClientDataSeteSocialTeste, CadaLinhaGravadaRegistraSuaOperacaoNaMesmaTransacao) {
  TstDMCargo<TnDMClientDataSeteSocial> dm;
  dm.AfterConstruction();
  auto& ds = dm.nClientDataSet();
  Novo(ds, 1, 3, "Gerente");
  ds.First();
  ds.Edit();
  ds.FieldByName("NOMECARGO").DefinirValor(std::string("Analista Sênior"));
  ds.Post();
  ds.Next();
  ds.Delete();  // Auxiliar
  Novo(ds, 2, 1, "Outra empresa");  // its event is off
  Novo(ds, 1, 4, "Sem eSocial");    // the module skips it
  dm.Gravar();

  ASSERT_EQ(chamadas.size(), 3u);
  const std::pair<int, std::string> esperado[] = {{1, "CODIGOEMPRESA=1;CODIGOCARGO=3"},
                                                  {2, "CODIGOEMPRESA=1;CODIGOCARGO=1"},
                                                  {3, "CODIGOEMPRESA=1;CODIGOCARGO=2"}};
  std::vector<std::pair<int, std::string>> recebido;
  for (const auto& c : chamadas) {
    recebido.emplace_back(c.tipo, c.chave);
    EXPECT_TRUE(c.emTransacao);
    EXPECT_EQ(c.empresa, 1);
    EXPECT_EQ(c.tabela, "TSTESOCARGO");
    EXPECT_EQ(c.descricao, kDescricaoGravacaoRegistro);
  }
  std::sort(recebido.begin(), recebido.end());
  EXPECT_EQ(recebido, std::vector(std::begin(esperado), std::end(esperado)));
  EXPECT_EQ(Linhas("SELECT * FROM TSTESOTRANSACAO ORDER BY 3"), "1,3,1;1,1,2;1,2,3;");
}

TEST_P(DMClientDataSeteSocialTeste, FalhaDaCamadaDesfazOSalvamentoInteiro) {
  TstDMCargo<TnDMClientDataSetRescisaoeSocial> dm;
  dm.AfterConstruction();
  auto& ds = dm.nClientDataSet();
  Novo(ds, 1, 3, "Gerente");
  Novo(ds, 1, 4, "Falha");
  EXPECT_THROW(dm.Gravar(), EDatabaseError);
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO FROM TSTESOCARGO ORDER BY 1"), "1;2;");
  EXPECT_EQ(Linhas("SELECT * FROM TSTESOTRANSACAO"), "");
  EXPECT_EQ(ds.ChangeCount(), 2);  // kept for correction
  EXPECT_FALSE(Conexao().InTransaction(1));
}

TEST_P(DMClientDataSeteSocialTeste, TipoDoModuloEAcaoManual) {
  TstDMCargo<TnDMClientDataSeteSocial> dm;
  dm.tipoProprio = 7;
  dm.AfterConstruction();
  auto& ds = dm.nClientDataSet();
  Novo(ds, 1, 3, "Gerente");
  dm.Gravar();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].tipo, 7);

  // The action records the current row in a transaction of its own.
  dm.tipoProprio = 0;
  ds.First();
  dm.actGerarTransacaoeSocial();
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[1].tipo, kOperacaoInclusao);
  EXPECT_EQ(chamadas[1].chave, "CODIGOEMPRESA=1;CODIGOCARGO=1");
  EXPECT_EQ(chamadas[1].descricao, kDescricaoGeracaoManual);
  EXPECT_TRUE(chamadas[1].emTransacao);
  EXPECT_FALSE(Conexao().InTransaction(1));
  EXPECT_EQ(Linhas("SELECT * FROM TSTESOTRANSACAO WHERE CODIGOCARGO = 1"), "1,1,1;");

  // A company whose event is off: the module's refusal instead.
  Novo(ds, 2, 1, "Outra empresa");
  dm.Gravar();
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOCARGO", TnValores{TnValor(2), TnValor(1)}));
  bool recusou = false;
  dm.AoRecusarEvento = [&recusou] { recusou = true; };
  dm.actGerarTransacaoeSocial();
  EXPECT_TRUE(recusou);
  EXPECT_EQ(chamadas.size(), 2u);
}

TEST_P(DMClientDataSeteSocialTeste, SemCamadaInstaladaNadaRegistraEAvisaUmaVez) {
  InstalarCamadaESocial(Contexto(), nullptr);
  std::ostringstream log;
  const TnConfigLog antes = ConfigLogAtual();
  TnConfigLog config;
  config.nivelConsole = TnNivelLog::Info;
  config.console = &log;
  ConfigurarLog(config);
  TstDMCargo<TnDMClientDataSeteSocial> dm;
  dm.AfterConstruction();
  Novo(dm.nClientDataSet(), 1, 3, "Gerente");
  Novo(dm.nClientDataSet(), 1, 4, "Diretor");
  dm.Gravar();
  ConfigurarLog(antes);
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO FROM TSTESOCARGO ORDER BY 1"), "1;2;3;4;");
  const std::string texto = log.str();
  const std::string aviso = "operações não são registradas";
  ASSERT_NE(texto.find(aviso), std::string::npos) << texto;
  EXPECT_EQ(texto.find(aviso), texto.rfind(aviso)) << texto;
  EXPECT_TRUE(chamadas.empty());
}

TAVIREL_NOS_DOIS_MOTORES(DMClientDataSeteSocialTeste);

}  // namespace
}  // namespace nDMClientDataSeteSocial_U_test
}  // namespace bookkeeping
