#pragma once
// The employer-table events a portal import staged per step: S-1000
// (employer, shown by its five identifying columns), S-1005, S-1020, S-1030
// and S-1040, each with its editing module and lookup. S-1030 has two
// lookups and no editing module; the S-1040 editing module is its DC class.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMImpPortaleSocialS1000 : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};
class TnRuvDCImpPortaleSocialS1000 : public fw::TnDMConsulta {};

class TnRuvDMIMPPORTALESOCIALS1005 : public fw::TnDMClientDataSet {};
class TnRuvDCIMPPORTALESOCIALS1005 : public fw::TnDMConsulta {};

class TnRuvDMIMPPORTALESOCIALS1020 : public fw::TnDMClientDataSet {};
class TnRuvDCIMPPORTALESOCIALS1020 : public fw::TnDMConsulta {};

class TnRuvDMIMPPORTALESOCIALS1030 : public fw::TnDMConsulta {};
// Keyed by company, start date and job title before the step.
class TnRuvDCIMPPORTALESOCIALS1030 : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;DATAINICIAL;CODIGOCARGO;CODIGOETAPA;SEQ"; }
};

class TnRuvDMIMPPORTALESOCIALS1040 : public fw::TnDMConsulta {};
class TnRuvDCIMPPORTALESOCIALS1040 : public fw::TnDMClientDataSet {};

}  // namespace corvane

namespace nRuvDMImpPortaleSocialEventos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpPortaleSocialEventos_U
