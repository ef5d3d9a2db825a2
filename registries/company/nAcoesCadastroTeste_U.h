#pragma once
// The registries' menu actions as a table of cases (tests only): each class's
// main action with its category, caption, order and right, generated for a
// host that runs the payroll module, and none for one that does not.
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

using namespace fw;
using namespace fw::teste;

struct TnActionEsperada {
  const char* classe;
  const char* categoria;
  const char* caption;
  int ordem;
  bool controlaDireito;
  const char* direitoDe;  // "" its own
};

// The package's classes must be registered (TnExecucaoPacote started).
inline void ConferirAcoes(std::span<const TnActionEsperada> esperadas) {
  TnActionList lista, semFolha;
  for (const TnActionEsperada& e : esperadas) {
    SCOPED_TRACE(e.classe);
    const TnMetaClasse* meta = nFindClass(e.classe);
    ASSERT_NE(meta, nullptr);
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = lista.FindAction(std::string("act") + e.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), e.categoria);
    EXPECT_EQ(a->Caption(), e.caption);
    EXPECT_EQ(a->Ordem(), e.ordem);
    EXPECT_EQ(a->ControlaDireito(), e.controlaDireito);
    const bool detalhe = *e.direitoDe != 0;
    EXPECT_EQ(a->SemMenu(), detalhe);
    EXPECT_EQ(a->HashDireito(), GetHashComp(detalhe ? e.direitoDe : a->Nome()));
    EXPECT_EQ(meta->PegarTipoObjeto(), e.classe[6] == 'C' ? 2 : 1);
  }
  EXPECT_EQ(semFolha.Count(), 0u);
}

}  // namespace corvane::teste
