#pragma once
// The registries' menu facts as their tests check them (tests only): each
// class's main action with its category, caption, order and right, and none
// without the payroll module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {

// A registry's main action as the menu shows it.
struct TnAcaoEsperada {
  const char* classe;
  const char* categoria;
  const char* caption;
  int ordem;
  bool controlaDireito;
  const char* direitoDe;  // "" its own
};

// Each class's action carries its facts: `lista` gets the actions of a
// payroll host, `semFolha` those of a host running only the fiscal module.
inline void ConferirAcoes(const std::vector<TnAcaoEsperada>& esperadas, fw::TnActionList& lista,
                          fw::TnActionList& semFolha) {
  for (const TnAcaoEsperada& e : esperadas) {
    SCOPED_TRACE(e.classe);
    const fw::TnMetaClasse* meta = fw::nFindClass(e.classe);
    ASSERT_NE(meta, nullptr);
    meta->GerarPrincAction(lista, {}, {fw::kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {fw::kModuloFiscal});
    const fw::TnAction* a = lista.FindAction(std::string("act") + e.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), e.categoria);
    EXPECT_EQ(a->Caption(), e.caption);
    EXPECT_EQ(a->Ordem(), e.ordem);
    EXPECT_EQ(a->ControlaDireito(), e.controlaDireito);
    const bool detalhe = *e.direitoDe != 0;
    EXPECT_EQ(a->SemMenu(), detalhe);
    EXPECT_EQ(a->HashDireito(), fw::GetHashComp(detalhe ? e.direitoDe : a->Nome()));
    EXPECT_EQ(meta->PegarTipoObjeto(), e.classe[6] == 'C' ? 2 : 1);  // TnRuvDC...: a lookup twin
  }
}

// As above, with the library started, and none of the actions exists without
// the payroll module.
inline void ConferirAcoes(const std::vector<TnAcaoEsperada>& esperadas) {
  fw::TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  fw::TnActionList lista, semFolha;
  ConferirAcoes(esperadas, lista, semFolha);
  EXPECT_EQ(semFolha.Count(), 0u);
}

}  // namespace corvane
