/*
 * Checks the executor with real requests to a loopback server: the text returned for each method,
 * the headers sent, which failures are tried again and how the address is encoded. Pedido prepares
 * the request and the server is given its answers before Exec runs. The environment then tells
 * what happened: the requests received, the pauses counted in place of sleeping, and the attempt
 * numbers logged.
 */
#include "nRuvApi_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvRestTeste_U.h"

namespace corvane {
namespace nRuvApi_U_test {

using namespace corvane::teste;
using fw::teste::TnRespostaTeste;
namespace {

TnApiRequest Pedido(const TnAmbienteRestTeste& a, TnApiMethod metodo, const std::string& corpo = {},
                    const std::string& token = {}) {
  TnApiRequest r;
  r.Init();
  r.Url = a.servidor.Endereco("/api/v1/recurso");
  r.Method = metodo;
  r.Params = corpo;
  r.Token = token;
  // The server's own certificate is given as the authority, since the client checks the
  // certificate on each connection. TempoLimite stays zero, so the client's own limit holds unless
  // a test sets one.
  r.Autoridades = a.servidor.CertificadoPEM();
  return r;
}

TEST(TnApi, SuccessfulRepliesComeBackTaggedOnlyForPostAndPutObjects) {
  struct Caso {
    const char* nome;
    TnApiMethod metodo;
    int status;
    std::string resposta;
    std::string esperado;
    const char* metodoHTTP;
  };
  // The cases cover each way a reply can leave AnexarStatusApi or bypass it. "{ }" holds only
  // blanks, so no comma is added; a list, plain text and an empty body come back unchanged; an
  // existing "status" stays and the new one follows it. GET is returned untagged and DELETE drops
  // its body. The value 7 matches no method and falls into the default branch, which posts.
  const std::vector<Caso> casos = {
      {"POST objeto", TnApiMethod::amPost, 200, "{\"sucesso\":true}", "{\"sucesso\":true,\"status\":200}", "POST"},
      {"POST objeto vazio", TnApiMethod::amPost, 201, "{ }", "{ \"status\":201}", "POST"},
      {"POST lista", TnApiMethod::amPost, 200, "[1,2]", "[1,2]", "POST"},
      {"POST texto", TnApiMethod::amPost, 200, "aceito", "aceito", "POST"},
      {"POST vazio", TnApiMethod::amPost, 200, "", "", "POST"},
      {"POST com status", TnApiMethod::amPost, 200, "{\"status\":\"x\"}", "{\"status\":\"x\",\"status\":200}",
       "POST"},
      {"PUT objeto", TnApiMethod::amPut, 200, "{\"a\":1}", "{\"a\":1,\"status\":200}", "PUT"},
      {"GET objeto", TnApiMethod::amGet, 200, "{\"a\":1}", "{\"a\":1}", "GET"},
      {"DELETE", TnApiMethod::amDelete, 200, "{\"apagado\":true}", "", "DELETE"},
      {"método 7", static_cast<TnApiMethod>(7), 200, "{}", "{\"status\":200}", "POST"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new environment per case keeps the request, pause and log counts to that case alone.
    TnAmbienteRestTeste a("tag");
    a.servidor.Enfileirar({c.status, c.resposta, "application/json"});
    EXPECT_EQ(TnApi::New()->Exec(Pedido(a, c.metodo, "{\"x\":1}")), c.esperado);
    const auto pedidos = a.servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].metodo, c.metodoHTTP);
    EXPECT_EQ(pedidos[0].caminho, "/api/v1/recurso");
    EXPECT_EQ(a.esperas, 0);
    EXPECT_TRUE(a.Tentativas().empty());
    // One side is made a std::string so that the text is compared and not two pointers.
    if (c.metodoHTTP == std::string("POST")) {
      EXPECT_EQ(pedidos[0].corpo, "{\"x\":1}");
      EXPECT_EQ(pedidos[0].cabecalhos.at("content-type"), kTipoConteudoPostApi);
    }
  }
}

TEST(TnApi, TheTokenAndTheHeadersGoAsAskedAndAreNeverLogged) {
  struct Caso {
    const char* nome;
    TnApiMethod metodo;
    std::string token;
  };
  for (const auto& c : std::vector<Caso>{{"PUT sem token", TnApiMethod::amPut, ""},
                                         {"PUT com token", TnApiMethod::amPut, "tk-secreto-1"},
                                         {"GET com token", TnApiMethod::amGet, "tk-secreto-2"},
                                         {"POST com token", TnApiMethod::amPost, "tk-secreto-3"}}) {
    SCOPED_TRACE(c.nome);
    TnAmbienteRestTeste a("token");
    // The 500 forces a second attempt, so the loop below also proves that the retry carries the
    // token and headers: the executor must not wipe its token before the last attempt.
    a.servidor.Enfileirar({500, "{\"mensagens\":[\"x\"]}", "application/json"});
    a.servidor.Enfileirar({200, "{}", "application/json"});
    TnApiRequest r = Pedido(a, c.metodo, "{}", c.token);
    r.AddHeader("x-api-key", "chave-de-acesso-1");
    r.AddHeader("X-Ordem", "segundo");
    TnApi::New()->Exec(r);
    const auto pedidos = a.servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    for (const auto& p : pedidos) {
      if (c.token.empty())
        EXPECT_EQ(p.cabecalhos.count("authorization"), 0u);
      else
        EXPECT_EQ(p.cabecalhos.at("authorization"), "Bearer " + c.token);
      // The server hands header names back in lower case, whatever case they were sent in.
      EXPECT_EQ(p.cabecalhos.at("x-api-key"), "chave-de-acesso-1");
      EXPECT_EQ(p.cabecalhos.at("x-ordem"), "segundo");
    }
    EXPECT_EQ(a.log.str().find("chave-de-acesso-1"), std::string::npos);
    if (!c.token.empty()) EXPECT_EQ(a.log.str().find(c.token), std::string::npos);
  }
}

// Two different names could not show the order, because the server keeps its headers keyed by
// name; the same name is therefore sent twice.
TEST(TnApi, HeadersArriveInTheRequestsOrder) {
  TnAmbienteRestTeste a("ordem");
  a.servidor.Enfileirar({200, "{}", "application/json"});
  TnApiRequest r = Pedido(a, TnApiMethod::amPost, "{}");
  r.AddHeader("X-Lista", "primeiro");
  r.AddHeader("X-Lista", "segundo");
  TnApi::New()->Exec(r);
  const auto pedidos = a.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  // The test server reads a repeated name in arrival order and keeps the last one read.
  EXPECT_EQ(pedidos[0].cabecalhos.at("x-lista"), "segundo");
}

TEST(TnApi, FailedAttemptsAreRetriedWithPausesAndEndInTheErrorBodyOrTheMessage) {
  struct Caso {
    const char* nome;
    int status;
    std::string corpo;
    const char* tipo;
    std::string esperado;      // empty: checked by esperadoContem
    std::string esperadoContem;
  };
  // A JSON object comes back as the error body with its status added. An HTML page is no object,
  // so the caller gets the failure's message, which names the code, and none of the page.
  const std::vector<Caso> casos = {
      {"500 com mensagens", 500, "{\"mensagens\":[\"x\"]}", "application/json",
       "{\"mensagens\":[\"x\"],\"status\":500}", ""},
      {"404 com página", 404, "<html><body>Não encontrado</body></html>", "text/html", "", "404"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnAmbienteRestTeste a("falha");
    // A standing answer, not a queued one, since the same failure has to meet all three attempts.
    a.servidor.Responder([&](const auto&) { return TnRespostaTeste{c.status, c.corpo, c.tipo}; });
    const std::string r = TnApi::New()->Exec(Pedido(a, TnApiMethod::amPost, "{}"));
    if (!c.esperado.empty()) {
      EXPECT_EQ(r, c.esperado);
    } else {
      EXPECT_NE(r.find(c.esperadoContem), std::string::npos) << r;
      EXPECT_EQ(r.find("<html>"), std::string::npos) << r;
    }
    EXPECT_EQ(a.servidor.Pedidos().size(), 3u);
    // Three pauses, not two: the executor also waits after the last failure.
    EXPECT_EQ(a.esperas, 3);
    EXPECT_EQ(a.ultimaEspera, std::chrono::milliseconds(1000));
    EXPECT_EQ(a.Tentativas(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NE(a.log.str().find(r), std::string::npos) << "the final result is logged";
  }
}

TEST(TnApi, AClosedPortIsTriedThreeTimesAndGivesTheConnectionsMessage) {
  TnAmbienteRestTeste a("fechada");
  int porta = 0;
  {
    // The inner server lives only for this block. Its port was free to bind and has no listener
    // once the block ends, so the connection is refused at once.
    fw::teste::TnServidorHTTPSTeste fechado(a.pasta + "/fechado");
    porta = fechado.Porta();
  }
  TnApiRequest r = Pedido(a, TnApiMethod::amPost, "{}");
  r.Url = "https://127.0.0.1:" + std::to_string(porta) + "/api/v1/x";
  const std::string resposta = TnApi::New()->Exec(r);
  // rfind with position 0 tests for a prefix, leaving the rest of the message free.
  EXPECT_EQ(resposta.rfind(fw::kMsgHTTPConexaoRecusada, 0), 0u) << resposta;
  EXPECT_EQ(a.esperas, 3);
  EXPECT_EQ(a.Tentativas(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(TnApi, AFailureAfterTheServiceTookTheRequestIsNotSentAgain) {
  struct Caso {
    const char* nome;
    TnRespostaTeste resposta;
    std::chrono::milliseconds limite;
  };
  TnRespostaTeste interrompida{200, "{\"sucesso\":", "application/json"};
  interrompida.corpoInterrompido = true;
  // The two cases reach the no-resend rule by different routes. In the first the status 200
  // arrives and the body breaks off. In the second the answer is held for 5 s against a limit of
  // 300 ms, so the POST is out but unanswered. Either way the service may already have acted on
  // it.
  const std::vector<Caso> casos = {
      {"falha depois de um 200", interrompida, std::chrono::milliseconds(0)},
      {"tempo esgotado depois do envio",
       TnRespostaTeste{200, "{}", "application/json", std::chrono::seconds(5)}, std::chrono::milliseconds(300)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnAmbienteRestTeste a("semreenvio");
    a.servidor.Responder([&](const auto&) { return c.resposta; });
    TnApiRequest r = Pedido(a, TnApiMethod::amPost, "{\"fila\":1}");
    r.TempoLimite = c.limite;
    const std::string resposta = TnApi::New()->Exec(r);
    EXPECT_FALSE(resposta.empty());
    EXPECT_EQ(a.servidor.Pedidos().size(), 1u);
    EXPECT_EQ(a.esperas, 0);
    // The only number logged is 3, because the executor moves its count straight to the maximum to
    // leave the loop.
    EXPECT_EQ(a.Tentativas(), (std::vector<std::string>{"3"}));
  }
}

TEST(TnApi, TheAddressIsPercentEncodedKeepingTheReservedCharacters) {
  // The space and the two UTF-8 bytes of "ç" are escaped, while the brackets, '?', '&' and '#'
  // stay.
  EXPECT_EQ(CodificarUrlApi("https://h:1/a b/ç?x=1&y=[2]#f"), "https://h:1/a%20b/%C3%A7?x=1&y=[2]#f");
  // "%41" is already an escape and is kept; "%zz" is not, so its '%' becomes "%25".
  EXPECT_EQ(CodificarUrlApi("https://h/%41%zz"), "https://h/%41%25zz");
  TnAmbienteRestTeste a("codifica");
  a.servidor.Enfileirar({200, "ok", "text/plain"});
  TnApiRequest r = Pedido(a, TnApiMethod::amGet);
  r.Url = a.servidor.Endereco("/api/v1/guia ç");
  EXPECT_EQ(TnApi::New()->Exec(r), "ok");
  ASSERT_EQ(a.servidor.Pedidos().size(), 1u);
  EXPECT_EQ(a.servidor.Pedidos()[0].caminho, "/api/v1/guia ç");  // the server decodes it
}

TEST(TnApi, ARequestWithoutHttpsIsAFailedAttemptNotAnError) {
  TnAmbienteRestTeste a("semhttps");
  TnApiRequest r;
  r.Init();
  r.Url = "http://127.0.0.1:1/x";
  r.Method = TnApiMethod::amPost;
  std::string resposta;
  EXPECT_NO_THROW(resposta = TnApi::New()->Exec(r));
  EXPECT_NE(resposta.find("https"), std::string::npos) << resposta;
  // This refusal is not singled out: it goes through the same three attempts and pauses as a lost
  // connection, and only its message reaches the caller.
  EXPECT_EQ(a.esperas, 3);
}

}  // namespace
}  // namespace nRuvApi_U_test
}  // namespace corvane
