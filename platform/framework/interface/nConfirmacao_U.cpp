#include "nConfirmacao_U.h"

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace fw {

void ConfirmarOuCancelar(const std::string& texto, bool erroNaWeb) {
  if (nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0) return;
  if (erroNaWeb && (EhHttp() || EhHttpExe())) CancelarOperacao(kMsgOperacaoCancelada);
  Abort();
}

}  // namespace fw
