#include "nDireitoUsuarioModulos_U.h"

#include <utility>
#include <vector>

namespace fw {

void TnGerarPrincActionMods::Definir(int modulo, TnGerarPrincActionModulo procedimento) {
  std::lock_guard<std::mutex> guarda(trava_);
  if (procedimento)
    procedimentos_[modulo] = std::move(procedimento);
  else
    procedimentos_.erase(modulo);
}

TnGerarPrincActionModulo TnGerarPrincActionMods::Pegar(int modulo) const {
  std::lock_guard<std::mutex> guarda(trava_);
  const auto it = procedimentos_.find(modulo);
  return it == procedimentos_.end() ? TnGerarPrincActionModulo() : it->second;
}

void TnGerarPrincActionMods::Gerar(TnActionList& lista, const TnModulos& rodando) const {
  std::vector<TnGerarPrincActionModulo> aRodar;
  {
    std::lock_guard<std::mutex> guarda(trava_);
    for (const auto& [modulo, procedimento] : procedimentos_)
      if (rodando.count(modulo)) aRodar.push_back(procedimento);
  }
  // Outside the lock: a procedure may ask the table again.
  for (const TnGerarPrincActionModulo& p : aRodar) p(lista);
}

TnGerarPrincActionMods& FOnGerarPrincActionMods() {
  static TnGerarPrincActionMods tabela;
  return tabela;
}

}  // namespace fw
