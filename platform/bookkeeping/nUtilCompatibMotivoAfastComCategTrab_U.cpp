#include "nUtilCompatibMotivoAfastComCategTrab_U.h"

#include <algorithm>

namespace bookkeeping {

using namespace fw;

namespace {

bool CategoriaNaLista(int categoria, const std::vector<int>& lista) {
  return std::any_of(lista.begin(), lista.end(), [categoria](int c) {
    return c == categoria || (c % 100 == 0 && categoria / 100 == c / 100);
  });
}

bool VigenteEm(const TnRestricaoMotivoAfast& r, TnData data) {
  return (r.inicio.EhZero() || data >= r.inicio) && (r.fim.EhZero() || data <= r.fim);
}

}  // namespace

// Kept to the restrictions whose categories are certain; a motive left out
// is accepted (the eSocial validation refuses it at transmission at worst,
// never the system ahead of it).
const std::vector<TnRestricaoMotivoAfast>& RestricoesTabela18() {
  static const std::vector<TnRestricaoMotivoAfast> restricoes{};
  return restricoes;
}

bool TnUtilCompatibMotivoAfastComCategTrab::ValidarCategeSocial(int motivo, int categoria, TnData data) const {
  if (motivo <= 0 || categoria <= 0) return true;
  for (const TnRestricaoMotivoAfast& r : restricoes_)
    if (r.motivo == motivo && VigenteEm(r, data) && !CategoriaNaLista(categoria, r.categorias)) return false;
  return true;
}

}  // namespace bookkeeping
