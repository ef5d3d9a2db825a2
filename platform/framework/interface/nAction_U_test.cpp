/*
 * Exercises the name hash, the action list, execution, rights and tool buttons. The tests about
 * rights make a host context current and then install callbacks in its verifier one at a time.
 * Since the verifier is consulted anew at each call, the same action answers differently as a test
 * goes on, and the order of the steps matters.
 */
#include "nAction_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace nAction_U_test {
namespace {

using ::testing::HasSubstr;

TEST(GetHashCompTest, FixedValuesOfFnv1aOverTheUpperCasedName) {
  struct Caso {
    const char* nome;
    uint32_t hash;
  };
  // The hashes are written out rather than computed, so a change in the function shows up even if
  // it still agrees with itself. The empty name leaves the offset basis untouched.
  const Caso casos[] = {
      {"", 2166136261u},
      {"A", 3289118412u},
      {"a", 3289118412u},
      {"actTnRuvDMTabelaINSSPer", 3474315788u},
      {"ACTTNRUVDMTABELAINSSPER", 3474315788u},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(GetHashComp(c.nome), c.hash);
  }
  EXPECT_NE(GetHashComp("actTnRuvDMTabelaINSS"), GetHashComp("actTnRuvDMTabelaINSSPer"));
}

TEST(ActionListTest, FindsByAnyCaseKeepsOrderAndRefusesDuplicates) {
  TnActionList lista;
  lista.Adicionar("actTnB");
  lista.Adicionar("actTnA");
  // Compares addresses: the lookup must return the very action the list owns, here the second one
  // added.
  EXPECT_EQ(lista.FindAction("ACTTNA"), &lista[1]);
  EXPECT_EQ(lista.FindAction("actTnC"), nullptr);
  std::vector<std::string> nomes;
  for (TnAction& a : lista) nomes.push_back(a.Nome());
  // Insertion order, not the order of the name index, which would put actTnA first.
  EXPECT_EQ(nomes, (std::vector<std::string>{"actTnB", "actTnA"}));
  try {
    lista.Adicionar("acttnb");
    FAIL() << "two actions of one name";
  } catch (const EAction& e) {
    // The message repeats the name as it was asked for, not the spelling already in the list.
    EXPECT_THAT(e.what(), HasSubstr("acttnb"));
  }
  EXPECT_EQ(lista.Count(), 2u);
}

TEST(ActionTest, ADetailBorrowsItsMasterRightByHash) {
  TnAction mestre("actTnRuvDMTabelaINSSPer");
  TnAction detalhe("actTnRuvDMTabelaINSSFaixa");
  EXPECT_EQ(detalhe.HashDireito(), GetHashComp("actTnRuvDMTabelaINSSFaixa"));
  // Only the name is hashed, so the master needs no list here; from now on the detail's own name
  // no longer counts for its right.
  detalhe.EmprestarDireitoDe("actTnRuvDMTabelaINSSPer");
  EXPECT_EQ(detalhe.HashDireito(), mestre.HashDireito());
  EXPECT_EQ(detalhe.HashDireitoEmprestado(), 3474315788u);
}

TEST(ActionTest, ExecuteRunsTheHandlerOnlyWhenEnabledAndAllowed) {
  TnContextoHost contexto;
  // Makes contexto the current one; the check installed further down is found only through it.
  TnEscopoContexto escopo(contexto);
  int execucoes = 0;
  TnAction action("actTnRuvDMRescisao");
  action.SetCaption("Rescisões").SetOnExecute([&](TnAction&) { ++execucoes; });

  EXPECT_TRUE(action.Execute());  // no rights check installed: allowed
  action.SetEnabled(false);
  EXPECT_FALSE(action.Execute());
  action.SetEnabled(true);

  // Refuses by hash, the way a right is looked up, and lets other actions through.
  VerificadorDireitos(contexto).podeExecutar = [](const TnAction& a) {
    return a.HashDireito() != GetHashComp("actTnRuvDMRescisao");
  };
  try {
    action.Execute();
    FAIL() << "ran without the right";
  } catch (const EAction& e) {
    // The refusal names the caption when there is one, and the action's name otherwise.
    EXPECT_THAT(e.what(), HasSubstr("Rescisões"));
  }
  action.SetControlaDireito(false);  // rights off: the check is not asked
  EXPECT_TRUE(action.Execute());
  // Two runs: the first call and the one with rights control off. The disabled and the refused
  // call never reached the handler.
  EXPECT_EQ(execucoes, 2);
}

TEST(DireitoTest, EveryRightIsHeldUntilTheHostInstallsUsers) {
  EXPECT_EQ(PegarDireito("DireitoRuvCalcMov"), kDireitoConcedido);  // no context at all
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  EXPECT_EQ(PegarDireito("DireitoRuvCalcMov"), "56");
  // From here the callback decides: one right is held, and the one that was granted a moment ago
  // is not.
  VerificadorDireitos(contexto).pegarDireito = [](std::string_view nome) {
    return nome == "DireitoRuvProv" ? std::string(kDireitoConcedido) : std::string();
  };
  EXPECT_EQ(PegarDireito("DireitoRuvProv"), "56");
  EXPECT_EQ(PegarDireito("DireitoRuvCalcMov"), "");
}

// One meaning of a grant's value: the sum of its permissions, reading among them.
TEST(DireitoTest, AGrantsValueHoldsItsPermissionsAndAnyOtherValueNothing) {
  // A value counts only if it matches a grant exactly. "16" has the writing bit but lacks reading,
  // and "56 " would parse as 56, yet both hold nothing.
  const struct {
    const char* valor;
    bool ler, gravar, excluir;
  } casos[] = {{"8", true, false, false},  {"24", true, true, false}, {"40", true, false, true},
               {"56", true, true, true},   {"0", false, false, false}, {"16", false, false, false},
               {"1", false, false, false}, {"", false, false, false}, {"56 ", false, false, false},
               {"x", false, false, false}, {"-56", false, false, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(ValorDireitoPermite(c.valor, TnPermissao::Ler), c.ler) << c.valor;
    EXPECT_EQ(ValorDireitoPermite(c.valor, TnPermissao::Gravar), c.gravar) << c.valor;
    EXPECT_EQ(ValorDireitoPermite(c.valor, TnPermissao::Excluir), c.excluir) << c.valor;
  }
  EXPECT_TRUE(ValorDireitoPermite(kDireitoConcedido, TnPermissao::Excluir));
}

TEST(DireitoTest, WritingAndDeletingAskTheirOwnCheckAfterTheRightToOpen) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnAction cargo("actTnCargo");
  TnAction consulta("actTnConsultaCargo");
  consulta.SetControlaDireito(false);
  EXPECT_TRUE(PodeExecutar(cargo, TnPermissao::Excluir));  // nothing installed
  bool abre = true;
  // Captures abre by reference, so setting it to false at the end changes the answer without
  // installing a new callback.
  VerificadorDireitos(contexto).podeExecutar = [&](const TnAction&) { return abre; };
  EXPECT_TRUE(PodeExecutar(cargo, TnPermissao::Gravar));  // no write check: as opening
  // Grants writing alone, yet the Ler check below still passes: reading needs no more than
  // podeExecutar.
  VerificadorDireitos(contexto).permite = [](const TnAction&, TnPermissao p) { return p == TnPermissao::Gravar; };
  EXPECT_TRUE(PodeExecutar(cargo, TnPermissao::Ler));
  EXPECT_TRUE(PodeExecutar(cargo, TnPermissao::Gravar));
  EXPECT_FALSE(PodeExecutar(cargo, TnPermissao::Excluir));
  // Neither callback is asked for an action without rights control, so even deleting is allowed.
  EXPECT_TRUE(PodeExecutar(consulta, TnPermissao::Excluir));  // no rights control
  abre = false;
  // permite would still grant writing, but the refusal to open is decided first.
  EXPECT_FALSE(PodeExecutar(cargo, TnPermissao::Gravar));
}

TEST(ToolButtonTest, MakesTheActNameAndSwitchesDatasetActionsPassingOverMissingOnes) {
  TnActionList lista;
  // No hint is given, so the caption serves as one.
  TnAction& fechar = CriarToolButton(lista, "FecharUsandoESC", "Fechar", {.shortCut = "Esc", .oculto = true});
  EXPECT_EQ(lista.FindAction("actFecharUsandoESC"), &fechar);
  EXPECT_EQ(fechar.Hint(), "Fechar");
  EXPECT_FALSE(fechar.Visible());
  EXPECT_TRUE(fechar.SemMenu());

  lista.Adicionar("actDataSetInsert");
  lista.Adicionar("actDataSetDelete");
  // The enum values select the overload that translates them to action names. No actDataSetPost
  // was added, so Post is passed over and Delete is still switched off.
  HabilitaDesabilitaActions(lista, {TnDataSetAction::Delete, TnDataSetAction::Post}, false);
  EXPECT_FALSE(lista.FindAction("actDataSetDelete")->Enabled());
  EXPECT_TRUE(lista.FindAction("actDataSetInsert")->Enabled());
  // The spelled-out vector type selects the overload by name, which also matches in any case.
  HabilitaDesabilitaActions(lista, std::vector<std::string>{"ACTDATASETINSERT", "actNaoExiste"}, false);
  EXPECT_FALSE(lista.FindAction("actDataSetInsert")->Enabled());
}

// Each form-button kind is one dataset action, the one a person meets on
// the screen and at the command line.
TEST(ToolButtonTest, EachFormButtonKindIsOneDatasetAction) {
  const std::pair<TnActBtnForm, const char*> casos[] = {{TnActBtnForm::Incluir, "actDataSetInsert"},
                                                        {TnActBtnForm::Excluir, "actDataSetDelete"},
                                                        {TnActBtnForm::Gravar, "actDataSetPost"},
                                                        {TnActBtnForm::Alterar, "actDataSetEdit"}};
  for (const auto& [botao, nome] : casos) EXPECT_STREQ(NomeDataSetAction(AcaoDoBotaoForm(botao)), nome);
  // No enumerator has the value 9; the conversion throws instead of falling back to some action.
  EXPECT_THROW(AcaoDoBotaoForm(static_cast<TnActBtnForm>(9)), EAction);
}

}  // namespace
}  // namespace nAction_U_test
}  // namespace fw
