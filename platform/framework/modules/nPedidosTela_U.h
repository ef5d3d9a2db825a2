#pragma once
// What a module's action asks the face that ran it to open beside the
// screen: a registration positioned on a record (its field to focus), or an
// address of the help site in the person's browser. The server never opens
// either itself: the web client opens the registration's screen or a new
// browser tab, the command line prints the command or the address.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nContextoHost_U.h"
#include "nDM_U.h"

namespace fw {

// A screen's pending request of kind T, kept in its context until the face
// that ran the screen's action takes it; a later one replaces it.
template <class T>
struct TnPedidosPorTela {
  std::map<const TnDM*, T> porTela;
};
template <class T>
void GuardarPedidoTela(TnDM& tela, T pedido) {
  tela.Contexto().Servico<TnPedidosPorTela<T>>().porTela[&tela] = std::move(pedido);
}
template <class T>
std::optional<T> RetirarPedidoTela(TnDM& tela) {
  if (!tela.TemContexto()) return std::nullopt;
  auto* pedidos = tela.Contexto().ServicoSeExiste<TnPedidosPorTela<T>>();
  if (!pedidos) return std::nullopt;
  auto it = pedidos->porTela.find(&tela);
  if (it == pedidos->porTela.end()) return std::nullopt;
  T pedido = std::move(it->second);
  pedidos->porTela.erase(it);
  return pedido;
}

struct TnPedidoCadastro {
  std::string classe;   // "TnRuvDMEmpresa"
  std::string caption;  // its menu caption, else the class
  std::vector<std::pair<std::string, std::string>> chave;  // key fields and their values, as texts
  std::string campoFoco;  // "" none
  // Opened on a new record, the key's fields filled with its values (the
  // command line prints the insert that types it).
  bool insercao = false;
};

// Kept for the face; a later request of the same screen replaces it.
void PedirAberturaCadastro(TnDM& tela, TnPedidoCadastro pedido);
// Taken once; nullopt when none is pending.
std::optional<TnPedidoCadastro> RetirarPedidoCadastro(TnDM& tela);

// An https address without blanks, control characters, quotes, angle
// brackets or back-slashes: the only kind of address handed to a browser.
bool EnderecoSeguro(std::string_view endereco);

// Only an https address is kept (std::invalid_argument otherwise): nothing
// typed or returned by a service ever reaches another scheme.
void PedirAberturaEndereco(TnDM& tela, std::string endereco);
std::optional<std::string> RetirarPedidoEndereco(TnDM& tela);

}  // namespace fw
