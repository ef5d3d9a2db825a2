/*
 * Keeps the registered commands in one shared list and hands out a copy sorted by path.
 */
#include "nRegistroComandos_U.h"

#include <algorithm>

namespace fw {

namespace {

TnListaRegistrada<TnComando>& Comandos() {
  // Built on first use, because static registrations in other units may run before this unit's own
  // statics. It is complete before the first such registration is, and so is destroyed after it.
  static TnListaRegistrada<TnComando> lista;
  return lista;
}

}  // namespace

TnRegistroComando::TnRegistroComando(TnComando comando) : item_(Comandos(), std::move(comando)) {}

std::vector<TnComando> ComandosRegistrados() {
  std::vector<TnComando> comandos = Comandos().Itens();
  std::sort(comandos.begin(), comandos.end(),
            [](const TnComando& a, const TnComando& b) { return a.caminho < b.caminho; });
  return comandos;
}

}  // namespace fw
