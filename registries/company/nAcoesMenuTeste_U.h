#pragma once
// The registries' menu entries as the tests expect them (tests only): each
// class's main action as a payroll host builds it, and what a host without
// the payroll gets of them.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane::teste {

using namespace fw;

struct TnAcaoEsperada {
  const char* classe;
  const char* categoria;
  const char* caption;
  int ordem;
  bool controla;  // its access right is checked
  bool semMenu;   // a detail: no menu item of its own
};

// Fills `folha` with the actions of a payroll host and `semFolha` with those
// of a host running only the fiscal module, checking each expected one.
inline void ChecarAcoesDoMenu(std::span<const TnAcaoEsperada> acoes, TnActionList& folha, TnActionList& semFolha) {
  for (const TnAcaoEsperada& a : acoes) {
    SCOPED_TRACE(a.classe);
    const TnMetaClasse* meta = nFindClass(a.classe);
    ASSERT_NE(meta, nullptr);
    meta->GerarPrincAction(folha, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* action = folha.FindAction(std::string("act") + a.classe);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Categoria(), a.categoria);
    EXPECT_EQ(action->Caption(), a.caption);
    EXPECT_EQ(action->Ordem(), a.ordem);
    EXPECT_EQ(action->ControlaDireito(), a.controla);
    EXPECT_EQ(action->SemMenu(), a.semMenu);
  }
}

}  // namespace corvane::teste
