/*
 * Each route resolves {folder} through PastaDoPedido twice, once in the callback that yields the
 * folder's action and once in the handler, so the two share no state. A handler changes the folder
 * first and lists it afterwards, so the answer shows the result of the change.
 */
#include "nRotasEnvio_U.h"

#include <nlohmann/json.hpp>

#include "nServidorWeb_U.h"
#include "platform/framework/modules/nPastasEnvio_U.h"

namespace host {

namespace {

fw::TnPastaEnvio PastaDoPedido(const TnPedidoWeb& pedido) {
  const std::string& nome = pedido.Parametro("folder");
  std::optional<fw::TnPastaEnvio> pasta = fw::PastaEnvioRegistrada(nome);
  if (!pasta) throw EnErroWeb(404, "Pasta de envio desconhecida: " + nome);
  return *std::move(pasta);
}

TnRespostaWeb ListaDaPasta(const fw::TnPastaEnvio& pasta) {
  return RespostaJSON(nlohmann::json{{"files", fw::ArquivosEnviados(pasta)}}.dump());
}

TnRespostaWeb Enviar(TnPedidoWeb& pedido) {
  const fw::TnPastaEnvio pasta = PastaDoPedido(pedido);
  // Tests only that name is present; a value that GravarArquivoEnviado refuses with EnPastaEnvio
  // becomes a 400 below.
  auto nome = pedido.consulta.find("name");
  if (nome == pedido.consulta.end()) throw EnErroWeb(400, "Informe o nome do arquivo em \"name\"");
  try {
    fw::GravarArquivoEnviado(pasta, nome->second, pedido.corpo);
  } catch (const fw::EnPastaEnvio& e) {
    throw EnErroWeb(400, e.what());
  }
  return ListaDaPasta(pasta);
}

TnRespostaWeb Esvaziar(TnPedidoWeb& pedido) {
  const fw::TnPastaEnvio pasta = PastaDoPedido(pedido);
  fw::EsvaziarPastaEnvio(pasta);
  return ListaDaPasta(pasta);
}

}  // namespace

void AdicionarRotasEnvio(TnServidorWeb& servidor) {
  // The action depends on the folder in the path, so it is looked up per call, and an unregistered
  // folder throws its 404 from here too.
  const TnAcaoDaRota acao = [](const TnPedidoWeb& pedido) { return PastaDoPedido(pedido).action; };
  servidor.AdicionarRota(
      {.metodo = "POST", .caminho = "/api/uploads/{folder}", .acao = acao, .corpoBruto = true, .atender = Enviar});
  servidor.AdicionarRota({.metodo = "DELETE", .caminho = "/api/uploads/{folder}", .acao = acao, .atender = Esvaziar});
}

}  // namespace host
