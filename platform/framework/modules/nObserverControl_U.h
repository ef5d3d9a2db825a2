#pragma once
// A list of observers told when something they watch changes. An observer
// is a function given with an id (any value unique in the list, usually the
// watcher's address): Attach with the same id replaces it, Detach removes it.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace fw {

class TObserverControl {
 public:
  using TnObservador = std::function<void()>;

  void Attach(const void* id, TnObservador observador) {
    for (auto& [chave, funcao] : observadores_)
      if (chave == id) {
        funcao = std::move(observador);
        return;
      }
    observadores_.emplace_back(id, std::move(observador));
  }
  void Detach(const void* id) {
    std::erase_if(observadores_, [id](const auto& o) { return o.first == id; });
  }
  // Tells every observer, in the order attached; one that detaches (itself
  // or another) while being told is left out from then on.
  void Notificar() {
    const auto copia = observadores_;
    for (const auto& [id, funcao] : copia)
      if (Contem(id) && funcao) funcao();
  }
  bool Contem(const void* id) const {
    return std::any_of(observadores_.begin(), observadores_.end(), [id](const auto& o) { return o.first == id; });
  }
  std::size_t Quantos() const { return observadores_.size(); }

 private:
  std::vector<std::pair<const void*, TnObservador>> observadores_;
};

}  // namespace fw
