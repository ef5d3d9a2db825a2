#pragma once
// Chainable events. A data module attaches its handlers after its base
// class did, so handlers run in the order attached: the base first. A
// handler can be detached and attached again by the handle it was given.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fw {

using TnLigacaoEvento = std::uint64_t;

template <class... Args>
class TnEvento {
 public:
  using Manipulador = std::function<void(Args...)>;

  TnLigacaoEvento Adicionar(Manipulador m) {
    manipuladores_.push_back({++ultima_, std::move(m)});
    return ultima_;
  }
  TnLigacaoEvento operator+=(Manipulador m) { return Adicionar(std::move(m)); }
  // False when the handle is not attached.
  bool Remover(TnLigacaoEvento ligacao) {
    for (auto it = manipuladores_.begin(); it != manipuladores_.end(); ++it)
      if (it->first == ligacao) {
        manipuladores_.erase(it);
        return true;
      }
    return false;
  }
  void Limpar() { manipuladores_.clear(); }
  bool Vazio() const { return manipuladores_.empty(); }

  // Handlers may attach or detach others while running: the call runs the
  // list as it was when the event fired.
  void operator()(Args... args) const {
    if (manipuladores_.empty()) return;
    if (manipuladores_.size() == 1) {
      auto m = manipuladores_.front().second;
      m(args...);
      return;
    }
    auto copia = manipuladores_;
    for (auto& [_, m] : copia) m(args...);
  }

 private:
  std::vector<std::pair<TnLigacaoEvento, Manipulador>> manipuladores_;
  TnLigacaoEvento ultima_ = 0;
};

}  // namespace fw
