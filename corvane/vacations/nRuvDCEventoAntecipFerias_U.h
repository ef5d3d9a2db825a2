#pragma once
// The lookup of the vacation advances' related pay items, every kind.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCEventoAntecipFerias : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEVENTOANTECIP;CODIGOEVENTO;DATAINICIAL"; }
};

}  // namespace corvane

namespace nRuvDCEventoAntecipFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCEventoAntecipFerias_U
