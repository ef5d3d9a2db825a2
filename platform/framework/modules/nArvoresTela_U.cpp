/*
 * Prints a screen's trees depth first, each caption ahead of its children's. Roots start at level
 * 1, which sets them two spaces in beneath their tree's name.
 */
#include "nArvoresTela_U.h"

#include <sstream>

namespace fw {

namespace {

void EscreverNo(std::ostringstream& s, const TnNoArvoreTela& no, int nivel) {
  s << std::string(static_cast<std::size_t>(2 * nivel), ' ') << no.caption << '\n';
  for (const TnNoArvoreTela& f : no.filhos) EscreverNo(s, f, nivel + 1);
}

}  // namespace

std::string ArvoresEmTexto(const ITnArvoresTela& tela) {
  std::ostringstream s;
  for (const TnArvoreTela& a : tela.ArvoresTela()) {
    s << "Árvore " << a.nome << ":\n";
    for (const TnNoArvoreTela& r : a.raizes) EscreverNo(s, r, 1);
  }
  return s.str();
}

}  // namespace fw
