#pragma once
// The local copy of the business system's chart of accounts (PLANOCONTASJX),
// written by the chart-of-accounts exchange (accounting/business). The lookup
// lists a company's accounts by their code and hides JX's identifier.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMPLANOCONTASJX : public TnDMDaEmpresa {};

class TnRuvDCPLANOCONTASJX : public TnDMConsultaDaEmpresa {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMPLANOCONTASJX_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPLANOCONTASJX_U
