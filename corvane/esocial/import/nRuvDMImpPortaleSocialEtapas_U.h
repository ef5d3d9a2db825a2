#pragma once
// The steps of a company's import from the eSocial portal, read only: each
// step's status (drawn as a badge) with the messages of the selected step
// below it.
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMImpPortaleSocialEEtapas : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  fw::TnCartoesTela& Cartoes() { return cartoes_; }

 private:
  fw::TnCartoesTela cartoes_{this};
};

class TnRuvDCImpPortaleSocialEtapas : public fw::TnDMConsulta {};

class TnRuvDMImpPortaleSocialEtapasMensa : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

class TnRuvDCImpPortaleSocialEtapasMensa : public fw::TnDMConsulta {};

// Switches a list's dataset and its record actions to read only.
void ListaSomenteLeitura(fw::TnDMClientDataSet& dm);

}  // namespace corvane

namespace nRuvDMImpPortaleSocialEtapas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpPortaleSocialEtapas_U
