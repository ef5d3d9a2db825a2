#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "nCategoriasMenu_U.h"
#include "platform/framework/testsupport/nPacoteTeste_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

// Grows with the unit list: every unit must start, and shut down leaving the
// registry as it found it.
namespace Corvane_Package_test {

TEST(CorvanePackageTest, UnitListStartsAndShutsDownCleanly) {
  fw::teste::VerificarPacoteLimpo(*nPacoteInfo(), "Corvane");
}

// Every menu item of the library's classes sits in a category of the
// catalogue: a path typed by hand would open a branch of its own.
TEST(CorvanePackageTest, EveryMenuItemIsInACataloguedCategory) {
  fw::TnExecucaoPacote execucao(*nPacoteInfo());
  execucao.Iniciar();
  fw::TnActionList lista;
  const fw::TnModulos todos = {fw::kModuloFolha, fw::kModuloFiscal};
  for (const std::string& nome : fw::ClassesRegistradas())
    if (const fw::TnMetaClasse* meta = fw::nFindClass(nome)) meta->GerarPrincAction(lista, {}, todos);
  ASSERT_GT(lista.Count(), 0u);
  const auto catalogo = corvane::menu::CatalogoCategorias();
  for (const fw::TnAction& a : lista) {
    if (a.Categoria().empty() || a.SemMenu()) continue;
    const bool catalogada = std::any_of(catalogo.begin(), catalogo.end(),
                                        [&a](const fw::TnCategoriaMenu& c) { return c.caminho == a.Categoria(); });
    EXPECT_TRUE(catalogada) << a.Nome() << ": \"" << a.Categoria() << "\"";
  }
}

// Class names come from the type, without its namespace.
TEST(CorvanePackageTest, ClassNameComesFromTheType) {
  EXPECT_EQ(fw::NomeDoTipo<fw::TnCategoriaMenu>(), "TnCategoriaMenu");
  EXPECT_EQ(fw::NomeDoTipo<int>(), "int");
}
// Grows with the classes the units register: each opens through the
// registry on the demo database, with the demo company selected, and closes.
class CorvaneClassesTest : public fw::teste::TnTesteModulo {};

TEST_P(CorvaneClassesTest, EveryClassOpensAndClosesOnTheDemoCompany) {
  EXPECT_FALSE(ClassesDoPacote().empty());
  AbrirEFecharCadaClasse();
}

// A screen shows captions, not column names: each field the classes show has
// a label from the dictionary, its table or the class. The exceptions are
// columns named as the caption a clerk knows them by.
TEST_P(CorvaneClassesTest, EveryShownFieldHasACaption) {
  // The occupation code and the CPF: their labels are the acronyms.
  const std::set<std::string> nomeEhALegenda = {"CBO", "CPF"};
  std::string crus;
  for (const std::string& campo : CamposComNomeCru())
    if (!nomeEhALegenda.contains(campo.substr(campo.find('.') + 1))) crus += campo + "\n";
  EXPECT_EQ(crus, "");
}

TAVIREL_NOS_DOIS_MOTORES(CorvaneClassesTest);

}  // namespace Corvane_Package_test
