#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nApiDemoHostTeste_U.h"
#include "nInterlocutorTerminal_U.h"
#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosTransacaoAreaTrabalhoeSocial_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using json = nlohmann::json;

// The eSocial transaction work area from the command line on the demo: the
// default view with its buckets and cards, a card's search with its
// question, the panel's inputs typed as their kinds, and the service's
// pause and continue.
class ComandoAreaTrabalhoeSocialTest : public teste::TnHostRescisaoDemo {
 protected:
  static constexpr const char* kClasse = "TnRuvDMeSocialTransacaoAreaTrabalho";
  std::string Codigo(const std::string& condicao) {
    std::string codigo =
        Linha("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND " + condicao);
    if (!codigo.empty()) codigo.pop_back();
    return codigo;
  }
  int Acao(const std::string& acao, const std::string& linha, std::vector<std::string> extra = {}) {
    saida_.str("");
    erros_.str("");
    std::vector<std::string> args{"action", kClasse, acao, "CODIGOEMPRESA=1", "CODIGOESOCIALTRANSACAO=" + linha};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"--company", "1"});
    return Tavirel(args);
  }
};

TEST_F(ComandoAreaTrabalhoeSocialTest, VisaoPadraoCartoesEBusca) {
  ASSERT_EQ(Tavirel({"show", kClasse, "--company", "1"}), kSaidaSucesso) << erros_.str();
  const std::string visao = saida_.str();
  const std::string pendente = Codigo("EVENTO = 'S-1005' AND STATUS = 6");
  const std::string antiga = Codigo("ORIGEMTRANSACAO LIKE '%há dois meses'");
  ASSERT_FALSE(pendente.empty());
  ASSERT_FALSE(antiga.empty());
  EXPECT_THAT(visao, HasSubstr("[Pendentes] Pendentes: 1"));
  EXPECT_THAT(visao, HasSubstr("[Rejeitadas] Rejeitadas, Falha de Comunicação e Erro no Servidor: 3"));
  EXPECT_THAT(visao, HasSubstr("Entrada pStatus (Status): -2"));
  // The processed transaction of two months ago is out of the default view.
  const std::string rejeitada = Codigo("EVENTO = 'S-1005' AND STATUS = 3");
  ASSERT_EQ(Acao("Processada", rejeitada), kSaidaPerguntaSemResposta) << erros_.str();
  EXPECT_THAT(erros_.str(), HasSubstr("A consulta selecionada exibirá apenas os registros gerados nos últimos 30 dias."));
  ASSERT_EQ(Acao("Processada", rejeitada, {"--answer", "Sim"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Ação executada: Processadas"));

  // The panel's inputs are typed as their kinds.
  EXPECT_NE(Acao("BuscarDados", pendente, {"pDataInicial=31/02/2026"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe uma data (dd/mm/aaaa)"));
  EXPECT_NE(Acao("BuscarDados", pendente, {"pStatus=Nenhum"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe um dos valores: Selecione=-2, Todos=-1"));
}

// The demo's instance runs: "Pausar" pauses it and is then off; "Continuar"
// goes back.
TEST_F(ComandoAreaTrabalhoeSocialTest, PausarEContinuar) {
  const std::string linha = Codigo("EVENTO = 'S-1005' AND STATUS = 6");
  ASSERT_EQ(Acao("Pausar", linha), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("O serviço da Escrituração Digital foi parado, clique no botão Continuar"));
  EXPECT_EQ(Linha("SELECT STATUSSERVICOESCRITURACAO FROM INSTANCIASERVICOESOCIALREINF"), "2;");
  EXPECT_NE(Acao("Pausar", linha), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("Ação desabilitada: Pausar Envio do eSocial"));
  ASSERT_EQ(Acao("Continuar", linha), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(Linha("SELECT STATUSSERVICOESCRITURACAO FROM INSTANCIASERVICOESOCIALREINF"), "1;");
  EXPECT_THAT(saida_.str(), Not(HasSubstr("foi parado")));
}

// The web client opens it with its cards, its banner and its panel, each
// input described with its kind (the status as a value list, the dates and
// the competence as theirs, the hidden ones marked) and typed as it.
class TransacaoAreaTrabalhoeSocialWebTest : public teste::TnProcessoWebDemo {
 protected:
  static json Entrada(const json& entradas, const char* nome) {
    for (const json& e : entradas)
      if (e["name"] == nome) return e;
    ADD_FAILURE() << nome;
    return {};
  }
};

TEST_F(TransacaoAreaTrabalhoeSocialWebTest, AbreComCartoesEPainel) {
  const json aberto = Operar("module.open", {{"action", "actTnRuvDMeSocialTransacaoAreaTrabalho"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  const json& r = aberto["result"];
  instancia_ = r["instance"];
  const json& cartoes = r["form"]["widgets"]["cards"];
  ASSERT_EQ(cartoes.size(), 5u) << r["form"].dump();
  EXPECT_EQ(cartoes[1]["title"], "Pendentes");
  const json status = Entrada(r["inputs"], "pStatus");
  EXPECT_EQ(status["values"][0], (json{{"caption", "Selecione"}, {"value", "-2"}}));
  EXPECT_EQ(status["values"].size(), 7u);
  EXPECT_EQ(Entrada(r["inputs"], "pDataInicial")["type"], "date");
  EXPECT_EQ(Entrada(r["inputs"], "pCompetencia")["type"], "monthyear");
  EXPECT_EQ(Entrada(r["inputs"], "pCODIGOHORARIO")["hidden"], true);
  EXPECT_FALSE(Entrada(r["inputs"], "pEvento").contains("hidden"));

  const json data = Operar("module.setField", {{"name", "pDataInicial"}, {"text", "1/2/2026"}});
  ASSERT_EQ(data["state"], "done") << data.dump();
  EXPECT_THAT(data.dump(), HasSubstr("\"pDataInicial\":{\"enabled\":true,\"text\":\"01/02/2026\"}"));
  const json errada = Operar("module.setField", {{"name", "pDataInicial"}, {"text", "1/13/2026"}});
  EXPECT_EQ(errada["state"], "error") << errada.dump();
  EXPECT_EQ(errada["error"], "Informe uma data (dd/mm/aaaa)");
}

}  // namespace
}  // namespace nComandosTransacaoAreaTrabalhoeSocial_U_test
}  // namespace host
