#pragma once
// The lookup of the wizard's draft dependants (DEPENDENTERASCUNHO): a grid
// of the rows of each company, worker CPF and admission date, keeping no
// change log; its editing module is TnRuvDMDependenteRascunho.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCDependenteRascunho : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CPFFUNC;DATAADM;CODIGODEPEND"; }
};

}  // namespace corvane

namespace nRuvDCDependenteRascunho_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCDependenteRascunho_U
