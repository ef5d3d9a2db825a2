#pragma once
// For a test of a module that opens a class of another part by name: a
// stand-in registered under that name for the test's life, by default only
// while the real class is not installed (with it installed, the real one
// answers); with TnSubstituicao::Sempre the real class steps aside for the
// test and is installed again afterwards.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/framework/modules/nRegistroClasse_U.h"

namespace fw::teste {

enum class TnSubstituicao { SoSeAusente, Sempre };

// A class taken out of the registry for a test's life ("the part is not
// installed") and put back afterwards.
class TnClasseRetirada {
 public:
  explicit TnClasseRetirada(std::string_view nome) : real_(nFindClass(nome)) {
    if (real_) nUnRegisterClass(*real_);
  }
  ~TnClasseRetirada() {
    if (real_) nRegisterClass(*real_);
  }
  TnClasseRetirada(const TnClasseRetirada&) = delete;
  TnClasseRetirada& operator=(const TnClasseRetirada&) = delete;

 private:
  const TnMetaClasse* real_;
};

template <class T>
class TnClasseSubstituta {
 public:
  explicit TnClasseSubstituta(std::string nome, TnSubstituicao modo = TnSubstituicao::SoSeAusente)
      : meta_(std::move(nome)) {
    if (nFindClass(meta_.Nome())) {
      if (modo == TnSubstituicao::SoSeAusente) return;
      retirada_.emplace(meta_.Nome());
    }
    nRegisterClass(meta_);
    registrada_ = true;
  }
  ~TnClasseSubstituta() {
    if (registrada_) nUnRegisterClass(meta_);
  }
  TnClasseSubstituta(const TnClasseSubstituta&) = delete;
  TnClasseSubstituta& operator=(const TnClasseSubstituta&) = delete;

 private:
  TnMetaClasseDe<T> meta_;
  std::optional<TnClasseRetirada> retirada_;  // put back after meta_ leaves
  bool registrada_ = false;
};

}  // namespace fw::teste
