#pragma once
// The union registries' tests (tests only) on the module fixture: the union
// tables start empty, company 1 is selected, and the seeds the cases share;
// and the menu facts each registry's actions must carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

using namespace fw;
using namespace fw::teste;

class TnTesteSindicatos : public TnTesteModulo {
 protected:
  void SetUp() override {
    GarantirTabelasTransacao();  // the eSocial check of the union's save reads them
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"SINDICATO", "SINDICATOEMPRESA", "SINDNORMATIVO", "NORMATIVODET", "SINDSELECAO", "SINDAVISO",
              "SINDEXCECAOMEDIA", "SINDEXCECAOMEDIADET", "SINDEXCECAOMEDIAEVENTO", "SINDCONVENCAO", "SINDCONTRIB",
              "SINDFERIASAMPLIADA", "SINDFERIASAMPLIADADET", "SINDDISSIDIO", "SELECAO"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }

  void Sindicato(int codigo, const char* nome = "Sindicato", const char* patronal = "0") {
    Semear("SINDICATO", {{"CODIGOSIND", codigo}, {"NOMESIND", nome}, {"DATAINICIAL", Data("01/01/2024")},
                         {"SIGLASIND", "S"}, {"TIPOENTID", 1}, {"INSCRFEDERAL", "11.222.333/0001-81"},
                         {"PATRONAL", patronal}});
  }
  void Selecao(int codigo, int tipo) {
    Semear("SELECAO", {{"CODIGOSELECAO", codigo}, {"DESCRSELECAO", "Seleção " + std::to_string(codigo)},
                       {"TIPOSELECAO", tipo}});
  }
};

// A registry's main action as the menu shows it.
struct TnAcaoEsperada {
  const char* classe;
  const char* categoria;
  const char* caption;
  int ordem;
  bool controlaDireito;
  const char* direitoDe;  // "" its own
};

// Each class's action carries its facts, and none exists without the payroll module.
inline void ConferirAcoes(const std::vector<TnAcaoEsperada>& esperadas) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista, semFolha;
  for (const TnAcaoEsperada& e : esperadas) {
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
    EXPECT_EQ(meta->PegarTipoObjeto(), e.classe[6] == 'C' ? 2 : 1);  // TnRuvDC...: a lookup twin
  }
  EXPECT_EQ(semFolha.Count(), 0u);
}

}  // namespace corvane::teste
