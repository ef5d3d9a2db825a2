/*
 * Adapts the closing of periodic events to runs over a processing group. The closing's own code
 * still sets the operation, validates, records and computes the taxes; what changes here is the
 * menu entry, the reaction to parameter changes and the panel's expressions. With the company
 * cleared, validation takes the companies from the group.
 */
#include "nRuvDPEFDReinfFechamentoPeriodicosPirl_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosFechamentoPirl{.categoria = menu::kProcessos,
                                            .caption = "EFD-Reinf Fechamento Eventos Periódicos",
                                            .ordem = 0,
                                            .direito = TnDireitoClasse::NaoControlado,
                                            .modulo = 0};

}  // namespace

void TnRuvDPEFDReinfFechamentoPeriodicosPirl::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                              const TnModulos& rodando) {
  // The menu entry is offered just when the running modules satisfy kModulosPirl.
  if (!ModulosAtendem(kModulosPirl, rodando)) return;
  // The result is tested because no action may come back, and then there is nothing to release
  // from right control.
  if (TnAction* acao = AdicionarActionDe<TnRuvDPEFDReinfFechamentoPeriodicosPirl>(lista, kFatosFechamentoPirl,
                                                                                  executar, rodando))
    acao->SetControlaDireito(false);
}

// Names the process base directly, stepping over the closing's own override.
void TnRuvDPEFDReinfFechamentoPeriodicosPirl::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
}

void TnRuvDPEFDReinfFechamentoPeriodicosPirl::DataModuleCreate() {
  // Must come first: it fills the competence and fixes the operation, and the expressions below
  // then replace those set with the panel.
  TnRuvDPEFDReinfFechamentoPeriodicos::DataModuleCreate();
  Param("pDataInicial").SetExpressao(TnSlotExpressao::Visible, "false");
  // Fixed texts take the place of the tests on the group, so the company's state no longer depends
  // on whether a group is filled in.
  Param("pCodigoEmpresa")
      .SetExpressao(TnSlotExpressao::Visible, "false")
      .SetExpressao(TnSlotExpressao::Required, "false")
      .SetExpressao(TnSlotExpressao::Clear, "true");
  for (const char* alias : {"pCodigoGrupoProcFisCtb", "pGerarTransacoes", "pSerieEventos"})
    Param(alias).SetExpressao(TnSlotExpressao::Required, "true");
}

}  // namespace ostrel

namespace nRuvDPEFDReinfFechamentoPeriodicosPirl_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPEFDReinfFechamentoPeriodicosPirl>(
                                           ostrel::kFatosFechamentoPirl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfFechamentoPeriodicosPirl_U
