#pragma once
// The start dates of the unions' extended-vacation rules (SINDFERIASAMPLIADA):
// the web client's way in, under the union, with the rule of the selected
// date as its detail. A date is added, changed and removed through the rule
// (TnRuvDMFeriasAmpliada), never here.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionFeriasAmpliadas = "Férias Ampliadas";
inline constexpr const char* kChaveFeriasAmpliada = "CODIGOSIND;DATAINICIAL";

class TnRuvDMFeriasAmpliadaVigencia : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return kChaveFeriasAmpliada; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFeriasAmpliadaVigencia_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFeriasAmpliadaVigencia_U
