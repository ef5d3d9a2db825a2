/*
 * Checks the menu from the building of a user's actions to the text, search and reachability the
 * tree gives back. Most cases fill an action list, build a tree over it and compare the whole
 * printed text, so a change in order, indentation or state marks shows up at once. Tree and list
 * share the actions: hiding an item writes to the action itself, while a category's state lives in
 * the tree's node. The last cases go through the registries of classes and hooks. Two of those
 * registries belong to the whole process, so the tests that use them remove their entries at the
 * end.
 */
#include "nMenu_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace fw {
namespace nMenu_U_test {
namespace {

using ::testing::ElementsAre;

// Returns the action held by the list, so a case can chain further setters onto it. The order
// stays 0 unless given, which leaves the caption to decide among such items.
TnAction& Acao(TnActionList& lista, const std::string& nome, const std::string& categoria,
               const std::string& caption, int ordem = 0) {
  return lista.Adicionar(nome).SetCategoria(categoria).SetCaption(caption).SetOrdem(ordem);
}

// Joins path and caption into one string per entry, so that a single ElementsAre checks both of
// them and the menu order.
std::vector<std::string> Caminhos(const std::vector<TnEntradaMenu>& entradas) {
  std::vector<std::string> caminhos;
  for (const auto& e : entradas) caminhos.push_back(e.caminho + " > " + e.caption);
  return caminhos;
}

TEST(PegarPaiInfoTest, StripsTheLeadingOrderNumberOnly) {
  // The number goes only when a space follows the digits: "13º Salário" has "º" after them and
  // "2024" has nothing, so both stay whole. Spaces around the level and after the number are
  // dropped.
  const std::pair<const char*, const char*> casos[] = {
      {"02 Funcionários", "Funcionários"}, {"060 Rescisões", "Rescisões"}, {"Cadastros", "Cadastros"},
      {"13º Salário", "13º Salário"},      {"2024", "2024"},                {"  00  Consultas ", "Consultas"},
  };
  for (const auto& [nivel, esperado] : casos) EXPECT_EQ(PegarPaiInfo(nivel), esperado) << nivel;
  // The trailing "\" must not leave an empty last level in the result.
  EXPECT_EQ(CaminhoSemOrdem("01 Cadastros\\00 Consultas\\02 Funcionários\\"), "Cadastros\\Consultas\\Funcionários");
}

// Ten actions, of which seven reach the menu: the last three are left out for an empty category,
// SemMenu and CriarMenu false. The list is a member so that it outlives the tree each test builds
// over it.
class ArvoreMenuTest : public ::testing::Test {
 protected:
  ArvoreMenuTest() {
    Acao(lista_, "actTnRescisao", "02 Funcionários\\060 Rescisões", "Rescisão", 2);
    // This and the next item share order 1, so their captions decide between them; "Rescisão" with
    // order 2 follows both.
    Acao(lista_, "actTnAviso", "02 Funcionários\\060 Rescisões", "Aviso Prévio", 1);
    Acao(lista_, "actTnColetiva", "02 Funcionários\\060 Rescisões", "Coletiva", 1);
    Acao(lista_, "actTnFuncionario", "02 Funcionários", "Funcionários", 1);
    // One digit against the three of "060": compared as text, "060" would come before "5".
    Acao(lista_, "actTnFerias", "02 Funcionários\\5 Férias", "Férias");
    Acao(lista_, "actTnEmpresa", "01 Cadastros", "Empresas");
    // Same caption as actTnAviso but under another path, so both items stay and a search or a
    // switch by caption meets two of them.
    Acao(lista_, "actTnDCAviso", "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões", "Aviso Prévio", 5);
    Acao(lista_, "actTnSemCategoria", "", "Sem menu");
    Acao(lista_, "actTnDetalhe", "01 Cadastros", "Detalhe").SetSemMenu(true);
    Acao(lista_, "actTnSemItem", "01 Cadastros", "Sem item").SetCriarMenu(false);
  }
  TnActionList lista_;
};

TEST_F(ArvoreMenuTest, CategoriesSortByNumberItemsByOrderThenCaptionAndNumbersAreNotShown) {
  const TnArvoreMenu arvore(lista_);
  // The item "Funcionários" comes last in its category although its order is 1, because
  // subcategories go before items whatever their numbers.
  EXPECT_EQ(arvore.Texto(),
            "Cadastros\n"
            "  Consultas\n"
            "    Funcionários\n"
            "      Rescisões\n"
            "        Aviso Prévio [actTnDCAviso]\n"
            "  Empresas [actTnEmpresa]\n"
            "Funcionários\n"
            "  Férias\n"  // 5 before 060: numbers compare as numbers
            "    Férias [actTnFerias]\n"
            "  Rescisões\n"
            "    Aviso Prévio [actTnAviso]\n"
            "    Coletiva [actTnColetiva]\n"
            "    Rescisão [actTnRescisao]\n"
            "  Funcionários [actTnFuncionario]\n");
}

TEST_F(ArvoreMenuTest, HidingAndDisablingMatchCaptionsWithoutNumbersUnderTheirParent) {
  TnArvoreMenu arvore(lista_);
  // The caption is given in lower case and the parent without its number, and both still match.
  EXPECT_EQ(arvore.EdVisibleMenu("aviso prévio", false, "Rescisões"), 2);  // the editing one and the twin
  // Both "Rescisões" sit under a "Funcionários" (the twin's under Consultas too).
  EXPECT_EQ(arvore.EdEnabledMenu("060 Rescisões", false, "Funcionários"), 2);
  // The category "Férias" has "Funcionários" as its parent and the item "Férias" has the category
  // "Férias", so neither matches under "Cadastros".
  EXPECT_EQ(arvore.EdVisibleMenu("Férias", false, "Cadastros"), 0);  // wrong parent
  EXPECT_EQ(arvore.EdVisibleMenu("Consultas", false), 1);
  // An item's visibility is kept in its action, so the change is seen through the list as well as
  // through the tree.
  EXPECT_FALSE(lista_.FindAction("actTnAviso")->Visible());
  // Hiding "Consultas" takes its whole branch out, including the second "Rescisões" disabled
  // above. The items under the disabled category carry no mark, since their own actions are still
  // enabled.
  EXPECT_EQ(arvore.Texto(),
            "Cadastros\n"
            "  Empresas [actTnEmpresa]\n"
            "Funcionários\n"
            "  Férias\n"
            "    Férias [actTnFerias]\n"
            "  Rescisões (desabilitado)\n"
            "    Coletiva [actTnColetiva]\n"
            "    Rescisão [actTnRescisao]\n"
            "  Funcionários [actTnFuncionario]\n");
}

TEST_F(ArvoreMenuTest, AnActionUnderACategorySwitchedOffIsNotReachable) {
  TnArvoreMenu arvore(lista_);
  arvore.EdEnabledMenu("Rescisões", false, "Funcionários");
  // Matches the category alone: the item of the same caption has "Férias" as its parent, not
  // "Funcionários". The action therefore stays visible itself, and it is the hidden category that
  // makes it unreachable.
  arvore.EdVisibleMenu("Férias", false, "Funcionários");
  lista_.FindAction("actTnEmpresa")->SetEnabled(false);
  const std::pair<const char*, bool> casos[] = {
      {"actTnRescisao", false},    // its category is disabled
      {"actTnFerias", false},      // its category is hidden
      {"actTnEmpresa", false},     // disabled itself
      {"actTnFuncionario", true},  // beside the disabled category
      {"actTnDetalhe", true},      // not in the menu: its own state
  };
  for (const auto& [nome, alcancavel] : casos)
    EXPECT_EQ(arvore.ActionAlcancavel(*lista_.FindAction(nome)), alcancavel) << nome;
}

TEST_F(ArvoreMenuTest, ATreeMadeAgainKeepsTheCategoriesAsSwitched) {
  TnArvoreMenu antes(lista_);
  antes.EdEnabledMenu("Rescisões", false, "Funcionários");
  antes.EdVisibleMenu("Consultas", false, "Cadastros");
  // Added after the first tree was built, so that tree has no node for it; a second tree is needed
  // to show it.
  Acao(lista_, "actTnNova", "02 Funcionários\\060 Rescisões", "Nova", 1);
  TnArvoreMenu depois(lista_);
  // Only categories need copying. Item states are in the actions, which both trees share.
  depois.CopiarEstadoCategorias(antes);
  EXPECT_EQ(depois.Texto(),
            "Cadastros\n"
            "  Empresas [actTnEmpresa]\n"
            "Funcionários\n"
            "  Férias\n"
            "    Férias [actTnFerias]\n"
            "  Rescisões (desabilitado)\n"
            "    Aviso Prévio [actTnAviso]\n"
            "    Coletiva [actTnColetiva]\n"
            "    Nova [actTnNova]\n"
            "    Rescisão [actTnRescisao]\n"
            "  Funcionários [actTnFuncionario]\n");
  // The new action is enabled itself, but it sits under the "Rescisões" whose disabled state was
  // copied by path.
  EXPECT_FALSE(depois.ActionAlcancavel(*lista_.FindAction("actTnNova")));
}

TEST_F(ArvoreMenuTest, TheFlatListHasFullPathsAndTheSearchIgnoresCaseAndAccents) {
  const TnArvoreMenu arvore(lista_);
  // The fixture's ten actions less the three kept out of the menu.
  EXPECT_EQ(arvore.Listar().size(), 7u);
  EXPECT_THAT(Caminhos(arvore.Buscar("AVISO previo")),
              ElementsAre("Cadastros\\Consultas\\Funcionários\\Rescisões > Aviso Prévio",
                          "Funcionários\\Rescisões > Aviso Prévio"));
  // The text is found in both the path and the caption, yet the item is listed once.
  EXPECT_THAT(Caminhos(arvore.Buscar("ferias")), ElementsAre("Funcionários\\Férias > Férias"));
  // Three items under "Funcionários\Rescisões" and one under "Consultas". The caption "Rescisão"
  // folds to "rescisao", which does not hold "rescisoes", so that item is found by its path.
  EXPECT_EQ(arvore.Buscar("rescisoes").size(), 4u);  // by path too
  EXPECT_TRUE(arvore.Buscar("folha").empty());
}

// What the libraries' categories hold: one caption under several numbers at
// one level, and the internal actions opened by name only.
TEST(ArvoreMenuCategoriasTest, OneCaptionAtOneLevelIsOneCategoryAndInternalActionsNeverShow) {
  TnActionList lista;
  // "Consultas" comes under 07, 03 and 06, once in lower case, and ends as one category at 3. Its
  // first number, 7, would put it after "Utilitários", whose lowest is 5.
  Acao(lista, "actTnCustos", "07 Consultas\\010 Custos", "Custos");
  Acao(lista, "actTnFichas", "03 Consultas", "Fichas");
  Acao(lista, "actTnResumo", "06 consultas", "Resumo");
  // An item with the caption of a subcategory beside it: the two are not merged, and the
  // subcategory is printed first.
  Acao(lista, "actTnUtil", "08 Utilitários", "Correção");
  Acao(lista, "actTnUtil2", "05 Utilitários\\140 Correção", "Reprocessar");
  Acao(lista, "actTnBase", "00 Interno", "Recibo Base");
  Acao(lista, "actTnImportar", "00 Interno\\Importação", "Importar XML");
  Acao(lista, "actTnCargo", "01 Cadastros", "Cargos");
  TnArvoreMenu arvore(lista);
  EXPECT_EQ(arvore.Texto(),
            "Cadastros\n"
            "  Cargos [actTnCargo]\n"
            "Consultas\n"  // at 03, the lowest of its numbers
            "  Custos\n"
            "    Custos [actTnCustos]\n"
            "  Fichas [actTnFichas]\n"
            "  Resumo [actTnResumo]\n"
            "Utilitários\n"
            "  Correção\n"
            "    Reprocessar [actTnUtil2]\n"
            "  Correção [actTnUtil]\n");
  EXPECT_TRUE(arvore.Buscar("recibo base").empty());
  EXPECT_TRUE(arvore.Buscar("importar").empty());
  // Switched off by its caption, the one category is off whatever its number.
  EXPECT_EQ(arvore.EdEnabledMenu("Consultas", false), 1);
  EXPECT_FALSE(arvore.ActionAlcancavel(*lista.FindAction("actTnResumo")));
  EXPECT_TRUE(arvore.ActionAlcancavel(*lista.FindAction("actTnBase")));  // opened by name, as before
}

class TnDMCadastroMenu : public TnDM {};
// Stands for the lookup side of a pair; the class above keeps the type it inherits from TnDM.
class TnDMConsultaMenu : public TnDM {
 public:
  static int PegarTipoObjeto() { return kTipoClasseConsulta; }
};
// The first two facts name the same table and differ in the object type, which is what makes one
// class the lookup twin of the other. The third is a lookup too, but on another table.
constexpr TnFatosClasse kFatosXml{.tabela = "TSTXML"};
constexpr TnFatosClasse kFatosXmlConsulta{.tipoObjeto = kTipoClasseConsulta, .tabela = "TSTXML"};
constexpr TnFatosClasse kFatosOutra{.tipoObjeto = kTipoClasseConsulta, .tabela = "TSTOUTRA"};

// A lookup twin beside an item of its caption at its level that shows its
// table leaves the menu: the registry stays, else the first of two twins;
// two registries of one table both stay. Another table, another caption,
// another level or a class the menu does not know keep their items, and a
// twin left out still opens by name.
TEST(TnArvoreMenuTest, GemeosDoMesmoCaptionENaMesmaTabelaSaoUm) {
  TnMetaClasseDe<TnDMCadastroMenu> cadastro("TnDMCadastroMenu", &kFatosXml);
  TnMetaClasseDe<TnDMConsultaMenu> consulta("TnDMConsultaMenu", &kFatosXmlConsulta);
  TnMetaClasseDe<TnDMConsultaMenu> consulta2("TnDMConsultaMenu2", &kFatosXmlConsulta);
  TnMetaClasseDe<TnDMConsultaMenu> outra("TnDMOutraMenu", &kFatosOutra);
  // The tree is given nothing but the action list, so the classes' tables and types have to be
  // found in the process's registry. They must be registered before the tree is built.
  for (const TnMetaClasse* m : {static_cast<const TnMetaClasse*>(&cadastro), static_cast<const TnMetaClasse*>(&consulta),
                                static_cast<const TnMetaClasse*>(&consulta2), static_cast<const TnMetaClasse*>(&outra)})
    TnRegistroClasse::Processo().Registrar(*m);
  TnActionList lista;
  // The lookup is added before the registry of the same table, to show that the registry's item
  // stays even when it comes second.
  Acao(lista, "actTnDMConsultaMenu", "07 Importação", "Importação XML").SetClasseDM("TnDMConsultaMenu");
  Acao(lista, "actTnDMCadastroMenu", "07 Importação", "Importação XML").SetClasseDM("TnDMCadastroMenu");
  Acao(lista, "actTnDMOutraMenu", "07 Importação", "Importação XML").SetClasseDM("TnDMOutraMenu");
  // With no class set there is no table to compare, so the item stays beside others of its
  // caption.
  Acao(lista, "actTnSemClasse", "07 Importação", "Importação XML");
  Acao(lista, "actTnDMConsultaMenuB", "07 Importação", "Consulta XML").SetClasseDM("TnDMConsultaMenu");
  Acao(lista, "actTnDMConsultaMenuC", "08 Consultas", "Importação XML").SetClasseDM("TnDMConsultaMenu");
  // Two lookups on one table and no registry with this caption at this level: the one added first
  // stays, which is actTnDMConsultaMenu2.
  Acao(lista, "actTnDMConsultaMenu2", "09 Portal", "Importacao eSocial").SetClasseDM("TnDMConsultaMenu2");
  Acao(lista, "actTnDMConsultaMenuD", "09 Portal", "Importacao eSocial").SetClasseDM("TnDMConsultaMenu");
  // Two items of one class that is not a lookup, so neither gives way to the other.
  Acao(lista, "actTnDMCadastroMenuA", "09 Portal", "Cadastro XML").SetClasseDM("TnDMCadastroMenu");
  Acao(lista, "actTnDMCadastroMenuB", "09 Portal", "Cadastro XML").SetClasseDM("TnDMCadastroMenu");
  TnArvoreMenu arvore(lista);
  EXPECT_EQ(arvore.Texto(),
            "Importação\n"
            "  Consulta XML [actTnDMConsultaMenuB]\n"
            "  Importação XML [actTnDMCadastroMenu]\n"
            "  Importação XML [actTnDMOutraMenu]\n"
            "  Importação XML [actTnSemClasse]\n"
            "Consultas\n"
            "  Importação XML [actTnDMConsultaMenuC]\n"
            "Portal\n"
            "  Cadastro XML [actTnDMCadastroMenuA]\n"
            "  Cadastro XML [actTnDMCadastroMenuB]\n"
            "  Importacao eSocial [actTnDMConsultaMenu2]\n");
  // The twin has no node in the tree, so the answer is its own enabled state.
  EXPECT_TRUE(arvore.ActionAlcancavel(*lista.FindAction("actTnDMConsultaMenu")));
  // The registry lives as long as the process; entries left in it would still be there for the
  // tests that follow.
  for (const char* nome : {"TnDMCadastroMenu", "TnDMConsultaMenu", "TnDMConsultaMenu2", "TnDMOutraMenu"})
    TnRegistroClasse::Processo().Desregistrar(nome);
}

// A payroll class and a fiscal lookup twin, as units register them.
class TnDMFolha : public TnDM {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
    // Without the payroll module the class adds nothing, which is how the menu follows the running
    // modules.
    if (!ModulosAtendem({kModuloFolha}, rodando)) return;
    // The class name and the selection names are left blank here on purpose of the test:
    // GerarActionsRegistradas has to fill them in.
    lista.Adicionar("actTnDMFolha").SetCategoria("02 Funcionários").SetCaption("Folha").SetOnExecute(executar);
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
};
class TnDMQuebrado : public TnDM {
 public:
  // Fails before adding anything, to show that the class beside it still gives its action.
  static void GerarPrincAction(TnActionList&, const TnExecutarAction&, const TnModulos&) {
    throw std::runtime_error("quebrou");
  }
};

TEST(GerarActionsTest, EveryClassIsAskedWithTheRunningModulesAndFailuresArePassedOver) {
  // A registry of its own keeps the counts below independent of what the process has registered.
  TnRegistroClasse registro;
  TnMetaClasseDe<TnDMFolha> folha("TnDMFolha");
  TnMetaClasseDe<TnDMQuebrado> quebrado("TnDMQuebrado");
  // A metaclass with a name and no class type behind it, which must add no action and cause no
  // failure.
  TnMetaClasse soNome("TnDMSoNome");
  registro.Registrar(folha);
  registro.Registrar(quebrado);
  registro.Registrar(soNome);

  TnActionList fiscal;
  // No action comes out of this call, so the null handler is never run.
  GerarActionsRegistradas(fiscal, nullptr, {kModuloFiscal}, registro);
  EXPECT_EQ(fiscal.Count(), 0u);

  std::string executada;
  TnActionList lista;
  GerarActionsRegistradas(lista, [&](TnAction& a) { executada = a.ClasseDM(); }, {kModuloFolha}, registro);
  // ASSERT rather than EXPECT, since the lines below index the first action.
  ASSERT_EQ(lista.Count(), 1u);
  EXPECT_EQ(lista[0].ClasseDM(), "TnDMFolha");
  EXPECT_EQ(lista[0].VerificaSelecao(), "CodigoEmpresa");
  // The handler receives the action itself, so it can read the class name that was filled in after
  // the class added it.
  EXPECT_TRUE(lista[0].Execute());
  EXPECT_EQ(executada, "TnDMFolha");
}

// A user's actions are made once: the classes', then every hook in the order
// registered; a failing hook does not take the others down.
TEST(MontarActionsTest, HooksRunOnceInOrderAndAFailureIsPassedOver) {
  // The hooks hold this vector by reference, so they must be removed before the test returns.
  std::vector<std::string> ordem;
  RegistrarAoMontarActions("tst-a", [&](TnActionList& lista, TnContextoHost& contexto) {
    // A hook may rely on TnContextoHost::Atual() being the context it is handed.
    EXPECT_EQ(&TnContextoHost::Atual(), &contexto);
    ordem.push_back("a");
    lista.Adicionar("actTstSequencia1").SetCategoria("120 Processos").SetCaption("Seq 1");
  });
  RegistrarAoMontarActions("tst-quebrado", [&](TnActionList&, TnContextoHost&) {
    ordem.push_back("quebrado");
    throw std::runtime_error("sem banco");
  });
  RegistrarAoMontarActions("tst-b", [&](TnActionList&, TnContextoHost&) { ordem.push_back("b"); });
  // Differs from the name above in case alone and still replaces it, so "b" is never recorded.
  RegistrarAoMontarActions("TST-B", [&](TnActionList&, TnContextoHost&) { ordem.push_back("b2"); });

  TnContextoHost contexto;
  TnActionList& lista = MontarActionsDoContexto(contexto);
  EXPECT_NE(lista.FindAction("actTstSequencia1"), nullptr);
  EXPECT_THAT(ordem, ElementsAre("a", "quebrado", "b2")) << "a name given again replaces its hook";
  // The second call returns the same list and runs no hook, which is why the count below stays at
  // 3.
  EXPECT_EQ(&MontarActionsDoContexto(contexto), &lista);
  EXPECT_EQ(ordem.size(), 3u) << "made once per context";

  // "tst-b" also removes the hook registered as "TST-B".
  for (const char* nome : {"tst-a", "tst-quebrado", "tst-b"}) DesregistrarAoMontarActions(nome);
  // A new context builds its own list, and with the hooks gone the sequence action is not in it.
  TnContextoHost outro;
  EXPECT_EQ(MontarActionsDoContexto(outro).FindAction("actTstSequencia1"), nullptr);
}

}  // namespace
}  // namespace nMenu_U_test
}  // namespace fw
