/*
 * Answers questions about how the program is running (cloud, web, HTTP, test mode, modules, user)
 * from the current host context. Each call looks the context up anew, so nothing is cached here.
 * Code running without a context gets plain defaults, not an error: default modes, user code 0 and
 * an empty user name.
 */
#include "nModosHost_U.h"

#include <algorithm>

#include "nContextoHost_U.h"

namespace fw {

bool ModulosAtendem(const TnModulos& proprios, const TnModulos& rodando) {
  // One shared module is enough: {3, 7} against {7} gives true. An empty set on either side gives
  // false.
  return std::any_of(proprios.begin(), proprios.end(), [&](int m) { return rodando.count(m) > 0; });
}

TnModosHost& ModosHost(TnContextoHost& contexto) { return contexto.Servico<TnModosHost>(); }

TnModosHost ModosHostAtual() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  if (!contexto) return {};
  // The lookup takes a context without registered modes as normal and falls back to defaults. The
  // result is a copy, so changing it leaves the context's modes as they were.
  const TnModosHost* modos = contexto->ServicoSeExiste<TnModosHost>();
  return modos ? *modos : TnModosHost{};
}

bool EhCloud() { return ModosHostAtual().cloud; }
bool EhWeb() { return ModosHostAtual().web; }
bool EhHttp() { return ModosHostAtual().http; }
bool EhHttpExe() { return ModosHostAtual().httpExe; }
bool EhWebOrHttp() {
  // One copy serves both flags, so they come from the same reading.
  const TnModosHost m = ModosHostAtual();
  return m.web || m.http;
}
bool EhWebOrWebExe() {
  const TnModosHost m = ModosHostAtual();
  return m.web || m.webExe;
}
bool ModoTeste() { return ModosHostAtual().modoTeste; }
TnModulos ModulosRodando() { return ModosHostAtual().modulos; }

int PegarCodigoUsuario() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? contexto->CodigoUsuario() : 0;
}

std::string PegarNomeUsuario() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? contexto->NomeUsuario() : std::string();
}

}  // namespace fw
