/*
 * Tests the portal drafts' module through its menu action, the rows it lists and what a save
 * accepts or refuses, plus the separate lookup over the wizard's drafts. The menu test starts the
 * package itself; the others open modules through the fixture and compare the dependants' names as
 * one string. Those names come from the demo data, so a change there changes the results.
 */
#include "nRuvDMDependenteRascunhoKiv_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nRuvDCDependenteRascunho_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMDependenteRascunhoKiv_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

// The menu actions of the two draft-dependant screens.
TEST(DependentesRascunhoMenu, AcoesDasDuasTelas) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem, imagem;
    bool direito;
  };
  // The doubled backslash stands for one backslash followed by the digits 010; a single one would
  // start an octal escape. Caption and order 40 repeat kFatosDependenteRascunhoKiv, so both places
  // change together.
  for (const Caso& c : {Caso{"TnRuvDMDependenteRascunhoKiv", "02 Funcionários\\010 Cadastros", "Dependentes", 40, -1, true},
                        Caso{"TnRuvDCDependenteRascunho", "00 Interno", "Rascunho Dependente", 1, 1, false},
                        Caso{"TnRuvDMFuncContratoPreKiv", "02 Funcionários\\010 Cadastros",
                             "Cadastro Preliminar de Trabalhador - Kiv", 125, -1, true}}) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    // ASSERT ends the test here, because a null meta would be dereferenced just below.
    ASSERT_NE(meta, nullptr);
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->ImageIndex(), c.imagem);
    EXPECT_EQ(a->ControlaDireito(), c.direito);
  }
}

class RuvDMDependenteRascunhoKivTeste : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDMDependenteRascunhoKiv& Rascunhos() {
    auto& dm = Abrir<TnRuvDMDependenteRascunhoKiv>("TnRuvDMDependenteRascunhoKiv");
    dm.Refresh();
    return dm;
  }
  // Takes the base type so that the lookup module can use it too. Each name is closed by a
  // semicolon, no rows give an empty string, and the cursor ends past the last row.
  static std::string Nomes(TnDMClientDataSet& dm) {
    std::string r;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) r += ds.FieldByName("NOMEDEPEND").ComoString() + ";";
    return r;
  }
};

// The demo's staged admission (contract 90) has two portal draft dependants.
TEST_P(RuvDMDependenteRascunhoKivTeste, DemoListaOsRascunhosDaAdmissao) {
  auto& dm = Rascunhos();
  EXPECT_EQ(Nomes(dm), "Clara Rocha;Pedro Rocha;");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND");
  EXPECT_FALSE(dm.CampoEditavel("DATAFIMIR"));
  EXPECT_EQ(dm.GetDefinicao("DATAFIMIR").DisplayLabel(), "Data Final Cálculo Ir");
  EXPECT_FALSE(dm.EstadoCampo("CODIGOEMPRESA").visible);
}

// A draft names the contract the admission will receive and a dependant
// still to be made: neither is refused; the company and the income-tax age
// limit are checked.
TEST_P(RuvDMDependenteRascunhoKivTeste, ChecagensDoRascunho) {
  struct Caso {
    const char* empresa;
    const char* idadeIR;
    std::string resultado;  // "" saved, else part of the error
  };
  // 200 and 201 sit on either side of the highest income-tax age limit accepted.
  const Caso casos[] = {
      {"1", "200", ""},
      {"9876", "21", "CODIGOEMPRESA: Código da empresa inválido!"},
      {"1", "201", "IDADELIMIR"},
  };
  // Each case uses up a number, refused or not: 3, 4 and 5, of which just 3 is stored.
  int codigo = 3;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.empresa + std::string(" ") + c.idadeIR);
    auto& dm = Rascunhos();
    // Typing and saving share one lambda, so a refusal is caught whichever of the two raises it.
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, {{"CODIGOEMPRESA", c.empresa},
                   {"CODIGOFUNCCONTR", "90"},
                   {"CODIGODEPEND", std::to_string(codigo++)},
                   {"NOMEDEPEND", "Ana Rocha"},
                   {"IDADELIMIR", c.idadeIR}});
      dm.Gravar();
    });
    if (c.resultado.empty())
      EXPECT_EQ(erro, "");
    else
      EXPECT_THAT(erro, HasSubstr(c.resultado));
  }
  // Three rows were typed but Ana Rocha appears once: the refused ones left nothing in the table.
  EXPECT_EQ(Linhas("SELECT NOMEDEPEND FROM DEPENDENTERASCUNHOKIV WHERE CODIGOFUNCCONTR = 90 ORDER BY CODIGODEPEND"),
            "Clara Rocha;Pedro Rocha;Ana Rocha;");
}

// The lookup of the wizard's drafts: a grid over DEPENDENTERASCUNHO in the
// order of its key, keeping no change log.
TEST_P(RuvDMDependenteRascunhoKivTeste, ConsultaDosRascunhosDoAssistente) {
  auto& dc = Abrir<TnRuvDCDependenteRascunho>("TnRuvDCDependenteRascunho");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_FALSE(dc.nClientDataSet().LogChanges());
  EXPECT_EQ(dc.ChavePrimaria(), "CODIGOEMPRESA;CPFFUNC;DATAADM;CODIGODEPEND");
  EXPECT_EQ(Nomes(dc), "Lucas Rocha;Marcos Rocha;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMDependenteRascunhoKivTeste);

}  // namespace
}  // namespace nRuvDMDependenteRascunhoKiv_U_test
}  // namespace corvane
