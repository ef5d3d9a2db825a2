// The collective notice of the demo database driven page by page as the web
// client drives it (its worker grid typed in, its template typed on the
// data page, its run and its leaving question), and through `tavirel run`
// with rows added to the grid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host {
namespace nApiWizardGrade_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

constexpr const char* kNaoAlterar = "Não Alterar - A Data Está Correta";
constexpr const char* kPerguntaDescartar =
    "Esta ação irá descartar as alterações caso ainda não foram gravadas.\r\nEstá certo disso?";
constexpr const char* kAcao = "actTnRuvDPAvisoPrevioColetivo";

// Ana (1) and Bruno (2) have no notice; Carla (3) has the demo batch's.
class ApiWizardGradeTest : public teste::TnApiWebDemo {
 protected:
  void SetUp() override {
    TnApiWebDemo::SetUp();
    Operar("selection", {{"company", 1}, {"period", 1}, {"competFrom", "01/2026"}, {"competTo", "12/2026"}});
  }

  // The operation to its end: the payment date's question keeps the date,
  // any other is answered by `responder` (its caption) and noted.
  json Operar(const std::string& operacao, const json& corpo,
              const std::function<std::string(const json&)>& responder = nullptr) {
    json r = json::parse(api_->Executar(*contexto_, operacao, corpo.dump()));
    for (;;) {
      if (r["state"] == "running") {
        std::this_thread::sleep_for(5ms);
        r = json::parse(operacoes_->Consultar(*contexto_, r["operation"].get<std::string>()));
        continue;
      }
      if (r["state"] != "question") return r;
      const json& pergunta = r["question"];
      std::string resposta = kNaoAlterar;
      const auto& legendas = pergunta["captions"];
      if (std::find(legendas.begin(), legendas.end(), kNaoAlterar) == legendas.end()) {
        perguntas_.push_back(pergunta["text"].get<std::string>());
        resposta = responder ? responder(pergunta) : "";
      }
      const auto it = std::find(legendas.begin(), legendas.end(), resposta);
      if (it == legendas.end()) {
        ADD_FAILURE() << "pergunta sem resposta: " << pergunta.dump();
        return r;
      }
      r = json::parse(operacoes_->Responder(*contexto_, r["operation"].get<std::string>(),
                                            static_cast<int>(it - legendas.begin())));
    }
  }
  json Feito(const std::string& operacao, json corpo,
             const std::function<std::string(const json&)>& responder = nullptr) {
    corpo["instance"] = instancia_;
    const json r = Operar(operacao, corpo, responder);
    EXPECT_EQ(r["state"], "done") << r.dump();
    return r.value("result", json());
  }
  static std::vector<int> Contratos(const json& wizard) {
    std::vector<int> c;
    for (const json& linha : wizard["content"]["grid"]["rows"]) c.push_back(linha["values"]["CodigoFuncContr"].get<int>());
    return c;
  }
  // Opens the process and runs its panel: the wizard at its first page.
  json Iniciar(const std::string& contratos) {
    const json aberto = Operar("process.open", {{"action", kAcao}});
    EXPECT_EQ(aberto["state"], "done") << aberto.dump();
    instancia_ = aberto["result"]["instance"];
    return Feito("process.run", {{"params", {{"pCodigoFuncContr", contratos}}}})["wizard"];
  }

  std::string instancia_;
  std::vector<std::string> perguntas_;
};

TEST_F(ApiWizardGradeTest, FuncionarioDigitadoNaGradeEAvisoGravadoPaginaAPagina) {
  json w = Iniciar("1");
  ASSERT_EQ(w["caption"], "Funcionários");
  EXPECT_EQ(w["subtitle"], "Permitido Inserir(Down), Excluir(Ctrl+Del) Funcionários");
  EXPECT_EQ(w["content"]["kind"], "grid");
  EXPECT_FALSE(w["content"]["grid"]["insert"].is_null());
  EXPECT_TRUE(w["content"]["grid"]["delete"]);
  EXPECT_EQ(Contratos(w), std::vector<int>{1});

  // Carla is refused with her notice; Bruno comes in with his admission;
  // Ana again is set aside silently.
  const json recusa = Operar("process.wizardInsert",
                             {{"instance", instancia_}, {"values", {{{"field", "CodigoFuncContr"}, {"text", "3"}}}}});
  EXPECT_EQ(recusa["state"], "error") << recusa.dump();
  EXPECT_EQ(recusa["error"], "Funcionário possui Aviso Prévio Cadastrado");
  EXPECT_EQ(recusa["field"], "CodigoFuncContr");
  json r = Feito("process.wizardInsert", {{"values", {{"CodigoFuncContr", "2"}}}});
  EXPECT_TRUE(r["done"]);
  EXPECT_EQ(Contratos(r["wizard"]), (std::vector<int>{1, 2}));
  EXPECT_EQ(r["wizard"]["content"]["grid"]["rows"][1]["values"]["NomeFunc"], "Bruno Lima");
  r = Feito("process.wizardInsert", {{"values", {{"CodigoFuncContr", "1"}}}});
  EXPECT_FALSE(r["done"]);
  EXPECT_EQ(Contratos(r["wizard"]), (std::vector<int>{1, 2}));
  // The delete asks; "Não" keeps Bruno.
  r = Feito("process.wizardDelete", {{"row", 1}}, [](const json&) { return "Não"; });
  EXPECT_FALSE(r["done"]);
  EXPECT_THAT(perguntas_, ::testing::ElementsAre("Excluir registro"));
  EXPECT_EQ(Contratos(r["wizard"]), (std::vector<int>{1, 2}));

  // The data page: the template's form typed through the module API.
  w = Feito("process.wizardButton", {{"button", "next"}})["wizard"];
  ASSERT_EQ(w["content"]["kind"], "form") << w.dump();
  const std::string form = w["content"]["module"]["instance"];
  for (const auto& [campo, texto] : {std::pair{"AVISOPREVIO", "1"}, {"CODIGOCAUSA", "2"}, {"DATAAVPREVIO", "01/12/2026"}}) {
    // Changing the kind asks before the days are worked out again.
    const json digitado = Operar("module.setField", {{"instance", form}, {"name", campo}, {"text", texto}},
                                 [](const json&) { return "Sim"; });
    EXPECT_EQ(digitado["state"], "done") << campo << digitado.dump();
  }
  // Closing now asks before the typed notice is dropped; "Não" keeps it.
  perguntas_.clear();
  EXPECT_FALSE(Feito("process.closeQuery", json::object(), [](const json&) { return "Não"; })["close"]);
  EXPECT_THAT(perguntas_, ::testing::ElementsAre(kPerguntaDescartar));

  w = Feito("process.wizardButton", {{"button", "next"}})["wizard"];
  EXPECT_EQ(w["caption"], "Confirmação");
  w = Feito("process.wizardButton", {{"button", "next"}})["wizard"];
  ASSERT_EQ(w["content"]["kind"], "summary") << w.dump();
  const json& linhas = w["content"]["lines"];
  const auto sucesso = std::find_if(linhas.begin(), linhas.end(),
                                    [](const json& l) { return l["text"] == "Aviso Prévio Gerado com sucesso"; });
  ASSERT_NE(sucesso, linhas.end()) << linhas.dump();
  EXPECT_EQ((*sucesso)["color"], "green");
  EXPECT_TRUE((*sucesso)["bold"]);
  EXPECT_EQ(Linha("SELECT CODIGOFUNCCONTR, AVISOPREVIO, DATAAVPREVIO FROM FUNCAVISOPREVIO WHERE CODIGOFUNCCONTR IN "
                  "(1, 2) ORDER BY 1"),
            "1;1;01/12/2026;2;1;01/12/2026;");
  const std::string lote = Linha("SELECT MAX(LOTEAVPREVRESCCOLET) FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(Linha("SELECT ORIGEM, ESTADO FROM AVISOPREVRESCCOLET WHERE LOTEAVPREVRESCCOLET = " +
                  lote.substr(0, lote.size() - 1)),
            "0;0;");
  EXPECT_EQ(Linha("SELECT CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC WHERE LOTEAVPREVRESCCOLET = " +
                  lote.substr(0, lote.size() - 1) + " ORDER BY 1"),
            "1;2;");
  // Everything is written: the process closes without a question.
  perguntas_.clear();
  EXPECT_TRUE(Feito("process.closeQuery", json::object())["close"]);
  EXPECT_TRUE(perguntas_.empty());
}

// An edited batch is a list: the grid takes no rows.
TEST_F(ApiWizardGradeTest, LoteEditadoNaoAceitaLinhas) {
  const std::string lote = Linha("SELECT MIN(LOTEAVPREVRESCCOLET) FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1");
  const json aberto = Operar("process.open", {{"action", kAcao}});
  instancia_ = aberto["result"]["instance"];
  const json w = Feito("process.run", {{"params", {{"pLote", lote.substr(0, lote.size() - 1)}}}})["wizard"];
  ASSERT_EQ(w["content"]["kind"], "grid") << w.dump();
  EXPECT_TRUE(w["content"]["grid"]["insert"].is_null());
  EXPECT_FALSE(w["content"]["grid"]["delete"]);
  const json r = Operar("process.wizardInsert", {{"instance", instancia_}, {"values", {{"CodigoFuncContr", "1"}}}});
  EXPECT_EQ(r["status"], 409) << r.dump();
  EXPECT_EQ(Operar("process.wizardDelete", {{"instance", instancia_}, {"row", 0}})["status"], 409);
}

// The collective termination's FGTS page as the web client drives it: its
// "Conferido" comes at the bottom, cleared for a new batch; a balance typed
// into the grid is kept when the page is shown again only while "Conferido"
// is checked, and the run writes the balance the page holds.
TEST_F(ApiWizardGradeTest, ConferidoDaPaginaDoFGTSGuardaOSaldoDigitado) {
  const json aberto = Operar("process.open", {{"action", "actTnRuvDPRescisaoColetiva"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  instancia_ = aberto["result"]["instance"];
  json w = Feito("process.run", {{"params", {{"pTipo", "1"}, {"pTipoRescisao", "1"}, {"pLote", "1"}}}})["wizard"];
  ASSERT_EQ(w["caption"], "Funcionários") << w.dump();
  EXPECT_EQ(w["checks"], json::array());
  Feito("process.wizardButton", {{"button", "next"}});
  w = Feito("process.wizardButton", {{"button", "next"}})["wizard"];
  ASSERT_EQ(w["caption"], "Saldo FGTS") << w.dump();
  EXPECT_EQ(w["checks"], json::parse(R"([{"caption":"Conferido","checked":false,"color":"maroon","bold":true}])"));
  bool digitavel = false;
  for (const json& col : w["content"]["grid"]["columns"]) {
    EXPECT_EQ(col["readOnly"], col["field"] != "SaldoFGTS") << col.dump();
    digitavel = digitavel || col["input"] == "text";
  }
  EXPECT_TRUE(digitavel);
  const json calculado = w["content"]["grid"]["rows"][0]["values"]["SaldoFGTS"];
  const json digitado = Feito("process.wizardEditCell", {{"row", 0}, {"field", "SaldoFGTS"}, {"text", "555,55"}});
  ASSERT_TRUE(digitado["done"]) << digitado.dump();
  EXPECT_EQ(digitado["wizard"]["content"]["grid"]["rows"][0]["values"]["SaldoFGTS"], "555.55");

  struct Caso {
    bool conferido;
    json saldo;
  };
  for (const Caso& c : {Caso{true, "555.55"}, Caso{false, calculado}, Caso{true, calculado}}) {
    SCOPED_TRACE(c.conferido);
    w = Feito("process.wizardCheck", {{"check", "Conferido"}, {"checked", c.conferido}})["wizard"];
    EXPECT_EQ(w["checks"][0]["checked"], c.conferido);
    Feito("process.wizardButton", {{"button", "back"}});
    w = Feito("process.wizardButton", {{"button", "next"}})["wizard"];
    ASSERT_EQ(w["caption"], "Saldo FGTS") << w.dump();
    EXPECT_EQ(w["checks"][0]["checked"], c.conferido);
    EXPECT_EQ(w["content"]["grid"]["rows"][0]["values"]["SaldoFGTS"], c.saldo);
  }
  // Typed again and kept: the run writes it.
  Feito("process.wizardEditCell", {{"row", 0}, {"field", "SaldoFGTS"}, {"text", "555,55"}});
  for (const char* pagina : {"Funcionários", "Confirmação", "Execução"}) {
    w = Feito("process.wizardButton", {{"button", "next"}})["wizard"];
    ASSERT_EQ(w["caption"], pagina) << w.dump();
  }
  EXPECT_EQ(Linha("SELECT SALDOFGTS FROM RESCISAO WHERE CODIGOFUNCCONTR = 3"), "555.55;") << w.dump();
}

// The command line adds the grid's rows before the page's Next: a refused
// worker fails with his message and nothing is written. (The command loads
// the plug-ins itself.)
class LinhaDeComandoWizardGradeTest : public teste::TnHostRescisaoDemo {};

TEST_F(LinhaDeComandoWizardGradeTest, IncluiNaGradeAntesDoAvancar) {
  const std::vector<std::string> base = {"run", kAcao + 3, "--company", "1", "--compet-from", "01/2026",
                                         "--compet-to", "12/2026", "--param", "pCodigoFuncContr=1",
                                         "--set", "AVISOPREVIO=1", "--set", "CODIGOCAUSA=2",
                                         "--set", "DATAAVPREVIO=01/12/2026"};
  auto com = [&](std::vector<std::string> extras) {
    std::vector<std::string> a = base;
    a.insert(a.end(), extras.begin(), extras.end());
    // Changing the kind asks before the days are worked out again; the
    // payment date is kept, for the template and each worker.
    a.insert(a.end(), {"--answer", "Sim"});
    for (int i = 0; i < 8; ++i) a.insert(a.end(), {"--answer", kNaoAlterar});
    return a;
  };
  EXPECT_EQ(Tavirel(com({"--wizard-add", "Funcionários:CodigoFuncContr=3"})), kSaidaFalha) << saida_.str();
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("Funcionário possui Aviso Prévio Cadastrado"));
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM FUNCAVISOPREVIO WHERE CODIGOFUNCCONTR IN (1, 2)"), "0;");
  EXPECT_NE(Tavirel(com({"--wizard-delete", "Funcionários:x"})), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("--wizard-delete PÁGINA:LINHA"));

  ASSERT_EQ(Tavirel(com({"--wizard-add", "Funcionários:CodigoFuncContr=2", "--wizard-add",
                         "Funcionários:CodigoFuncContr=1"})),
            kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Funcionários: linha não incluída (já está na grade)"));
  EXPECT_THAT(saida_.str(), HasSubstr("Aviso Prévio Gerado com sucesso"));
  EXPECT_EQ(Linha("SELECT CODIGOFUNCCONTR FROM FUNCAVISOPREVIO WHERE CODIGOFUNCCONTR IN (1, 2) ORDER BY 1"), "1;2;");
}

}  // namespace
}  // namespace nApiWizardGrade_U_test
}  // namespace host
