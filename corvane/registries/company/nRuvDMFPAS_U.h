#pragma once
// The FPAS codes (the social-security code of an employer's activity) and,
// under each, the taxes it gives rise to (nRuvDMFPASImposto_U). Their
// actions control access rights only when the host uses the
// employer-contribution calculation.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

// The host's employer-contribution switch (TAVIREL_CALCULO_PATRONAL_ESOCIAL).
bool UsarCalculoPatronaleSocial();
// An FPAS action controls its right, and carries the switch as its boolean
// setting, exactly when the host uses the employer-contribution calculation.
void AjustarDireitoCalculoPatronal(fw::TnAction* acao);

class TnRuvDMFPAS : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return "CODIGOFPAS"; }
  void DataModuleCreate() override;
  void nClientDataSetBeforePost() override;
};

// The codes with their short description, for the fields that name one.
class TnRuvDCFPAS : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFPAS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFPAS_U
