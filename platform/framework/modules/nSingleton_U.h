#pragma once
// TnSingleton<T>: one instance of a service class per user context, made on
// the first GetInstance (or the first after a release) and kept in the
// context (TnContextoHost::Servico), so that users never share it.
//
// GetInstance hands out shared ownership: ReleaseInstance only makes the
// context forget the instance, and an object still held by a caller (a
// module that fetched it before another released it) lives on until that
// caller drops it; the next GetInstance makes a fresh one. Keep the
// shared_ptr while using the object, never a bare reference to it.
//
// A class with a static Create() is made through it (its own constructor
// logic); any other with its parameterless constructor.
//
// Nothing but ReleaseInstance drops an instance, so a cursor that must be read
// again once its table is saved is not one: it is a shared cursor
// (platform/framework/datasets/nCursorCompartilhado_U.h).
#include <memory>

#include "nContextoHost_U.h"

namespace fw {

template <class T>
class TnSingleton {
 public:
  TnSingleton() = delete;

  static std::shared_ptr<T> GetInstance() {
    auto& guarda = Guarda();
    if (!guarda.instancia) guarda.instancia = Criar();
    return guarda.instancia;
  }

  // Nothing happens when there is no instance.
  static void ReleaseInstance() {
    if (auto* guarda = TnContextoHost::Atual().template ServicoSeExiste<TnGuarda>()) guarda->instancia.reset();
  }

  static bool TemInstancia() {
    auto* guarda = TnContextoHost::Atual().template ServicoSeExiste<TnGuarda>();
    return guarda && guarda->instancia;
  }

 private:
  struct TnGuarda {
    std::shared_ptr<T> instancia;
  };
  static TnGuarda& Guarda() { return TnContextoHost::Atual().template Servico<TnGuarda>(); }
  static std::shared_ptr<T> Criar() {
    if constexpr (requires { T::Create(); })
      return std::shared_ptr<T>(T::Create());
    else
      return std::make_shared<T>();
  }
};

}  // namespace fw
