#include "nFatosClasse_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nFatosClasse_U_test {
namespace {

constexpr TnCategoriaMenu kCategoria{"08 Utilitários"};

// How each kind of right lands on the class's main action: the right it is
// checked by, and whether a menu shows it. A menu item may check the right
// of a record that this host does not register at all.
TEST(FatosClasseTest, ODireitoDaActionSegueOsFatos) {
  const struct {
    const char* nome;
    TnFatosClasse fatos;
    bool controla;
    const char* direito;  // the action whose name's hash is checked
    bool semMenu;
  } casos[] = {
      {"proprio", {.categoria = kCategoria, .caption = "Cadastro"}, true, "actTnTstCadastro", false},
      {"nao controlado",
       {.categoria = kCategoria, .caption = "Consulta", .direito = TnDireitoClasse::NaoControlado},
       false, "actTnTstCadastro", false},
      {"detalhe",
       {.caption = "Detalhe", .direito = TnDireitoClasse::EmprestadoDe, .direitoDe = "TnTstMestre"},
       true, "actTnTstMestre", true},
      {"menu com o direito de outro",
       {.categoria = kCategoria, .caption = "Cálculo", .direitoDe = "TnTstFichaNaoRegistrada"},
       true, "actTnTstFichaNaoRegistrada", false},
      {"nao controlado ignora direitoDe",
       {.categoria = kCategoria, .caption = "Lista", .direito = TnDireitoClasse::NaoControlado,
        .direitoDe = "TnTstMestre"},
       false, "actTnTstCadastro", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnActionList lista;
    TnAction* a = AdicionarActionDaClasse(lista, "TnTstCadastro", c.fatos, {}, {kModuloFolha});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ControlaDireito(), c.controla);
    EXPECT_EQ(a->HashDireito(), GetHashComp(c.direito));
    EXPECT_EQ(a->SemMenu(), c.semMenu);
    EXPECT_EQ(a->CriarMenu(), !c.semMenu);
    EXPECT_EQ(a->Categoria(), c.semMenu ? "" : "08 Utilitários");
  }
}

// The command line checks a class this host offers no action for by the
// same facts.
TEST(FatosClasseTest, UmaActionForaDaListaTomaOMesmoDireito) {
  constexpr TnFatosClasse kFatos{.categoria = kCategoria, .caption = "Cálculo", .direitoDe = "TnTstFicha"};
  TnAction fora("actTnTstCalculo");
  AplicarDireitoDaClasse(fora, kFatos);
  EXPECT_TRUE(fora.ControlaDireito());
  EXPECT_EQ(fora.HashDireito(), GetHashComp("actTnTstFicha"));
  EXPECT_TRUE(kFatos.EmprestaDireito());
  EXPECT_FALSE((TnFatosClasse{.categoria = kCategoria, .caption = "Outro"}).EmprestaDireito());
}

// What the action carries beside its menu item: the work area it opens in,
// the selection it needs and the right a new user is given; the typed helper
// names the action after the type.
struct TnTstComArea {};
TEST(FatosClasseTest, AActionLevaAreaSelecaoEDireitoPadrao) {
  constexpr TnFatosClasse kFatos{.categoria = kCategoria,
                                 .caption = "Com área",
                                 .areaTrabalho = "TnTstAreaTrabalho",
                                 .verificaSelecao = "CodigoEmpresa;CodigoPerCalculo",
                                 .direitoPadrao = 56};
  TnActionList lista;
  TnAction* a = AdicionarActionDe<TnTstComArea>(lista, kFatos, {}, {kModuloFolha});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Nome(), "actTnTstComArea");
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnTstAreaTrabalho");
  EXPECT_EQ(a->VerificaSelecao(), "CodigoEmpresa;CodigoPerCalculo");
  EXPECT_EQ(a->DireitoPadrao(), "56");
  // Off the cloud host, a work area kept from the cloud still opens.
  TnFatosClasse semNuvem = kFatos;
  semNuvem.areaTrabalhoNaNuvem = false;
  TnActionList outra;
  EXPECT_EQ(AdicionarActionDaClasse(outra, "TnTstSemNuvem", semNuvem, {}, {kModuloFolha})->ClassAreaTrabalho(),
            "TnTstAreaTrabalho");
  TnActionList nenhuma;
  TnAction* b = AdicionarActionDaClasse(nenhuma, "TnTstSemArea", {.categoria = kCategoria, .caption = "Sem"}, {},
                                        {kModuloFolha});
  EXPECT_EQ(b->ClassAreaTrabalho(), "");
  EXPECT_EQ(b->VerificaSelecao(), "");
  EXPECT_EQ(b->DireitoPadrao(), "");
}

}  // namespace
}  // namespace nFatosClasse_U_test
}  // namespace fw
