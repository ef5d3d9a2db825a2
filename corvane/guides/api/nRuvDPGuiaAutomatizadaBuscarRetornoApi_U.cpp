/*
 * Asks the services how the guide rows in sProcessando stand, leaving the load, the filter per
 * route and the skipping of empty views to the base's ExecutarPorRota, which calls back
 * FiltrarRegistrosAPI here for the Consulta filter.
 */
#include "nRuvDPGuiaAutomatizadaBuscarRetornoApi_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {
constexpr fw::TnFatosClasse kFatosGuiaAutomatizadaBuscarRetornoApi{
    .categoria = menu::kTestarAtualizacaoGuiasAutomatizadas, .caption = kCaptionGuiasAutomatizadas};
}  // namespace

void TnRuvDPGuiaAutomatizadaBuscarRetornoApi::ExecutaIntegracaoAPI() {
  ExecutarPorRota(TnStatusGuiaAutomatizada::sProcessando,
                  {kOrdemRotasGuias[0], kOrdemRotasGuias[1], kOrdemRotasGuias[2]},
                  [](int rota, fw::TnClientDataSet& linhas) {
                    // A route without a strategy is passed over and the next one still runs. The
                    // strategy works on the filtered view, which the base has set on its first
                    // row.
                    if (TnIntegracaoGuia s = EstrategiaDaRotaGuia(rota)) s->SetDataSet(&linhas).AtualizarStatus();
                  });
}

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaBuscarRetornoApi_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGuiaAutomatizadaBuscarRetornoApi>(
                                           corvane::kFatosGuiaAutomatizadaBuscarRetornoApi));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGuiaAutomatizadaBuscarRetornoApi_U
