#pragma once
// A union's extended-vacation rule (SINDFERIASAMPLIADA) from a start date:
// whether absences are discounted from the days of right, with its rows
// (TnRuvDMFeriasAmpliadaDet: extra days for a year of the acquisition
// periods) as the detail. The union's form shows it as a tab; the rights
// are the union registry's. How the entitlement applies the rule is the
// payroll rules' business. The start date is typed among the fields on every
// face (the union's tab and the web client alike): no face here has a date
// grid of its own beside them.
#include <string>

#include "nRuvDMFeriasAmpliadaVigencia_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionFeriasAmpliadasDetalhe = "Férias Ampliadas Detalhe";

class TnRuvDMFeriasAmpliada : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoSind, DataInicial"; }
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDMFeriasAmpliada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFeriasAmpliada_U
