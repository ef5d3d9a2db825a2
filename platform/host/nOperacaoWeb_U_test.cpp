#include "nOperacaoWeb_U.h"

#include "platform/framework/interface/nEscolhaArquivo_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"

#include "platform/framework/interface/nArquivosOferecidos_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"

namespace host {
namespace nOperacaoWeb_U_test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Long enough that an answer never arrives by chance before the operation
// reached its question; the waits end as soon as the state is reached.
TnConfiguracaoOperacoesWeb Configuracao(std::chrono::milliseconds limitePergunta = std::chrono::minutes(10)) {
  return {.esperaResposta = 10s, .limitePergunta = limitePergunta};
}

// Polls while the operation stays in `estado` (bounded by the test's own timeout).
json AguardarSair(TnOperacoesWeb& operacoes, fw::TnContextoHost& contexto, const std::string& id,
                  const char* estado) {
  for (;;) {
    json r = json::parse(operacoes.Consultar(contexto, id));
    if (r["state"] != estado) return r;
    std::this_thread::sleep_for(2ms);
  }
}

class OperacoesWebTest : public ::testing::Test {
 protected:
  json Submeter(TnOperacaoJSON op) { return json::parse(operacoes_.Submeter(contexto_, std::move(op))); }
  json Consultar(const std::string& id) { return json::parse(operacoes_.Consultar(contexto_, id)); }
  json Responder(const std::string& id, int indice) {
    return json::parse(operacoes_.Responder(contexto_, id, indice));
  }

  fw::TnContextoHost contexto_;
  TnOperacoesWeb operacoes_{Configuracao()};
};

TEST_F(OperacoesWebTest, ResultadosEErrosComoOModuloOsDa) {
  struct Caso {
    const char* nome;
    TnOperacaoJSON op;
    json esperado;
  };
  const std::vector<Caso> casos = {
      {"resultado", [] { return json{{"n", 1}}; }, {{"state", "done"}, {"result", {{"n", 1}}}}},
      {"erro de campo", []() -> json { throw fw::EnField("NOME", "O campo Nome é obrigatório"); },
       {{"state", "error"}, {"error", "O campo Nome é obrigatório"}, {"field", "NOME"}}},
      {"erros de vários campos",
       []() -> json {
         fw::LancarErrosCampos({{"NOME", "O campo Nome é obrigatório"}, {"SALARIO", "O campo Salário é obrigatório"}});
         return nullptr;
       },
       {{"state", "error"},
        {"error", "O campo Nome é obrigatório"},
        {"field", "NOME"},
        {"fields",
         {{{"field", "NOME"}, {"error", "O campo Nome é obrigatório"}},
          {{"field", "SALARIO"}, {"error", "O campo Salário é obrigatório"}}}}}},
      {"erro de parâmetro", []() -> json { throw fw::EnParam("pData", "Data inválida"); },
       {{"state", "error"}, {"error", "Data inválida"}, {"field", "pData"}}},
      {"cancelamento silencioso", []() -> json { fw::Abort(); }, {{"state", "cancelled"}}},
      {"cancelamento com mensagem", []() -> json { fw::CancelarOperacao("Cancelado pelo usuário"); },
       {{"state", "cancelled"}, {"error", "Cancelado pelo usuário"}}},
      {"recusa da api", []() -> json { throw EApiWeb(403, "Sem permissão: Cargos"); },
       {{"state", "error"}, {"error", "Sem permissão: Cargos"}, {"status", 403}}},
      {"outra exceção", []() -> json { throw std::runtime_error("Empresa não encontrada"); },
       {{"state", "error"}, {"error", "Empresa não encontrada"}}},
      {"exceção sem mensagem", []() -> json { throw 42; },
       {{"state", "error"}, {"error", "Erro inesperado na operação"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Submeter(c.op), c.esperado);
  }
}

TEST_F(OperacoesWebTest, MensagensMostradasVemComOResultado) {
  const json r = Submeter([] {
    fw::nShowMessage("Registro gravado");
    return json(true);
  });
  EXPECT_EQ(r["messages"], json::parse(R"([{"text":"Registro gravado","kind":"information"}])"));
}

TEST_F(OperacoesWebTest, PerguntaEsperaARespostaDoNavegador) {
  const json pergunta = Submeter([] {
    const int i = fw::nMessageDlg("Salário acima do teto. Confirma?", fw::TnTipoDialogo::Confirmacao);
    return json(i);
  });
  ASSERT_EQ(pergunta["state"], "question");
  EXPECT_EQ(pergunta["question"], json::parse(R"({"text":"Salário acima do teto. Confirma?",
      "kind":"confirmation","captions":["Sim","Não"],"default":0,"list":false})"));
  const std::string id = pergunta["operation"];
  EXPECT_EQ(Consultar(id)["state"], "question");  // still waiting
  EXPECT_EQ(Responder(id, 5)["status"], 400);      // not one of its captions
  EXPECT_EQ(Responder(id, 0), (json{{"state", "done"}, {"result", 0}}));
  EXPECT_EQ(Consultar(id)["status"], 404);  // forgotten once its answer was given
}

TEST_F(OperacoesWebTest, PerguntaDigitadaOfereceAFiguraEEsperaOTexto) {
  auto perguntar = [] {
    const std::optional<std::string> t = fw::nPerguntarTexto("Digite os caracteres", "PNG");
    return t ? json(*t) : json(nullptr);
  };
  const json pergunta = Submeter(perguntar);
  ASSERT_EQ(pergunta["state"], "question");
  EXPECT_EQ(pergunta["question"]["typed"], true);
  EXPECT_EQ(pergunta["question"]["captions"], json::parse(R"(["Ok","Cancelar"])"));
  const std::string imagem = pergunta["question"]["image"];
  fw::TnArquivoOferecido arquivo;
  ASSERT_TRUE(fw::ArquivosOferecidos(contexto_).Buscar(imagem.substr(imagem.rfind('/') + 1), arquivo));
  EXPECT_EQ(arquivo.conteudo, "PNG");
  EXPECT_EQ(arquivo.tipo, "image/png");
  const std::string id = pergunta["operation"];
  EXPECT_EQ(Responder(id, 0)["status"], 400);  // Ok without the text typed
  EXPECT_EQ(json::parse(operacoes_.Responder(contexto_, id, 0, "K7Q2")), (json{{"state", "done"}, {"result", "K7Q2"}}));
  const json cancelada = Submeter(perguntar);
  EXPECT_EQ(Responder(cancelada["operation"], 1), (json{{"state", "done"}, {"result", nullptr}}));
}

// A file choice: the browser is asked for a file of the filter and answers
// with its contents and its name; Cancelar chooses none.
TEST_F(OperacoesWebTest, EscolhaDeArquivoRecebeOArquivoEnviado) {
  auto escolher = [] {
    const auto arquivo = fw::nEscolherArquivo("Selecione o Arquivo XML.", "*.XML");
    return arquivo ? json{{"nome", arquivo->nome}, {"conteudo", arquivo->conteudo}} : json(nullptr);
  };
  const json pergunta = Submeter(escolher);
  ASSERT_EQ(pergunta["state"], "question");
  EXPECT_EQ(pergunta["question"]["text"], "Selecione o Arquivo XML.");
  EXPECT_EQ(pergunta["question"]["typed"], true);
  EXPECT_EQ(pergunta["question"]["file"], "*.XML");
  EXPECT_EQ(json::parse(operacoes_.Responder(contexto_, pergunta["operation"].get<std::string>(), 0, "<a/>", "S-1000.xml")),
            (json{{"state", "done"}, {"result", {{"nome", "S-1000.xml"}, {"conteudo", "<a/>"}}}}));
  const json cancelada = Submeter(escolher);
  EXPECT_EQ(Responder(cancelada["operation"], 1), (json{{"state", "done"}, {"result", nullptr}}));
  // A typed question after it is no file choice.
  const json digitada = Submeter([] { return json(fw::nPerguntarTexto("Digite").value_or("")); });
  EXPECT_FALSE(digitada["question"].contains("file"));
  EXPECT_EQ(json::parse(operacoes_.Responder(contexto_, digitada["operation"].get<std::string>(), 0, "x"))["result"], "x");
}

TEST_F(OperacoesWebTest, PerguntaSemRespostaNoPrazoEscolheOCancelamento) {
  TnOperacoesWeb operacoes(Configuracao(50ms));
  const json r = json::parse(operacoes.Submeter(contexto_, [] {
    return json(fw::nMessageDlg("Gravar?", fw::TnTipoDialogo::Confirmacao, {"Gravar", "Cancelar", "Ajuda"}));
  }));
  ASSERT_EQ(r["state"], "question");
  json fim = AguardarSair(operacoes, contexto_, r["operation"], "question");
  if (fim["state"] == "running") fim = AguardarSair(operacoes, contexto_, r["operation"], "running");
  EXPECT_EQ(fim["result"], 1);  // "Cancelar"
}

TEST(IndiceCancelamentoTest, NaoOuCancelarSenaoAUltima) {
  EXPECT_EQ(IndiceCancelamento({"Sim", "Não"}), 1);
  EXPECT_EQ(IndiceCancelamento({"Não", "Sim"}), 0);
  EXPECT_EQ(IndiceCancelamento({"Gravar", "CANCELAR", "Ajuda"}), 1);
  EXPECT_EQ(IndiceCancelamento({"Ok"}), 0);
  EXPECT_EQ(IndiceCancelamento({"Repetir", "Ignorar", "Abortar"}), 2);
}

TEST_F(OperacoesWebTest, ProgressoDaOperacaoEmCursoEPedidoDeCancelamento) {
  TnOperacoesWeb operacoes({.esperaResposta = 1ms, .limitePergunta = 10s});
  std::promise<void> publicou;
  const json r = json::parse(operacoes.Submeter(contexto_, [&] {
    fw::TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.ConfigurarProgressoTotal(3);
    progresso.IncProgressoTotal("Lendo cargos");
    publicou.set_value();
    while (!progresso.Cancelado()) std::this_thread::sleep_for(1ms);
    return json("parou");
  }));
  ASSERT_EQ(r["state"], "running");
  const std::string id = r["operation"];
  publicou.get_future().wait();
  const json c = json::parse(operacoes.Consultar(contexto_, id));
  EXPECT_EQ(c["state"], "running");
  EXPECT_EQ(c["progress"]["text"], "Lendo cargos");
  EXPECT_EQ(c["progress"]["total"], (json{{"total", 3}, {"position", 1}}));
  json fim = json::parse(operacoes.PedirCancelamento(contexto_, id));
  if (fim["state"] == "running") fim = AguardarSair(operacoes, contexto_, id, "running");
  EXPECT_EQ(fim["result"], "parou");
}

// One context's operations wait for each other; another context's do not.
TEST_F(OperacoesWebTest, UmContextoEmOrdemContextosEmParalelo) {
  fw::TnContextoHost outro;
  TnOperacoesWeb operacoes({.esperaResposta = 200ms, .limitePergunta = std::chrono::minutes(10)});
  std::vector<std::string> ordem;
  std::mutex mutexOrdem;
  auto anotar = [&](const char* s) {
    std::lock_guard trava(mutexOrdem);
    ordem.push_back(s);
  };
  json primeira = json::parse(operacoes.Submeter(contexto_, [&] {
    fw::nMessageDlg("Continua?", fw::TnTipoDialogo::Confirmacao);
    anotar("primeira");
    return json(1);
  }));
  if (primeira["state"] == "running") primeira = AguardarSair(operacoes, contexto_, primeira["operation"], "running");
  ASSERT_EQ(primeira["state"], "question");
  const json segunda = json::parse(operacoes.Submeter(contexto_, [&] {
    anotar("segunda");
    return json(2);
  }));
  EXPECT_EQ(segunda["state"], "running");  // queued behind the question
  json deOutro = json::parse(operacoes.Submeter(outro, [&] {
    anotar("outro");
    return json(3);
  }));
  if (deOutro["state"] == "running") deOutro = AguardarSair(operacoes, outro, deOutro["operation"], "running");
  EXPECT_EQ(deOutro["result"], 3);
  // Ids belong to their context.
  EXPECT_EQ(json::parse(operacoes.Responder(outro, primeira["operation"].get<std::string>(), 0))["status"], 404);
  EXPECT_EQ(json::parse(operacoes.Responder(contexto_, primeira["operation"].get<std::string>(), 0))["state"], "done");
  EXPECT_EQ(AguardarSair(operacoes, contexto_, segunda["operation"], "running")["result"], 2);
  EXPECT_EQ(ordem, (std::vector<std::string>{"outro", "primeira", "segunda"}));
}

TEST_F(OperacoesWebTest, EncerrarOContextoCancelaAPerguntaEAFila) {
  TnOperacoesWeb operacoes({.esperaResposta = 1ms});
  int resposta = -1;
  bool rodouSegunda = false;
  const json r = json::parse(operacoes.Submeter(contexto_, [&] {
    resposta = fw::nMessageDlg("Excluir?", fw::TnTipoDialogo::Confirmacao);
    return json(resposta);
  }));
  const std::string id = r["operation"];
  ASSERT_EQ(AguardarSair(operacoes, contexto_, id, "running")["state"], "question");
  EXPECT_EQ(json::parse(operacoes.Submeter(contexto_, [&] {
              rodouSegunda = true;
              return json(0);
            }))["state"],
            "running");
  operacoes.EncerrarContexto(contexto_);
  EXPECT_EQ(resposta, 1);  // "Não"
  EXPECT_FALSE(rodouSegunda);
  EXPECT_EQ(json::parse(operacoes.Consultar(contexto_, id))["status"], 404);
  EXPECT_EQ(fw::InterlocutorDe(contexto_), nullptr);  // the web interlocutor left with the worker
}

}  // namespace
}  // namespace nOperacaoWeb_U_test
}  // namespace host
