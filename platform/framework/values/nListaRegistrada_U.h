#pragma once
// A list the libraries add to while they are loaded: the commands a layer
// gives the host's command line, the steps of the demo database, what every
// connected user context gets. A unit keeps one static TnItemRegistrado per
// item, so the item comes with its library and goes before the library's
// code is unloaded. Each list is one per process: a function of the
// framework's library owns it.
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace fw {

template <class T>
class TnListaRegistrada {
 public:
  using TnId = std::uint64_t;

  TnListaRegistrada() = default;
  TnListaRegistrada(const TnListaRegistrada&) = delete;
  TnListaRegistrada& operator=(const TnListaRegistrada&) = delete;

  TnId Adicionar(T item) {
    std::unique_lock trava(mutex_);
    itens_.emplace_back(++ultimo_, std::move(item));
    return ultimo_;
  }
  void Remover(TnId id) {
    std::unique_lock trava(mutex_);
    std::erase_if(itens_, [id](const auto& par) { return par.first == id; });
  }
  // Copies, in the order added: nothing stays locked while they run.
  std::vector<T> Itens() const {
    std::shared_lock trava(mutex_);
    std::vector<T> copia;
    copia.reserve(itens_.size());
    for (const auto& par : itens_) copia.push_back(par.second);
    return copia;
  }

 private:
  mutable std::shared_mutex mutex_;
  std::vector<std::pair<TnId, T>> itens_;
  TnId ultimo_ = 0;
};

// Keeps an item in its list for its own life.
template <class T>
class TnItemRegistrado {
 public:
  TnItemRegistrado(TnListaRegistrada<T>& lista, T item) : lista_(lista), id_(lista.Adicionar(std::move(item))) {}
  ~TnItemRegistrado() { lista_.Remover(id_); }
  TnItemRegistrado(const TnItemRegistrado&) = delete;
  TnItemRegistrado& operator=(const TnItemRegistrado&) = delete;

 private:
  TnListaRegistrada<T>& lista_;
  typename TnListaRegistrada<T>::TnId id_;
};

}  // namespace fw
