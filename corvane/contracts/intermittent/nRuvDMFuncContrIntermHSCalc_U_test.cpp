/*
 * Checks that the history screen shows a row written straight into its table and refuses to take
 * one itself. The row is seeded before the screen is opened, as ConferirFatos returns the module
 * whose rows and actions the later lines examine.
 */
#include "nRuvDMFuncContrIntermHSCalc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncContrIntermHSCalc_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

class RuvDMFuncContrIntermHSCalcTeste : public fw::teste::TnTesteModulo {};

TEST_P(RuvDMFuncContrIntermHSCalcTeste, SoMostraOQueOReciboGravou) {
  SelecionarDemo();
  Esvaziar({"FUNCCONTRINTERMHSCALC"});
  // Seeding goes past the screen, which has no way to insert the row.
  Semear("FUNCCONTRINTERMHSCALC", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 70}, {"CODIGOCONVOCACAO", 1},
                                   {"COMPET", Data("01/03/2025")}, {"CODIGOTIPOCALC", 40},
                                   {"SEQRECIBOINTERMITENTE", 1}, {"STATUS", 2}});
  auto& dm = ConferirFatos({kClasseFuncContrIntermHSCalc, "02 Funcionários\\055 Intermitente", "Histórico Cálculo", 0,
                            TnDireitoClasse::EmprestadoDe, 1,
                            "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET"});
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  // Each of the four actions is tried by name, so a failure tells which one was left on.
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete,
                               TnDataSetAction::Post})
    EXPECT_FALSE(dm.ActionHabilitada(acao)) << NomeDataSetAction(acao);
  // A refusal of some kind is enough here; its text is not compared.
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "70"}}); }), "");
  ConferirFatos({"TnRuvDCFuncContrIntermHSCalc", "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos",
                 "Consulta Convocação - Histórico Cálculo", 0, TnDireitoClasse::NaoControlado, 2});
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContrIntermHSCalcTeste);

}  // namespace
}  // namespace nRuvDMFuncContrIntermHSCalc_U_test
}  // namespace corvane
