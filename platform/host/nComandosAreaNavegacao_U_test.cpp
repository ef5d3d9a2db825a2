#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nApiDemoHostTeste_U.h"
#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosAreaNavegacao_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using json = nlohmann::json;

// The older eSocial work area on the command line, on the demo: it opens on
// the scheduled list (the demo's S-1000 among its rows), counts on
// "Atualizar Totalizadores" (the rejected transaction, the batch statements'
// 12 and 14) and switches its company scope.
class AreaNavegacaoLinhaDeComandoTest : public teste::TnHostRescisaoDemo {
 protected:
  int Rodar(std::vector<std::string> extras) {
    std::vector<std::string> argumentos = {"run", "TnRuvDPAreaTrabalhoeSocial", "--company", "1"};
    argumentos.insert(argumentos.end(), extras.begin(), extras.end());
    saida_.str("");
    erros_.str("");
    return Tavirel(argumentos);
  }
};

TEST_F(AreaNavegacaoLinhaDeComandoTest, AbreContaEAlternaOEscopo) {
  ASSERT_EQ(Rodar({}), kSaidaSucesso) << erros_.str();
  const std::string aberta = saida_.str();
  EXPECT_THAT(aberta, HasSubstr("Esta área de trabalho será descontinuada em breve.\nUtilize a Nova Área de Trabalho do eSocial."));
  EXPECT_THAT(aberta, HasSubstr("  * Transações Agendadas - eSocial [TnRuvDMeSocialTransacao]\n"));
  EXPECT_THAT(aberta, HasSubstr("S-1000"));
  EXPECT_THAT(aberta, HasSubstr("    Agendadas [Ctrl+Alt+D]\n"));  // no count before it is asked
  EXPECT_THAT(aberta, HasSubstr("    Eventos SST [Shift+Ctrl+Alt+B] (desabilitado)\n"));
  ASSERT_EQ(Rodar({"--nav", "Atualizar Totalizadores"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("    Rejeitadas (1) [Ctrl+Alt+L]\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("    Em Comunicação (1) [Shift+Ctrl+Alt+F]\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("    Erro no Servidor (1) [Shift+Ctrl+Alt+P]\n"));
  ASSERT_EQ(Rodar({"--nav", "Todas as Empresas"}), kSaidaSucesso) << erros_.str();
  const std::string alternada = saida_.str();
  ASSERT_EQ(Rodar({"--nav", "Todas as Empresas", "--nav", "Todas as Empresas"}), kSaidaSucesso) << erros_.str();
  EXPECT_NE(alternada.find("&Todas as Empresas") == std::string::npos, saida_.str().find("&Todas as Empresas") == std::string::npos);
}

TEST_F(AreaNavegacaoLinhaDeComandoTest, AbasGraficosEErros) {
  ASSERT_EQ(Rodar({"--nav", "Rejeitadas", "--nav", "Gráficos"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("  * Gráficos [Grafico]\n    Gráfico: Transações Gerais\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("    Transações Rejeitadas - eSocial [TnRuvDMeSocialTransacaoRej]\n"));
  ASSERT_EQ(Rodar({"--nav", "Rejeitadas", "--close-tab", "TnRuvDMeSocialTransacao", "--xml"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), Not(HasSubstr("[TnRuvDMeSocialTransacao]\n")));
  EXPECT_THAT(saida_.str(), HasSubstr("Informações dos Campos para o XML - Evento S-1005"));
  EXPECT_EQ(Rodar({"--nav", "Nada"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A área de trabalho não tem o item Nada"));
  EXPECT_EQ(Rodar({"--nav", "Eventos SST"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A ação Eventos SST está desabilitada"));
}

// The structure screen prints both trees; picking EVENTOHISTORICO's
// DESCREVENTO lists S-1010.
TEST_F(AreaNavegacaoLinhaDeComandoTest, EstruturaESocial) {
  saida_.str("");
  ASSERT_EQ(Tavirel({"run", "TnRuvDPeSocialEstrutura", "--company", "1"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Árvore Tabelas:\n  Estrutura\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("(EVENTOHISTORICO)\n      Descrição (DESCREVENTO)\n"));
  saida_.str("");
  ASSERT_EQ(Tavirel({"run", "TnRuvDPeSocialEstrutura", "--company", "1", "--tree-pick",
                     "Tabelas:Estrutura\\EVENTOHISTORICO\\DESCREVENTO"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Árvore Eventos:\n  Tabela de Rubricas (S-1010)\n    Eventos históricos (EVENTOHISTORICO)\n"));
}

// The same through the web API: the navigation with the open tab's
// instance, an item run, a tab closed, the counts, the trees.
class AreaNavegacaoWebTest : public teste::TnProcessoWebDemo {
 protected:
  // An operation on another instance than the area's.
  json NaInstancia(const std::string& operacao, const json& instancia) {
    const std::string area = instancia_;
    instancia_.clear();
    json r = Operar(operacao, {{"instance", instancia}});
    instancia_ = area;
    return r;
  }
};

TEST_F(AreaNavegacaoWebTest, NavegacaoAbasEContagens) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoeSocial"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  EXPECT_EQ(aberto["messages"][0]["text"], "Esta área de trabalho será descontinuada em breve.\r\nUtilize a Nova Área de Trabalho do eSocial.");
  instancia_ = aberto["result"]["instance"];
  const json& nav = aberto["result"]["navigation"];
  EXPECT_EQ(nav["pages"], json({"Eventos", "Auditorias"}));
  EXPECT_EQ(nav["tab"], "TnRuvDMeSocialTransacao");
  json aba;
  for (const json& a : nav["tabs"])
    if (a["name"] == "TnRuvDMeSocialTransacao") aba = a;
  ASSERT_TRUE(aba["instance"].is_string()) << nav.dump();
  EXPECT_EQ(aba["origin"]["caption"], "Alterações no Sistema");
  EXPECT_EQ(aba["viewer"]["button"], "Visualizar XML");
  const json linhas = NaInstancia("module.rows", aba["instance"]);
  EXPECT_THAT(linhas.dump(), HasSubstr("S-1000"));
  const json contado = Operar("process.navItem", {{"item", "Atualizar Totalizadores"}});
  ASSERT_EQ(contado["state"], "done") << contado.dump();
  EXPECT_THAT(contado["result"]["navigation"]["groups"].dump(), HasSubstr("Rejeitadas (1)"));
  EXPECT_EQ(Operar("process.navItem", {{"item", "Nada"}})["status"], 400);
  EXPECT_EQ(Operar("process.navItem", {{"item", "Eventos SST"}})["status"], 409);
  const json fechada = Operar("process.navCloseTab", {{"tab", "TnRuvDMeSocialTransacao"}});
  EXPECT_THAT(fechada["result"]["navigation"]["tabs"].dump(), Not(HasSubstr("\"TnRuvDMeSocialTransacao\"")));
  // The closed tab's module is gone for the client too.
  EXPECT_EQ(NaInstancia("module.rows", aba["instance"])["status"], 404);
}

// The combined work area's tabs carry what their modules are: the eSocial
// area is drawn inside its tab through its own instance, the DCTFWeb screen
// is a process the client runs (and, with no browser here, is told so).
TEST_F(AreaNavegacaoWebTest, AreaCombinadaComAreasEProcessoNasAbas) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoeSocialEFDReinf"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  const std::string area = aberto["result"]["instance"];
  instancia_ = area;
  const json& nav = aberto["result"]["navigation"];
  EXPECT_EQ(nav["tab"], "cxTabeSocial");
  ASSERT_EQ(nav["tabs"].size(), 3u) << nav.dump();
  EXPECT_EQ(nav["tabs"][0]["caption"], "eSocial");
  EXPECT_EQ(nav["tabs"][0]["kind"], "area");
  EXPECT_EQ(nav["tabs"][1]["kind"], "none");
  const json interna = NaInstancia("process.navigation", nav["tabs"][0]["instance"]);
  EXPECT_THAT(interna.dump(), HasSubstr("TnRuvDMeSocialTransacao"));
  const json dctf = Operar("process.navTab", {{"tab", "DCTFWeb"}});
  ASSERT_EQ(dctf["state"], "done") << dctf.dump();
  const json& aba = dctf["result"]["navigation"]["tabs"][2];
  EXPECT_EQ(aba["kind"], "process");
  EXPECT_THAT(NaInstancia("process.run", aba["instance"]).dump(),
              HasSubstr("O navegador do portal não está disponível nesta instalação; nada foi enviado."));
}

// "Eventos Periódicos" of the initial load asks the client to open the
// competence's periodic run for the selected company; the run opens with its
// options and records the month from the web client, with its summary.
TEST_F(AreaNavegacaoWebTest, EventosPeriodicosAbreAGeracaoDaCompetencia) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoeSocial"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  instancia_ = aberto["result"]["instance"];
  const json item = Operar("process.navItem", {{"item", "Eventos Periódicos"}});
  ASSERT_EQ(item["state"], "done") << item.dump();
  const json pedido = item["result"]["openProcess"];
  ASSERT_EQ(pedido["action"], "actTnRuvDPeSocialGerarEventosIniciaisPeriodicos") << item.dump();
  EXPECT_TRUE(pedido["params"].contains("pCompet")) << pedido.dump();
  instancia_.clear();
  const json geracao = Operar("process.open", {{"action", pedido["action"]}});
  ASSERT_EQ(geracao["state"], "done") << geracao.dump();
  instancia_ = geracao["result"]["instance"];
  for (const char* alias : {"pCodigoEmpresa", "pCompet", "pFecharCompetencia", "pEventosIniciais", "pEscrituracao"})
    EXPECT_FALSE(Item(geracao["result"]["params"], alias).is_null()) << alias;
  const json rodado =
      Operar("process.run", {{"params", {{"pCodigoEmpresa", "1"}, {"pCompet", "03/2025"}, {"pEventosIniciais", "1"}}}});
  ASSERT_EQ(rodado["state"], "done") << rodado.dump();
  EXPECT_THAT(rodado.dump(), HasSubstr("Eventos periódicos da competência 03/2025"));
  EXPECT_THAT(rodado.dump(), HasSubstr("S-1020: "));
}

TEST_F(AreaNavegacaoWebTest, ArvoresDaEstrutura) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPeSocialEstrutura"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  instancia_ = aberto["result"]["instance"];
  EXPECT_EQ(aberto["result"]["trees"][0]["nodes"][0]["caption"], "Estrutura");
  const json escolhido =
      Operar("process.treePick", {{"tree", "Tabelas"}, {"path", {"Estrutura", "EVENTOHISTORICO", "DESCREVENTO"}}});
  ASSERT_EQ(escolhido["state"], "done") << escolhido.dump();
  EXPECT_EQ(escolhido["result"]["trees"][1]["nodes"][0]["name"], "S-1010");
  EXPECT_EQ(Operar("process.treePick", {{"tree", "Tabelas"}, {"path", {"NADA"}}})["status"], 400);
}

}  // namespace
}  // namespace nComandosAreaNavegacao_U_test
}  // namespace host
