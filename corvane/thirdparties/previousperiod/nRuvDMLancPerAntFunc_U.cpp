/*
 * Sets up the worker grid that sits between a previous-period header and its staged rows: it names
 * the table and its access right, hangs the item and leave grids below each worker, and closes
 * insertion and deletion. The unit at the end registers the editing class and its query class with
 * these facts.
 */
#include "nRuvDMLancPerAntFunc_U.h"

#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kCaptionLancPerAntFunc = "Lançamento de períodos anteriores - Func";
// The grid has no right of its own: access follows that of the header's class, TnRuvDMLancPerAnt.
// It is opened as a detail, hence no menu entry.
constexpr TnFatosClasse kFatosLancPerAntFunc{
    .caption = kCaptionLancPerAntFunc,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMLancPerAnt",
    .tabela = "LANCPERANTFUNC",
    .sql = "SELECT T.* FROM LANCPERANTFUNC T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaLancPerAntFunc =
    ConsultaDe(kFatosLancPerAntFunc, {.caption = kCaptionLancPerAntFunc, .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMLancPerAntFunc::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Both details are tied by company and contract on either side, so moving to another worker
  // changes the rows they show.
  AddInfoDetalhe({"TnRuvDMLancPerAntEv", kChaveLancPerAntFunc, kChaveLancPerAntFunc, "", "Eventos"});
  AddInfoDetalhe({"TnRuvDMLancPerAntAfast", kChaveLancPerAntFunc, kChaveLancPerAntFunc, "", "Afastamentos"});
}

void TnRuvDMLancPerAntFunc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The workers come from the header: none is added or removed here.
  HabilitaDesabilitaActions(ActionsDataSet(),
                            std::vector<TnDataSetAction>{TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
}

void TnRuvDMLancPerAntFunc::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  FDeleteAcionado = true;
}

void TnRuvDMLancPerAntFunc::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  FDeleteAcionado = false;
}

}  // namespace corvane

namespace nRuvDMLancPerAntFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMLancPerAntFunc>(corvane::kFatosLancPerAntFunc),
                                   fw::Classe<corvane::TnRuvDCLancPerAntFunc>(corvane::kFatosConsultaLancPerAntFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLancPerAntFunc_U
