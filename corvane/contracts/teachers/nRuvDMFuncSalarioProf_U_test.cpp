/*
 * Checks the class type lookup filter as a plain function, then the teacher page of the salary
 * history against a database. The fixture makes one contract a teacher's through a context
 * variable and a calculation form, and gives its salary row two class values. The test then
 * switches each condition off in turn and finally opens the class values on their own.
 */
#include "nRuvDMFuncSalarioProf_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/registries/histories/contract/nRuvDMFuncSalario_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncSalarioProf_U_test {

using namespace fw;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

TEST(FuncSalarioProfFiltro, SoTiposAulaSemDataFinal) {
  EXPECT_EQ(FiltroTipoAulaSemDataFinal(""), " DATAFINAL IS NULL ");
  EXPECT_EQ(FiltroTipoAulaSemDataFinal("  "), " DATAFINAL IS NULL ");
  EXPECT_EQ(FiltroTipoAulaSemDataFinal(" CODIGOFUNCCONTR = 1 "), "CODIGOFUNCCONTR = 1 AND DATAFINAL IS NULL ");
}

// Ana (company 1, contract 1) as a teacher: her salary row of 01/02/2024
// details two class values.
class RuvDMFuncSalarioProfDetalheTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    // Cleared first, so the counts of two below come from the rows seeded here alone.
    Esvaziar({"FUNCSALARIOPROF", "FUNCCONTRATOPROF", "PROFTIPOAULA"});
    Contexto().SetarValorExternalVar("gUtilCalcProf", "1");
    Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    for (int tipo : {1, 2}) {
      Semear("PROFTIPOAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOPROFTIPOAULA", tipo}, {"DESCRPROFTIPOAULA", "Tipo"},
                              {"INSALUBRE", "0"}});
      Semear("FUNCSALARIOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                                 {"SEQFUNCSALARIO", 1}, {"CODIGOPROFTIPOAULA", tipo},
                                 {"VALORAULA", Dec(tipo == 1 ? "30.00" : "35.00")}, {"ORIGEMDADO", 2},
                                 {"CODIGOUSUARIO", 1}, {"DATAHORALCTO", TnDataHora::Agora()}});
    }
  }
};

// The salary history shows the teacher page for a teacher of a company with
// the teacher calculation, not for a contract calculated as usual nor when
// the company's teacher calculation is off; the page lists the salary row's
// class values.
TEST_P(RuvDMFuncSalarioProfDetalheTeste, PaginaDoProfessorNoHistoricoDeSalario) {
  auto& salarios = Abrir<TnRuvDMFuncSalario>("TnRuvDMFuncSalario");
  auto& ds = salarios.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", TnValores{TnValor(1), TnValor(1)}));
  const TnInfoDetalhe* pagina = nullptr;
  // A null pointer after the loop means the history does not list the teacher page at all, which
  // is different from listing it hidden.
  for (const TnInfoDetalhe& d : salarios.InfoDetalhes())
    if (d.classe == kClasseFuncSalarioProf) pagina = &d;
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->titulo, "Detalhamento Professores");
  EXPECT_TRUE(salarios.DetalheVisivel(*pagina));
  Contexto().SetarValorExternalVar("gUtilCalcProf", "0");
  EXPECT_FALSE(salarios.DetalheVisivel(*pagina));
  // Put back before the next step; otherwise the page would stay hidden because of this variable
  // and the calculation form would go untested.
  Contexto().SetarValorExternalVar("gUtilCalcProf", "1");
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  // The form was changed straight in the table after the module was opened, so the answer must
  // come from a fresh read and not from loaded rows.
  EXPECT_FALSE(salarios.DetalheVisivel(*pagina));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), "2;");
  // Hiding the page touches no data: the module and the query opened by themselves still list both
  // rows.
  auto& detalhe = Abrir<TnRuvDMFuncSalarioProf>(kClasseFuncSalarioProf);
  EXPECT_EQ(detalhe.nClientDataSet().RecordCount(), 2);
  auto& consulta = Abrir<TnRuvDCFuncSalarioProf>("TnRuvDCFuncSalarioProf");
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncSalarioProfDetalheTeste);

}  // namespace
}  // namespace nRuvDMFuncSalarioProf_U_test
}  // namespace corvane
