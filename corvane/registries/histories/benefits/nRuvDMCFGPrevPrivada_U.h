#pragma once
// A company's private-pension plans (CFGPREVPRIVADA): per plan of
// PREVPRIVADA the sponsor and paying-body codes, the plan of the operator's
// list, the payroll-loan margin and the sixteen contribution codes (regular,
// optional, special and extra; each for normal pay and the 13th salary, each
// with its difference).
//
// A configuration row of the active company is what switches the employee
// side on (the contracts' plans, their variable entries and the export):
// the selection's menu switches read it, and saving or deleting a row asks
// the host's main window for a menu refresh once the change is committed, so
// that the menus (the web client's too) follow without selecting the company
// again.
//
// The configuration and the employee plan screens have a menu entry only in
// installations that show the hidden complementary-pension entries
// (TnOpcoesHost::habilitaPrevidenciaComplementarOcultos); without it their
// actions still exist, with their rights, for whoever opens them by name.
#include <string_view>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// Keeps a class's main action (when there is one) out of the menu unless the
// installation switches on the hidden complementary-pension entries.
void MenuSoComPrevidenciaOcultos(fw::TnAction* acao);

class TnRuvDMCFGPrevPrivada : public TnDMDaEmpresa {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
};

class TnRuvDCCFGPREVPRIVADA : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCFGPrevPrivada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCFGPrevPrivada_U
