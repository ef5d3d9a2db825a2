#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nApiDemoHostTeste_U.h"
#include "nRescisaoDemoHostTeste_U.h"
#include "platform/framework/interface/nAction_U.h"

namespace host {
namespace nComandosAreaTrabalhoeSocial_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using json = nlohmann::json;

// The eSocial work area opens on both faces with its header, which names
// the transaction work area its detail panel shows.
class AreaTrabalhoeSocialLinhaDeComandoTest : public teste::TnHostRescisaoDemo {};

TEST_F(AreaTrabalhoeSocialLinhaDeComandoTest, AbreComOCabecalho) {
  ASSERT_EQ(Tavirel({"run", "TnRuvDPAreaTrabalhoeSocialWidget", "--company", "1", "--compet-from", "03/2025",
                     "--compet-to", "03/2025"}), kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("[eSocial] eSocial: TnRuvDMeSocialTransacaoAreaTrabalho\n")) << saida_.str();
}

// The area's menu on the command line: the tree after the run, and an
// entry picked by its path, answered with what the face would open.
class MenuAreaTrabalhoeSocialLinhaDeComandoTest : public teste::TnHostRescisaoDemo {
 protected:
  int Rodar(std::vector<std::string> extras) {
    std::vector<std::string> argumentos = {"run", "TnRuvDPAreaTrabalhoeSocialWidget", "--company", "1",
                                           "--compet-from", "03/2025", "--compet-to", "03/2025"};
    argumentos.insert(argumentos.end(), extras.begin(), extras.end());
    return Tavirel(argumentos);
  }
};

TEST_F(MenuAreaTrabalhoeSocialLinhaDeComandoTest, MostraOMenuComSeusGrupos) {
  ASSERT_EQ(Rodar({}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Menu:\nEventos -> TnRuvDPeSocialGerarEventosCargaInicial\nDemonstrativos\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("Configurações\n  Configurações Iniciais (Opção eSocial) -> TnRuvDMeSocialCFG\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("  Portabilidade - Transferência de Escritório\n"
                                      "    Cadastro individual IdeDmDev S-1210 sistema anterior -> "));
}

TEST_F(MenuAreaTrabalhoeSocialLinhaDeComandoTest, EntradaEscolhidaMostraOQueAbre) {
  struct Caso {
    std::string entrada;
    int codigo;
    std::string texto;  // in the output or the errors
  };
  for (const Caso& c : std::vector<Caso>{
           {"Configurações\\Processos Judiciais/Administrativos\\Vincular Eventos/Verbas com processos", kSaidaSucesso,
            "Cadastro: Evento em Processo\n  tavirel show TnRuvDMEventoProcesso\n"},
           {"configurações\\processos judiciais/administrativos\\vincular eventos/verbas com processos", kSaidaSucesso,
            "tavirel show TnRuvDMEventoProcesso\n"},
           {"Facilitadores\\Gerar Fechamentos - Períodos Sem Movimento", kSaidaSucesso,
            "Processo: Fechar Periódicos Sem Movimento\n  tavirel run TnruvDPFecharPeriodicoSemMovimento\n"},
           {"Facilitadores\\Gerar Eventos Periódicos da Competência", kSaidaSucesso,
            "Processo: Gerar Eventos Periódicos da Competência\n  tavirel run "
            "TnRuvDPeSocialGerarEventosIniciaisPeriodicos\n"},
           {"Demonstrativos\\Comparativo Impostos - Tavirel X eSocial", kSaidaFalha,
            "Classe não registrada: nRuvRRRelatorioComparativoImpostosESocial\n"},
           {"Configurações", kSaidaArgumentos, "O menu não tem a entrada Configurações"},
           {"Configurações\\Nada", kSaidaArgumentos, "O menu não tem a entrada Configurações\\Nada"},
       }) {
    SCOPED_TRACE(c.entrada);
    saida_.str("");
    erros_.str("");
    EXPECT_EQ(Rodar({"--menu", c.entrada}), c.codigo) << erros_.str();
    EXPECT_THAT(saida_.str() + erros_.str(), HasSubstr(c.texto));
  }
}

// The entry's class is checked with its own right: a person who may open
// the area but not the registration is refused it.
TEST_F(MenuAreaTrabalhoeSocialLinhaDeComandoTest, DireitoDaClasseDaEntradaVerificado) {
  Sql("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, ADMINISTRADOR, DESATIVADO) VALUES (801, 'bia', '0', '0')");
  ASSERT_EQ(Tavirel({"user", "grant", "bia", "actTnRuvDPAreaTrabalhoeSocialWidget"}), kSaidaSucesso) << erros_.str();
  saida_.str("");
  EXPECT_EQ(Rodar({"--user", "bia", "--menu", "Configurações\\Processos Judiciais/Administrativos\\Vincular Eventos/Verbas com processos"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Sem permissão: Evento em Processo"));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("tavirel show")));
}

class AreaTrabalhoeSocialWebTest : public teste::TnProcessoWebDemo {};

// The opened area lists its menu; a pick answers what the client opens, the
// class's right checked by the server.
TEST_F(AreaTrabalhoeSocialWebTest, MenuListadoEEntradaAberta) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoeSocialWidget"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  const json& menu = aberto["result"]["menu"];
  ASSERT_TRUE(menu.is_array()) << aberto.dump();
  EXPECT_EQ(menu[0], json({{"caption", "Eventos"}, {"class", "TnRuvDPeSocialGerarEventosCargaInicial"}}));
  json configuracoes;
  for (const json& g : menu)
    if (g["caption"] == "Configurações") configuracoes = g;
  ASSERT_TRUE(configuracoes["children"].is_array()) << menu.dump();
  EXPECT_EQ(configuracoes["children"][0],
            json({{"caption", "Configurações Iniciais (Opção eSocial)"}, {"class", "TnRuvDMeSocialCFG"}}));

  instancia_ = aberto["result"]["instance"];
  const json cadastro = Operar("process.menuItem", {{"path", {"Configurações", "Processos Judiciais/Administrativos", "Vincular Eventos/Verbas com processos"}}});
  ASSERT_EQ(cadastro["state"], "done") << cadastro.dump();
  EXPECT_EQ(cadastro["result"]["openRegistry"]["action"], "actTnRuvDMEventoProcesso");
  EXPECT_EQ(cadastro["result"]["openRegistry"]["caption"], "Evento em Processo");
  EXPECT_TRUE(cadastro["result"]["openProcess"].is_null());

  const json processo = Operar("process.menuItem", {{"path", {"Facilitadores", "Gerar Fechamentos - Períodos Sem Movimento"}}});
  ASSERT_EQ(processo["state"], "done") << processo.dump();
  EXPECT_EQ(processo["result"]["openProcess"]["action"], "actTnruvDPFecharPeriodicoSemMovimento");

  const json ausente = Operar("process.menuItem", {{"path", {"Demonstrativos", "Comparativo Impostos - Tavirel X eSocial"}}});
  EXPECT_EQ(ausente["status"], 404) << ausente.dump();
  EXPECT_EQ(ausente["error"], "Classe não registrada: nRuvRRRelatorioComparativoImpostosESocial");

  const json grupo = Operar("process.menuItem", {{"path", {"Configurações"}}});
  EXPECT_EQ(grupo["status"], 400) << grupo.dump();

  operacoes_->Submeter(*contexto_, [this] {
    fw::VerificadorDireitos(*contexto_).podeExecutar = [](const fw::TnAction& a) { return a.Nome() != "actTnRuvDMEventoProcesso"; };
    return json();
  });
  const json recusado = Operar("process.menuItem", {{"path", {"Configurações", "Processos Judiciais/Administrativos", "Vincular Eventos/Verbas com processos"}}});
  EXPECT_EQ(recusado["status"], 403) << recusado.dump();
  EXPECT_EQ(recusado["error"], "Sem permissão: Evento em Processo");
}

TEST_F(AreaTrabalhoeSocialWebTest, AbreComOCabecalho) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPAreaTrabalhoeSocialWidget"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  EXPECT_EQ(aberto["result"]["caption"], "Áreas de Trabalho - Nova");
  const json& cartoes = aberto["result"]["widgets"]["cards"];
  ASSERT_EQ(cartoes.size(), 1u) << aberto.dump();
  EXPECT_EQ(cartoes[0]["title"], "eSocial");
  EXPECT_EQ(cartoes[0]["value"], "TnRuvDMeSocialTransacaoAreaTrabalho");
}

}  // namespace
}  // namespace nComandosAreaTrabalhoeSocial_U_test
}  // namespace host
