#include "nPedidosTela_U.h"

#include <map>
#include <stdexcept>

#include "nContextoHost_U.h"
#include "nDM_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

template <class T>
struct TnPedidosPorTela {
  std::map<const TnDM*, T> porTela;
};

template <class T>
void Guardar(TnDM& tela, T pedido) {
  tela.Contexto().Servico<TnPedidosPorTela<T>>().porTela[&tela] = std::move(pedido);
}

template <class T>
std::optional<T> Retirar(TnDM& tela) {
  if (!tela.TemContexto()) return std::nullopt;
  auto* pedidos = tela.Contexto().ServicoSeExiste<TnPedidosPorTela<T>>();
  if (!pedidos) return std::nullopt;
  auto it = pedidos->porTela.find(&tela);
  if (it == pedidos->porTela.end()) return std::nullopt;
  T pedido = std::move(it->second);
  pedidos->porTela.erase(it);
  return pedido;
}

bool EnderecoSeguro(std::string_view endereco) {
  if (!ComecaSemCaixa(endereco, "https://") || endereco.size() <= 8) return false;
  for (char c : endereco)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  return true;
}

}  // namespace

void PedirAberturaCadastro(TnDM& tela, TnPedidoCadastro pedido) { Guardar(tela, std::move(pedido)); }

std::optional<TnPedidoCadastro> RetirarPedidoCadastro(TnDM& tela) { return Retirar<TnPedidoCadastro>(tela); }

void PedirAberturaEndereco(TnDM& tela, std::string endereco) {
  if (!EnderecoSeguro(endereco)) throw std::invalid_argument("Endereço não permitido: " + endereco);
  Guardar(tela, std::move(endereco));
}

std::optional<std::string> RetirarPedidoEndereco(TnDM& tela) { return Retirar<std::string>(tela); }

}  // namespace fw
