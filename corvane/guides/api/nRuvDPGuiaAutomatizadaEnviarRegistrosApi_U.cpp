/*
 * Sends the guide rows in sAgendado to their services through the base's ExecutarPorRota, which
 * loads them once, calls back FiltrarRegistrosAPI here for the Envio filter of each route and runs
 * the lambda for the views that have rows.
 */
#include "nRuvDPGuiaAutomatizadaEnviarRegistrosApi_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {
constexpr fw::TnFatosClasse kFatosGuiaAutomatizadaEnviarRegistrosApi{
    .categoria = menu::kTestarEnvioGuiasAutomatizadas, .caption = kCaptionGuiasAutomatizadas};
}  // namespace

void TnRuvDPGuiaAutomatizadaEnviarRegistrosApi::ExecutaIntegracaoAPI() {
  ExecutarPorRota(TnStatusGuiaAutomatizada::sAgendado, {kOrdemRotasGuias[0], kOrdemRotasGuias[1], kOrdemRotasGuias[2]},
                  [](int rota, fw::TnClientDataSet& linhas) {
                    // The strategy lives only for this statement. A null one leaves the route's
                    // rows unsent and lets the next route run.
                    if (TnIntegracaoGuia s = EstrategiaDaRotaGuia(rota)) s->SetDataSet(&linhas).EnviarRegistro();
                  });
}

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaEnviarRegistrosApi_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGuiaAutomatizadaEnviarRegistrosApi>(
                                           corvane::kFatosGuiaAutomatizadaEnviarRegistrosApi));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGuiaAutomatizadaEnviarRegistrosApi_U
