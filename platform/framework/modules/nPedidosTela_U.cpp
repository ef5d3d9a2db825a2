#include "nPedidosTela_U.h"

#include <stdexcept>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

bool EnderecoSeguro(std::string_view endereco) {
  if (!ComecaSemCaixa(endereco, "https://") || endereco.size() <= 8) return false;
  for (char c : endereco)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  return true;
}

namespace {

// Its own type, so that no other request kept as text is taken for it.
struct TnPedidoEndereco {
  std::string endereco;
};

}  // namespace

void PedirAberturaCadastro(TnDM& tela, TnPedidoCadastro pedido) { GuardarPedidoTela(tela, std::move(pedido)); }

std::optional<TnPedidoCadastro> RetirarPedidoCadastro(TnDM& tela) { return RetirarPedidoTela<TnPedidoCadastro>(tela); }

void PedirAberturaEndereco(TnDM& tela, std::string endereco) {
  if (!EnderecoSeguro(endereco)) throw std::invalid_argument("Endereço não permitido: " + endereco);
  GuardarPedidoTela(tela, TnPedidoEndereco{std::move(endereco)});
}

std::optional<std::string> RetirarPedidoEndereco(TnDM& tela) {
  auto pedido = RetirarPedidoTela<TnPedidoEndereco>(tela);
  return pedido ? std::optional<std::string>(std::move(pedido->endereco)) : std::nullopt;
}

}  // namespace fw
