#pragma once
// The rights actions of each product module: besides the main action of its
// registered classes, a module may hand the host a procedure that adds the
// actions carrying its access rights (entries the rights administration
// lists). One table per process, like the class registry, filled by the
// libraries' start-up; the host runs the entry of every running module when
// it builds its action list.
#include <functional>
#include <map>
#include <mutex>

#include "nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace fw {

using TnGerarPrincActionModulo = std::function<void(TnActionList& lista)>;

class TnGerarPrincActionMods {
 public:
  // Replaces the module's entry (an empty procedure clears it).
  void Definir(int modulo, TnGerarPrincActionModulo procedimento);
  // The module's entry; empty when none.
  TnGerarPrincActionModulo Pegar(int modulo) const;
  // Runs the entry of every running module, in module order.
  void Gerar(TnActionList& lista, const TnModulos& rodando) const;

 private:
  mutable std::mutex trava_;
  std::map<int, TnGerarPrincActionModulo> procedimentos_;
};

TnGerarPrincActionMods& FOnGerarPrincActionMods();

}  // namespace fw
