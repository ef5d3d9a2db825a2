#include "nEventosProfCalculados_U.h"

#include <vector>

#include "platform/framework/interface/nAction_U.h"

namespace corvane {

using namespace fw;

// The first open ran before the hooks: its rows have no earnings and
// deductions yet.
void TnDMEventosProfCalculados::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

// The two calculated columns are there from the first open.
void TnDMEventosProfCalculados::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
  AdicionarProventosDescontos(nClientDataSet());
}

// The rows are the calculation's: no typing, no deleting.
void TnDMEventosProfCalculados::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  LegendasProventosDescontos(nClientDataSet());
  if (TnField* descricao = nClientDataSet().FindField("DESCRPROFTIPOAULA"))
    descricao->DisplayLabel = kCaptionDescricaoTipoAula;
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Alterar}, false);
  HabilitaDesabilitaActions(ActionsDataSet(),
                            std::vector<TnDataSetAction>{TnDataSetAction::Insert, TnDataSetAction::Edit,
                                                         TnDataSetAction::Delete},
                            false);
}

// A pay item's kind is read again with the rows.
void TnDMEventosProfCalculados::Refresh() {
  eventos_.Esquecer();
  TnDMClientDataSetRescisao::Refresh();
}

void TnDMEventosProfCalculados::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisao::nClientDataSetCalcFields();
  if (!Importacao()) CalcularProventosDescontos(nClientDataSet(), eventos_);
}

}  // namespace corvane
