#pragma once
// For a test of a module that opens a class of another part by name: a
// stand-in registered under that name for the test's life, only while the
// real class is not installed (with it installed, the real one answers).
#include <string>
#include <utility>

#include "platform/framework/modules/nRegistroClasse_U.h"

namespace fw::teste {

template <class T>
class TnClasseSubstituta {
 public:
  explicit TnClasseSubstituta(std::string nome) : meta_(std::move(nome)) {
    if (nFindClass(meta_.Nome())) return;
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
  bool registrada_ = false;
};

}  // namespace fw::teste
