#include "nAction_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace {

using ::testing::HasSubstr;

TEST(GetHashCompTest, FixedValuesOfFnv1aOverTheUpperCasedName) {
  struct Caso {
    const char* nome;
    uint32_t hash;
  };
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
  EXPECT_EQ(lista.FindAction("ACTTNA"), &lista[1]);
  EXPECT_EQ(lista.FindAction("actTnC"), nullptr);
  std::vector<std::string> nomes;
  for (TnAction& a : lista) nomes.push_back(a.Nome());
  EXPECT_EQ(nomes, (std::vector<std::string>{"actTnB", "actTnA"}));
  try {
    lista.Adicionar("acttnb");
    FAIL() << "two actions of one name";
  } catch (const EAction& e) {
    EXPECT_THAT(e.what(), HasSubstr("acttnb"));
  }
  EXPECT_EQ(lista.Count(), 2u);
}

TEST(ActionTest, ADetailBorrowsItsMasterRightByHash) {
  TnAction mestre("actTnRuvDMTabelaINSSPer");
  TnAction detalhe("actTnRuvDMTabelaINSSFaixa");
  EXPECT_EQ(detalhe.HashDireito(), GetHashComp("actTnRuvDMTabelaINSSFaixa"));
  detalhe.EmprestarDireitoDe("actTnRuvDMTabelaINSSPer");
  EXPECT_EQ(detalhe.HashDireito(), mestre.HashDireito());
  EXPECT_EQ(detalhe.HashDireitoEmprestado(), 3474315788u);
}

TEST(ActionTest, ExecuteRunsTheHandlerOnlyWhenEnabledAndAllowed) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  int execucoes = 0;
  TnAction action("actTnRuvDMRescisao");
  action.SetCaption("Rescisões").SetOnExecute([&](TnAction&) { ++execucoes; });

  EXPECT_TRUE(action.Execute());  // no rights check installed: allowed
  action.SetEnabled(false);
  EXPECT_FALSE(action.Execute());
  action.SetEnabled(true);

  VerificadorDireitos(contexto).podeExecutar = [](const TnAction& a) {
    return a.HashDireito() != GetHashComp("actTnRuvDMRescisao");
  };
  try {
    action.Execute();
    FAIL() << "ran without the right";
  } catch (const EAction& e) {
    EXPECT_THAT(e.what(), HasSubstr("Rescisões"));
  }
  action.SetControlaDireito(false);  // rights off: the check is not asked
  EXPECT_TRUE(action.Execute());
  EXPECT_EQ(execucoes, 2);
}

TEST(DireitoTest, EveryRightIsHeldUntilTheHostInstallsUsers) {
  EXPECT_EQ(PegarDireito("DireitoRuvCalcMov"), kDireitoConcedido);  // no context at all
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  EXPECT_EQ(PegarDireito("DireitoRuvCalcMov"), "56");
  VerificadorDireitos(contexto).pegarDireito = [](std::string_view nome) {
    return nome == "DireitoRuvProv" ? std::string(kDireitoConcedido) : std::string();
  };
  EXPECT_EQ(PegarDireito("DireitoRuvProv"), "56");
  EXPECT_EQ(PegarDireito("DireitoRuvCalcMov"), "");
}

TEST(ToolButtonTest, MakesTheActNameAndSwitchesDatasetActionsPassingOverMissingOnes) {
  TnActionList lista;
  TnAction& fechar = CriarToolButton(lista, "FecharUsandoESC", "Fechar", {.shortCut = "Esc", .oculto = true});
  EXPECT_EQ(lista.FindAction("actFecharUsandoESC"), &fechar);
  EXPECT_EQ(fechar.Hint(), "Fechar");
  EXPECT_FALSE(fechar.Visible());
  EXPECT_TRUE(fechar.SemMenu());

  lista.Adicionar("actDataSetInsert");
  lista.Adicionar("actDataSetDelete");
  HabilitaDesabilitaActions(lista, {TnDataSetAction::Delete, TnDataSetAction::Post}, false);
  EXPECT_FALSE(lista.FindAction("actDataSetDelete")->Enabled());
  EXPECT_TRUE(lista.FindAction("actDataSetInsert")->Enabled());
  HabilitaDesabilitaActions(lista, std::vector<std::string>{"ACTDATASETINSERT", "actNaoExiste"}, false);
  EXPECT_FALSE(lista.FindAction("actDataSetInsert")->Enabled());
}

}  // namespace
}  // namespace fw
