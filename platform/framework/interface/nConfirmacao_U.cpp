#include "nConfirmacao_U.h"

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace fw {

namespace {

void Perguntar(const std::string& texto, const std::string* textoCancelamento, const std::function<void()>& aoRecusar) {
  if (nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0) return;
  if (aoRecusar) aoRecusar();
  if (textoCancelamento && (EhHttp() || EhHttpExe())) CancelarOperacao(*textoCancelamento);
  Abort();
}

}  // namespace

void ConfirmarOuCancelar(const std::string& texto, bool erroNaWeb) {
  const std::string cancelada = kMsgOperacaoCancelada;
  Perguntar(texto, erroNaWeb ? &cancelada : nullptr, {});
}

void ConfirmarOuCancelar(const std::string& texto, const std::string& textoCancelamento,
                         const std::function<void()>& aoRecusar) {
  Perguntar(texto, &textoCancelamento, aoRecusar);
}

}  // namespace fw
