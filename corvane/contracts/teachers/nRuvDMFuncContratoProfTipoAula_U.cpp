/*
 * Registers a list with one row per company, contract and class type, read from FUNCCONTRATOPROF,
 * whose rights are those of the workspace class. The DISTINCT drops the start date, so a listed
 * row may stand for several dated rows and could not say which of them an edit is meant for; the
 * insert, delete and edit actions are therefore switched off.
 */
#include "nRuvDMFuncContratoProfTipoAula_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The menu keeps the contract rows' own item of the same caption.
constexpr TnFatosClasse kFatosFuncContratoProfTipoAula{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Contrato Professores",
    .ordem = 205,
    .direitoDe = "TnRuvDMFuncContratoProfGrid",
    .tabela = "FUNCCONTRATOPROF",
    .sql = "SELECT DISTINCT T.CODIGOPROFTIPOAULA, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR FROM FUNCCONTRATOPROF T ORDER "
           "BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPROFTIPOAULA",
    .criarMenu = false};
}  // namespace

// The base configuration runs first, so the disabling done here is the last word on these three
// actions.
void TnRuvDMFuncContratoProfTipoAula::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {"actDataSetInsert", "actDataSetDelete", "actDataSetEdit"}, false);
}

}  // namespace corvane

namespace nRuvDMFuncContratoProfTipoAula_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncContratoProfTipoAula>(corvane::kFatosFuncContratoProfTipoAula));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoProfTipoAula_U
