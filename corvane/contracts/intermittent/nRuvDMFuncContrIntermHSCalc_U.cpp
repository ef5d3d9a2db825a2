/*
 * Registers the calculation history screen and its consultation twin, and closes the screen to
 * input. Each class takes its menu place, caption, right and query from a constant of facts; the
 * consultation's are derived from the screen's and replace only three of them. The unit object at
 * the end ties each class to its facts.
 */
#include "nRuvDMFuncContrIntermHSCalc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The screen names the convocation screen's class as the one its right is borrowed from, so a
// rename there must be followed here.
constexpr TnFatosClasse kFatosFuncContrIntermHSCalc{
    .categoria = menu::kIntermitente,
    .caption = "Histórico Cálculo",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFuncContrIntermitente",
    .tabela = "FUNCCONTRINTERMHSCALC",
    .sql = "SELECT T.* FROM FUNCCONTRINTERMHSCALC T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
           "T.CODIGOCONVOCACAO, T.COMPET"};
constexpr TnFatosClasse kFatosConsultaFuncContrIntermHSCalc =
    ConsultaDe(kFatosFuncContrIntermHSCalc, {.categoria = menu::kConsultaHistoricos,
                                             .caption = "Consulta Convocação - Histórico Cálculo",
                                             .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// Nothing is typed here: every dataset action and the grid's cells are off.
void TnRuvDMFuncContrIntermHSCalc::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Gravar, TnActBtnForm::Alterar},
                       false);
  // The call above deals with the form's actions; this closes the dataset itself.
  nClientDataSet().ReadOnly = true;
}

}  // namespace corvane

namespace nRuvDMFuncContrIntermHSCalc_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncContrIntermHSCalc>(corvane::kFatosFuncContrIntermHSCalc),
    fw::Classe<corvane::TnRuvDCFuncContrIntermHSCalc>(corvane::kFatosConsultaFuncContrIntermHSCalc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContrIntermHSCalc_U
