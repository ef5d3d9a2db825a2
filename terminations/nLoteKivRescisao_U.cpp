#include "nLoteKivRescisao_U.h"

#include <utility>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/payroll/nRegrasFerias_U.h"

namespace corvane {

namespace {

TnFabricaSincronizaKivRescisao& Fabrica() {
  static TnFabricaSincronizaKivRescisao fabrica;
  return fabrica;
}

}  // namespace

void DefinirFabricaSincronizaKivRescisao(TnFabricaSincronizaKivRescisao fabrica) { Fabrica() = std::move(fabrica); }

std::unique_ptr<ITnSincronizaKivRescisao> NovoLoteKivRescisao() {
  if (!Fabrica() || !fw::folha::TemConfigNaoVanta()) return nullptr;
  return Fabrica()();
}

std::string TextoFalhaSincronizacaoKivRescisao(const std::string& retorno, const std::vector<std::string>& mensagens) {
  std::string texto = kMsgRetornoSincronizacaoKivRescisao + retorno;
  for (const auto& m : mensagens) texto += "\r\n" + m;
  return texto;
}

void TratarRetornoSincronizacaoKivRescisao(const std::string& retorno, bool sucesso,
                                           const std::vector<std::string>& mensagens) {
  if (sucesso) return;
  fw::nMessageDlg(TextoFalhaSincronizacaoKivRescisao(retorno, mensagens), fw::TnTipoDialogo::Aviso, {"OK"});
}

}  // namespace corvane
