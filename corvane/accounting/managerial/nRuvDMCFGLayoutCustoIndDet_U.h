#pragma once
// The components of a managerial statement's line (CFGLAYOUTCUSTOINDDET):
// the amounts a detail line adds or subtracts. A rule of pay items (kinds 1
// and 9) names a pay item, one of services (2) a service, one of social
// security (7 and 8) its kind; saving keeps only the code the kind uses.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMCFGLayoutCustoIndDet : public fw::TnDMClientDataSet {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void ValidarDado() override;
};
class TnRuvDCCFGLayoutCustoIndDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCFGLayoutCustoIndDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCFGLayoutCustoIndDet_U
