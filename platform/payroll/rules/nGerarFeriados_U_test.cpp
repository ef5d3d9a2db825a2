#include "nGerarFeriados_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nGerarFeriados_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }

std::string Texto(const std::vector<TnFeriadoNacional>& feriados) {
  std::string s;
  for (const auto& f : feriados) s += f.data.ParaTextoBR().substr(0, 5) + " " + f.descricao + "\n";
  return s;
}

TEST(FeriadosNacionais, DoisMilEVinteECincoEDoisMilEVinteESeis) {
  const struct {
    int ano;
    const char* esperado;
  } kCasos[] = {
      {2025,
       "01/01 Confraternização Universal\n"
       "18/04 Paixão de Cristo\n"  // Easter 20/04/2025
       "21/04 Tiradentes\n"
       "01/05 Dia do Trabalho\n"
       "07/09 Independência do Brasil\n"
       "12/10 Nossa Senhora Aparecida\n"
       "02/11 Finados\n"
       "15/11 Proclamação da República\n"
       "20/11 Dia Nacional de Zumbi e da Consciência Negra\n"
       "25/12 Natal\n"},
      {2026,
       "01/01 Confraternização Universal\n"
       "03/04 Paixão de Cristo\n"  // Easter 05/04/2026
       "21/04 Tiradentes\n"
       "01/05 Dia do Trabalho\n"
       "07/09 Independência do Brasil\n"
       "12/10 Nossa Senhora Aparecida\n"
       "02/11 Finados\n"
       "15/11 Proclamação da República\n"
       "20/11 Dia Nacional de Zumbi e da Consciência Negra\n"
       "25/12 Natal\n"},
      // Before Lei 14.759/2023 no 20 November.
      {2023,
       "01/01 Confraternização Universal\n"
       "07/04 Paixão de Cristo\n"
       "21/04 Tiradentes\n"
       "01/05 Dia do Trabalho\n"
       "07/09 Independência do Brasil\n"
       "12/10 Nossa Senhora Aparecida\n"
       "02/11 Finados\n"
       "15/11 Proclamação da República\n"
       "25/12 Natal\n"},
  };
  for (const auto& c : kCasos) EXPECT_EQ(Texto(FeriadosNacionais(c.ano)), c.esperado) << c.ano;
}

TEST(FeriadosNacionais, DomingoDePascoaGregoriano) {
  const struct {
    int ano;
    TnData pascoa;
  } kCasos[] = {
      {2024, D(31, 3, 2024)}, {2025, D(20, 4, 2025)}, {2026, D(5, 4, 2026)}, {2027, D(28, 3, 2027)},
      {2038, D(25, 4, 2038)},  // the latest possible
      {2285, D(22, 3, 2285)},  // the earliest possible
      {2000, D(23, 4, 2000)}, {1583, D(10, 4, 1583)},
  };
  for (const auto& c : kCasos) {
    EXPECT_EQ(DomingoDePascoa(c.ano), c.pascoa) << c.ano;
    EXPECT_EQ(DomingoDePascoa(c.ano).DiaDaSemana(), 1) << c.ano;
  }
  EXPECT_THROW(DomingoDePascoa(1582), std::invalid_argument);
  EXPECT_THROW(FeriadosNacionais(10000), std::invalid_argument);
}

// The delivered national table 1 (schema/oficial_feriados.tbl) and a company
// table 7 with a local holiday.
class GerarFeriadosTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TABELAFERIADO", "FERIADO"});
    payroll::teste::GravarLinhasEntregues(Conexao(), {"TABELAFERIADO", "FERIADO"});
    ExecutarSQLDireto("INSERT INTO TABELAFERIADO (CODIGOTABFERIADO, DETALHAFERIADO) VALUES (7, '1')");
    ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (7, :D)",
                      TnParametros{{"D", D(22, 5, 2025)}});
  }
  std::vector<TnData> Datas(int tabela, int ano) {
    std::vector<TnData> r;
    auto ds = Conexao().Abrir(
        "SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :I AND :F "
        "ORDER BY DATAFERIADO",
        {tabela, D(1, 1, ano), D(31, 12, ano)});
    for (; !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0).ComoData());
    return r;
  }
  static std::vector<TnData> DatasNacionais(int ano) {
    std::vector<TnData> r;
    for (const auto& f : FeriadosNacionais(ano)) r.push_back(f.data);
    return r;
  }
};

TEST_P(GerarFeriadosTeste, ATabelaEntregueTemOsFeriadosNacionaisDeCadaAno) {
  for (int ano : {2024, 2025, 2026, 2027}) EXPECT_EQ(Datas(1, ano), DatasNacionais(ano)) << ano;
  EXPECT_EQ(GerarFeriados(Conexao(), 1, 2026), 0);  // nothing missing
}

TEST_P(GerarFeriadosTeste, GeraUmaVezEGuardaOsQueJaHavia) {
  ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (7, :D)",
                    TnParametros{{"D", D(25, 12, 2025)}});
  EXPECT_EQ(GerarFeriados(Conexao(), 7, 2025), 9);  // ten national holidays, Christmas already there
  std::vector<TnData> esperado = DatasNacionais(2025);
  esperado.insert(esperado.begin() + 4, D(22, 5, 2025));  // the local holiday stays
  EXPECT_EQ(Datas(7, 2025), esperado);
  EXPECT_EQ(GerarFeriados(Conexao(), 7, 2025), 0);  // idempotent
  EXPECT_EQ(Datas(7, 2025), esperado);
  EXPECT_TRUE(Datas(7, 2026).empty());  // only the year asked
  EXPECT_FALSE(Conexao().InTransaction());
}

TEST_P(GerarFeriadosTeste, DentroDaTransacaoAbertaEDesfeitaComEla) {
  Conexao().StartTransaction();
  EXPECT_EQ(GerarFeriados(Conexao(), 7, 2026), 10);
  EXPECT_TRUE(Conexao().InTransaction());  // joined, not committed
  Conexao().RollBack();
  EXPECT_TRUE(Datas(7, 2026).empty());
}

TEST_P(GerarFeriadosTeste, TabelaNaoCadastradaNaoGeraNada) {
  try {
    GerarFeriados(Conexao(), 99, 2026);
    FAIL() << "gerou feriados de uma tabela que não existe";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "Tabela de feriados 99 não cadastrada");
  }
  EXPECT_TRUE(Datas(99, 2026).empty());
  EXPECT_FALSE(Conexao().InTransaction());
}

TAVIREL_NOS_DOIS_MOTORES(GerarFeriadosTeste);

}  // namespace
}  // namespace nGerarFeriados_U_test
}  // namespace payroll
