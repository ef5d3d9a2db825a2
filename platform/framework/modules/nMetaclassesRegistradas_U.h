#pragma once
// The metaclasses a unit makes at start-up from a table of facts (one
// generic class registered under many names): kept here while registered,
// removed in the reverse order at the unit's end.
//
//   TnMetaclassesRegistradas& Lista() { static TnMetaclassesRegistradas l; return l; }
//   void Iniciar() { for (const auto& f : Fatos()) Lista().Registrar(std::make_unique<TnMinha>(f)); }
//   void Finalizar() { Lista().RemoverTodas(); }
#include <memory>
#include <vector>

#include "nRegistroClasse_U.h"

namespace fw {

class TnMetaclassesRegistradas {
 public:
  void Registrar(std::unique_ptr<TnMetaClasse> classe) {
    lista_.push_back(std::move(classe));
    nRegisterClass(*lista_.back());
  }
  void RemoverTodas() {
    for (auto c = lista_.rbegin(); c != lista_.rend(); ++c) nUnRegisterClass(**c);
    lista_.clear();
  }

 private:
  std::vector<std::unique_ptr<TnMetaClasse>> lista_;
};

}  // namespace fw
