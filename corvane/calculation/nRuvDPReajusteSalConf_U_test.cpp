#include "nRuvDPReajusteSalConf_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPReajusteSalConf_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;
namespace {

// The filters become bound conditions; the interval texts never reach the statement.
TEST(ReajusteSalConf, FiltrosLigados) {
  TnParamReajusteSalConf par;
  par.FDataEmissao = TnData::DeAnoMesDia(2025, 3, 31);
  par.FCodigoEmpresa = "1-3,5";
  par.FClassifOrgan = "01.001";
  const TnSQLReajusteSalConf c = MontarSQLReajusteSalConf(par);
  EXPECT_NE(c.sql.find("RSC.CODIGOEMPRESA IN (:pEmpresa3) OR RSC.CODIGOEMPRESA BETWEEN :pEmpresa1 AND :pEmpresa2"),
            std::string::npos)
      << c.sql;
  EXPECT_NE(c.sql.find("FL.ClassifOrgan IN (:pOrgan1)"), std::string::npos);
  EXPECT_EQ(c.sql.find("01.001"), std::string::npos);
  EXPECT_EQ(c.sql.find("GrupoEmpresa"), std::string::npos);  // no group: no join
  EXPECT_EQ(c.sql.find("efetivarreajuste = 1"), std::string::npos);
  par.FListarExcluidos = 2;
  par.FCodigoGrupoProc = 4;
  const TnSQLReajusteSalConf g = MontarSQLReajusteSalConf(par);
  EXPECT_NE(g.sql.find("join GrupoEmpresa GE"), std::string::npos);
  EXPECT_NE(g.sql.find(" AND RSC.efetivarreajuste = 1 "), std::string::npos);
  for (const char* ruim : {"1 OR 1=1", "1;DROP TABLE X", "5-1"}) {
    par.FCodigoEstab = ruim;
    EXPECT_THROW(MontarSQLReajusteSalConf(par), std::invalid_argument) << ruim;
  }
}

TEST(ReajusteSalConf, Ordenacao) {
  const struct {
    int ordenar;
    const char* ordem;
  } casos[] = {{1, "order by 1, 2, 5, 7, 13, 4"}, {2, "order by 1, 2, 5, 7, 13, 5"}, {3, "order by 1, 2, 5, 7, 13, 7"},
               {4, "order by 1, 2, 5, 7, 13, 8"}, {5, "order by 1, 2, 5, 7, 13, 14"}, {9, "order by 1, 2, 5, 7, 13"}};
  for (const auto& c : casos) EXPECT_EQ(SQLOrderBy(c.ordenar), c.ordem);
}

class ReajusteSalConfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// The query runs on the engine with every filter and fills cdsSalarios.
TEST_P(ReajusteSalConfTeste, ExecutaNoMotor) {
  TnSubProcesso p("TnRuvDPReajusteSalConf");
  auto& dp = static_cast<TnRuvDPReajusteSalConf&>(*p);
  for (const auto& [alias, valor] : std::initializer_list<std::pair<const char*, const char*>>{
           {"pDataEmissao", "31/03/2025"}, {"pQuebraPagina", "1"}, {"pGrupo", "2"}, {"pEfetivaReajuste", "2"},
           {"pOrdenar", "5"}, {"pCodigoEmpresa", "1"}, {"pClassifOrgan", "01"}, {"pCodigoCargo", "1-9"},
           {"pCodigoGrupoProc", "1"}})
    dp.SetControlValues(alias, valor);
  ASSERT_TRUE(dp.Processar());
  EXPECT_EQ(dp.cdsSalarios().FieldCount(), 25);
  EXPECT_EQ(dp.cdsSalarios().RecordCount(), 0);
  // No report prints the rows here: the person is told it is the report
  // that is missing, not the process that just ran.
  const TnNoMensagem& ultima = dp.Mensagens().Raiz(dp.Mensagens().QuantidadeRaizes() - 1);
  EXPECT_EQ(ultima.Texto(), MensagemProcessoIndisponivel(kCaptionRelatorioSalariosAlterados));
}

// A conference row typed at the module is stamped as typed and listed with
// its employee's data; one not to be effected is left out when the excluded
// are not listed.
TEST_P(ReajusteSalConfTeste, LinhaDigitadaListada) {
  Esvaziar({"REAJUSTESALCONF"});
  auto& dm = Abrir("TnruvDMReajusteSalConf");
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOREAJUSTESALCONF", "1"}, {"CODIGOFUNCCONTR", "1"},
                                {"CODIGOESTAB", "1"}, {"DATAINICIAL", "01/05/2025"}, {"TIPOSALARIO", "1"},
                                {"SALARIOANTERIOR", "2000"}, {"SALARIOATUAL", "2200"}, {"PERCENTUAL", "10"},
                                {"CODIGOMOTIVO", "1"}, {"EFETIVARREAJUSTE", "0"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQFUNCSALARIO, ORIGEMDADO FROM REAJUSTESALCONF"), "1,2;");
  EXPECT_FALSE(dm.CampoEditavel("ORIGEMDADO"));
  for (const auto& [listarExcluidos, linhas] : {std::pair{"1", 1}, std::pair{"2", 0}}) {
    SCOPED_TRACE(listarExcluidos);
    TnSubProcesso p("TnRuvDPReajusteSalConf");
    auto& dp = static_cast<TnRuvDPReajusteSalConf&>(*p);
    for (const auto& [alias, valor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"pDataEmissao", "01/05/2025"}, {"pQuebraPagina", "1"}, {"pGrupo", "2"},
             {"pEfetivaReajuste", listarExcluidos}, {"pOrdenar", "1"}, {"pCodigoFuncContr", "1"}})
      dp.SetControlValues(alias, valor);
    ASSERT_TRUE(dp.Processar());
    ASSERT_EQ(dp.cdsSalarios().RecordCount(), linhas);
    if (linhas == 0) continue;
    TnClientDataSet& r = dp.cdsSalarios();
    r.First();
    EXPECT_EQ(r.FieldByName("NomeFunc").ComoString(), "Ana Souza");
    EXPECT_EQ(r.FieldByName("CodigoReajusteSalConf").ComoInteger(), 1);
    EXPECT_EQ(r.FieldByName("EfetivarReajuste").ComoInteger(), 0);
    EXPECT_DOUBLE_EQ(r.FieldByName("SalarioAtual").ComoDouble(), 2200.0);
    EXPECT_EQ(r.FieldByName("DataReajuste").ComoData(), TnData::DeAnoMesDia(2025, 5, 1));
  }
}

TAVIREL_NOS_DOIS_MOTORES(ReajusteSalConfTeste);

}  // namespace
}  // namespace nRuvDPReajusteSalConf_U_test
}  // namespace corvane
