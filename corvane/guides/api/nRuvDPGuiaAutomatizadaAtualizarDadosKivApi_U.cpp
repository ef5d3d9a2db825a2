/*
 * Sends the portal data again for guide rows that wait in sVerificar, after one load that fills
 * the working dataset shared by both routes. AtualizarRota narrows that dataset by filter and
 * hands what is left to the route's strategy, so the load has to come first.
 */
#include "nRuvDPGuiaAutomatizadaAtualizarDadosKivApi_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {
constexpr fw::TnFatosClasse kFatosGuiaAutomatizadaAtualizarDadosKivApi{
    .categoria = menu::kTestarAtualizacaoKivGuiasAutomatizadas, .caption = kCaptionGuiasAutomatizadas};
}  // namespace

void TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi::AtualizarRota(int rota) {
  FiltrarRegistrosAPI(rota);
  fw::TnClientDataSet& linhas = ClientDataSetAux();
  if (linhas.IsEmpty()) return;
  linhas.First();
  // EstrategiaDaRotaGuia can give null, and the route is then passed over without an error while
  // the progress goes on.
  if (TnIntegracaoGuia s = EstrategiaDaRotaGuia(rota)) s->SetDataSet(&linhas).AtualizarDadosKiv();
}

void TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi::ExecutaIntegracaoAPI() {
  fw::TnFraProgresso progresso;  // closed when it goes, also on failure
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(3);
  // When the load brings no row, none of the three steps is taken and the progress just closes.
  if (CarregarDataSetAux(TnStatusGuiaAutomatizada::sVerificar) > 0) {
    progresso.IncProgressoTotal();
    AtualizarRota(kTipoEnvioApiIntegraContador);
    progresso.IncProgressoTotal();
    AtualizarRota(kTipoEnvioApiAutomatizacoes);
    progresso.IncProgressoTotal(kMsgFinalizadoExecucaoKiv);
  }
  progresso.Fechar();
}

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaAtualizarDadosKivApi_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi>(
                                           corvane::kFatosGuiaAutomatizadaAtualizarDadosKivApi));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGuiaAutomatizadaAtualizarDadosKivApi_U
