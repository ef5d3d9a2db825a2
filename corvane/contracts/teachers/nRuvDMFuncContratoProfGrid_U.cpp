/*
 * Builds the teacher contracts workspace: a master of company and contract whose detail pages
 * follow the contract shown. Creation sets up the contract lookup and the details, and
 * configuration then turns off the editing actions. The contract is checked when its field changes
 * and again on validation, both through ChecarFormaCalculo.
 */
#include "nRuvDMFuncContratoProfGrid_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDCFuncionarioProf_U.h"
#include "nRuvDMFuncContratoProfTipoAula_U.h"
#include "nRuvDMFuncContratoProf_U.h"
#include "nRuvDMFuncEscalaProf_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kClasseContratoProfGridLinhas = "TnRuvDMFuncContratoProf";
// Serves as the field link, the lookup key and both sides of the master-detail link. The columns
// pair by position, so the company must stay first in each use.
constexpr const char* kCamposContratoProfGrid = "CODIGOEMPRESA;CODIGOFUNCCONTR";

// The filter on FORMACALCULO matches the lookup's query and the check in ChecarFormaCalculo. If
// one of them changes alone, a contract could be offered in the lookup and then refused, or
// accepted and not listed.
constexpr TnFatosClasse kFatosFuncContratoProfGrid{
    .categoria = menu::kFuncionariosProfessores,
    .caption = "Contratos",
    .ordem = 10,
    .imageIndex = 19,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR FROM FUNCCONTRATO T WHERE T.FORMACALCULO IN (2, 3) ORDER BY "
           "T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};
}  // namespace

// The contract's class types, its rows per class type and its schedules
// follow the contract shown; the contract is picked among the teachers'.
void TnRuvDMFuncContratoProfGrid::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Links on company as well as contract, because a contract number alone does not tell which
  // company's employee name to show.
  TnFieldDefinicao& contrato = GetDefinicao("CODIGOFUNCCONTR");
  contrato.SetLinkLookupDataSetNome(kClasseConsultaFuncionarioProf);
  contrato.SetLinkKeyFields(kCamposContratoProfGrid);
  contrato.SetLinkLookupKeyFields(kCamposContratoProfGrid);
  contrato.SetLinkLookupResultField("NOMEFUNC");
  const std::pair<const char*, const char*> paginas[] = {{kClasseFuncContratoProfTipoAula, "Contratos Professores"},
                                                         {kClasseContratoProfGridLinhas, "Contratos Professores"},
                                                         {kClasseFuncEscalaProf, "Escalas Professores"}};
  // A page whose class is not registered is left out, so the workspace still opens with the
  // remaining ones.
  for (const auto& [classe, titulo] : paginas)
    if (nFindClass(classe))
      AddInfoDetalhe({.classe = classe,
                      .camposMestre = kCamposContratoProfGrid,
                      .camposDetalhe = kCamposContratoProfGrid,
                      .nome = "",
                      .titulo = titulo});
}

// The contract's rows show the rows in force or one class type's on request.
void TnRuvDMFuncContratoProfGrid::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMClientDataSet::DepoisCriarDetalhe(detalhe, info);
  // The cast picks out the page with the contract's rows. For the other details it gives null and
  // they stay as the base class left them.
  if (auto* linhas = dynamic_cast<TnRuvDMFuncContratoProf*>(&detalhe)) linhas->OferecerFiltrosContratoProf();
}

// The workspace only navigates.
void TnRuvDMFuncContratoProfGrid::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Runs after the base configuration, so that its settings do not undo the disabling.
  HabilitaDesabilitaActions(ActionsDataSet(), {"actDataSetInsert", "actDataSetDelete", "actDataSetEdit"}, false);
}

// Checks the contract again because the change event reacts only to CODIGOFUNCCONTR: a company
// changed afterwards would otherwise go unchecked.
void TnRuvDMFuncContratoProfGrid::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarFormaCalculo();
}

void TnRuvDMFuncContratoProfGrid::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "CODIGOFUNCCONTR") ChecarFormaCalculo();
}

// Looks the contract up in the database and raises a field error on CODIGOFUNCCONTR unless it is
// calculated as a teacher's. FORMACALCULO 2 or 3 passes; 1 is refused, and so is a contract number
// the company does not have.
void TnRuvDMFuncContratoProfGrid::ChecarFormaCalculo() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  // An incomplete key passes silently, since the fields may be filled one after the other and
  // there is no contract to look up yet.
  if (empresa.EhNulo() || contrato.EhNulo()) return;
  if (!PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR",
                        "CODIGOEMPRESA = :EMPRESA AND CODIGOFUNCCONTR = :CONTRATO AND FORMACALCULO IN (2, 3)",
                        {{"EMPRESA", empresa.ComoInteger()}, {"CONTRATO", contrato.ComoInteger()}}))
    throw EnField("CODIGOFUNCCONTR", kMsgFuncionarioNaoProfessor);
}

}  // namespace corvane

namespace nRuvDMFuncContratoProfGrid_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncContratoProfGrid>(corvane::kFatosFuncContratoProfGrid));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoProfGrid_U
