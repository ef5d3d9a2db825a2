/*
 * Drives TnHTTP against a local HTTPS server that answers from a queue and records the requests it
 * received. A test queues an answer, makes the call, then compares both the reply and the server's
 * record of the request. The certificates are created once per process and shared through
 * Ambiente(), while the fixture gives every test its own server and client. Where the kind of
 * failure matters, ADD_FAILURE follows the call inside the try block, so a call that wrongly
 * succeeds is reported too.
 */
#include "nHTTP_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/values/nLog_U.h"

namespace nHTTP_U_test {

using namespace fw;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the PKCS#12 bytes unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string LerArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One client certificate and its server for the suite (openssl is slow enough to share).
struct TnAmbienteHTTP {
  // Root of the certificate and server directories and of the log file one test writes.
  std::string pasta;
  fw::teste::TnCertificadoTeste cliente;
  fw::teste::TnCertificadoTeste estranho;  // a certificate the server does not trust
};

// The local static is built by the first caller and reused by later ones. The process number in
// the directory name keeps test processes running at the same time out of each other's files.
const TnAmbienteHTTP& Ambiente() {
  static const TnAmbienteHTTP a = [] {
    TnAmbienteHTTP r;
    r.pasta = (fs::path(::testing::TempDir()) / ("http_" + std::to_string(::getpid()))).string();
    r.cliente = fw::teste::CriarCertificadoTeste(r.pasta + "/cliente", "s3nh@-cliente", "CLIENTE TESTE:12345678000199");
    r.estranho = fw::teste::CriarCertificadoTeste(r.pasta + "/estranho", "outra", "ESTRANHO:11222333000181");
    return r;
  }();
  return a;
}

// The server is given the client certificate's PEM and so demands a certificate it trusts; the
// client trusts the server's own certificate in turn. Tests that need a client lacking one of
// these build their own TnHTTP instead of using http_.
class HTTP : public ::testing::Test {
 protected:
  HTTP() : servidor_(Ambiente().pasta + "/servidor", Ambiente().cliente.pem) {
    http_.SetAutoridadesConfiaveis(servidor_.CertificadoPEM());
    http_.SetCertificadoCliente(LerArquivo(Ambiente().cliente.pfx), Ambiente().cliente.senha);
  }
  fw::teste::TnServidorHTTPSTeste servidor_;
  TnHTTP http_;
};

TEST_F(HTTP, PostCarriesBodyTypeHeadersAndTheClientCertificate) {
  servidor_.Enfileirar({201, "<resposta/>", "text/xml; charset=utf-8"});
  // The inner quotes belong to the value and must reach the server as they are.
  http_.AdicionarCabecalho("SOAPAction", "\"urn:acao\"");
  TnRespostaHTTP r = http_.Post(servidor_.Endereco("/servico"), "<pedido>á</pedido>", "text/xml; charset=utf-8");
  EXPECT_EQ(r.codigo, 201);
  EXPECT_EQ(r.corpo, "<resposta/>");
  EXPECT_EQ(r.tipoConteudo, "text/xml; charset=utf-8");
  auto pedidos = servidor_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].caminho, "/servico");
  // The accented letter takes more than one byte in UTF-8, so a length counted in characters would
  // cut the body and fail here.
  EXPECT_EQ(pedidos[0].corpo, "<pedido>á</pedido>");
  // Recorded header names are looked up in lower case, whatever case the client was given.
  EXPECT_EQ(pedidos[0].cabecalhos["content-type"], "text/xml; charset=utf-8");
  EXPECT_EQ(pedidos[0].cabecalhos["soapaction"], "\"urn:acao\"");
  EXPECT_NE(pedidos[0].sujeitoCliente.find("CN=CLIENTE TESTE:12345678000199"), std::string::npos);
}

// A 500 comes back as an ordinary reply with its body, with no exception. The two answers are
// served in the order they were queued.
TEST_F(HTTP, GetAndErrorStatusesAreAnswersNotFailures) {
  servidor_.Enfileirar({200, "{}", "application/json"});
  servidor_.Enfileirar({500, "falhou", "text/plain"});
  TnRespostaHTTP a = http_.Get(servidor_.Endereco("/consulta/1"));
  EXPECT_EQ(a.codigo, 200);
  EXPECT_EQ(a.corpo, "{}");
  TnRespostaHTTP b = http_.Get(servidor_.Endereco("/consulta/2"));
  EXPECT_EQ(b.codigo, 500);
  EXPECT_EQ(b.corpo, "falhou");
  EXPECT_EQ(servidor_.Pedidos().at(0).metodo, "GET");
}

TEST_F(HTTP, EveryMethodCarriesItsBodyTypeAndTheBearerTokenOfItsCallOnly) {
  struct Caso {
    const char* nome;
    std::function<TnRespostaHTTP(TnHTTP&, const std::string&)> chamar;
    const char* metodo;
    const char* corpo;
    const char* tipo;          // "" : no content type sent
    const char* autorizacao;   // "" : no Authorization header
  };
  // The test server does not read a GET's content: its length shows it came.
  const std::string corpoGet = "{\"ids\":[1]}";
  // The lambdas hide the differing signatures behind one call. The GET with content captures
  // corpoGet by reference, which is fine because both live until the test ends.
  const Caso casos[] = {
      {"PUT sem token", [](TnHTTP& h, const std::string& u) { return h.Put(u, "{\"a\":1}", "application/json"); },
       "PUT", "{\"a\":1}", "application/json", ""},
      {"PUT com token",
       [](TnHTTP& h, const std::string& u) { return h.Put(u, "{}", "application/json", "tk-put"); }, "PUT", "{}",
       "application/json", "Bearer tk-put"},
      {"DELETE", [](TnHTTP& h, const std::string& u) { return h.Delete(u, "tk-del"); }, "DELETE", "", "",
       "Bearer tk-del"},
      {"GET com corpo",
       [&](TnHTTP& h, const std::string& u) { return h.GetWithToken(u, "tk-get", corpoGet); }, "GET", "",
       "application/json", "Bearer tk-get"},
      {"GET sem corpo", [](TnHTTP& h, const std::string& u) { return h.GetWithToken(u, ""); }, "GET", "", "", ""},
      {"POST com token",
       [](TnHTTP& h, const std::string& u) {
         return h.PostWithToken(u, "x", "application/json; charset=utf-8", "tk-post");
       },
       "POST", "x", "application/json; charset=utf-8", "Bearer tk-post"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new server per case makes the recorded requests start at index 0. It is given no client
    // authority, so these clients need no certificate.
    fw::teste::TnServidorHTTPSTeste servidor(Ambiente().pasta + "/metodos");
    servidor.Enfileirar({200, "ok", "text/plain"});
    TnHTTP http;
    http.SetAutoridadesConfiaveis(servidor.CertificadoPEM());
    TnRespostaHTTP r = c.chamar(http, servidor.Endereco("/recurso"));
    EXPECT_EQ(r.codigo, 200);
    EXPECT_EQ(r.corpo, "ok");
    // The next call of the same client carries no token.
    servidor.Enfileirar({200, "ok", "text/plain"});
    // The same client object is used again on purpose: a token left behind in it would show up as
    // an authorization header on this second request.
    http.Get(servidor.Endereco("/depois"));
    auto pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].metodo, c.metodo);
    EXPECT_EQ(pedidos[0].corpo, c.corpo);
    // A missing header is compared as an empty text, which is how the table marks a call that must
    // send none.
    EXPECT_EQ(pedidos[0].cabecalhos.count("content-type") ? pedidos[0].cabecalhos["content-type"] : "", c.tipo);
    EXPECT_EQ(pedidos[0].cabecalhos.count("authorization") ? pedidos[0].cabecalhos["authorization"] : "",
              c.autorizacao);
    EXPECT_EQ(pedidos[1].cabecalhos.count("authorization"), 0u);
    if (std::string(c.nome) == "GET com corpo") {
      // The content {"ids":[1]} is 11 bytes long, so the header must read 11.
      EXPECT_EQ(pedidos[0].cabecalhos["content-length"], std::to_string(corpoGet.size()));
    }
  }
}

// Covers two moments of failure after the request has gone out: before any status arrives, where
// the code is 0, and after the status but before the body is complete, where it is 200.
TEST_F(HTTP, AFailureTellsWhetherTheRequestWentOutAndWhatStatusHadArrived) {
  // The answer is held back 5 seconds against a limit of 300 milliseconds, so the time runs out
  // with no status received.
  servidor_.Enfileirar({200, "tarde", "text/plain", std::chrono::seconds(5)});
  http_.SetTempoLimite(std::chrono::milliseconds(300));
  try {
    http_.Post(servidor_.Endereco("/lento"), "{}", "application/json");
    ADD_FAILURE() << "sem falha";
  } catch (const EnHTTP& e) {
    EXPECT_TRUE(e.PedidoEnviado());
    EXPECT_EQ(e.CodigoRecebido(), 0);
  }
  // The limit is raised so that the next failure comes from the interrupted body and not from the
  // clock.
  http_.SetTempoLimite(std::chrono::seconds(10));
  fw::teste::TnRespostaTeste interrompida{200, "{\"a\":", "application/json"};
  interrompida.corpoInterrompido = true;
  servidor_.Enfileirar(interrompida);
  try {
    http_.Post(servidor_.Endereco("/meio"), "{}", "application/json");
    ADD_FAILURE() << "sem falha";
  } catch (const EnHTTP& e) {
    EXPECT_TRUE(e.PedidoEnviado());
    EXPECT_EQ(e.CodigoRecebido(), 200);
  }
}

TEST_F(HTTP, ServerRefusesAClientWithoutATrustedCertificate) {
  struct Caso {
    const char* nome;
    std::string pfx;
    std::string senha;
  };
  const Caso casos[] = {
      {"sem certificado", "", ""},
      {"certificado estranho", LerArquivo(Ambiente().estranho.pfx), Ambiente().estranho.senha},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnHTTP http;
    http.SetAutoridadesConfiaveis(servidor_.CertificadoPEM());
    // The first case skips the setter altogether, so that client has no certificate to present.
    if (!c.pfx.empty()) http.SetCertificadoCliente(c.pfx, c.senha);
    try {
      http.Get(servidor_.Endereco("/"));
      ADD_FAILURE() << "sem falha";
    } catch (const EnHTTP& e) {
      // Under TLS 1.3 a client can finish its side of the handshake before the server rejects its
      // certificate, so the refusal may surface as a TLS error or as a later one. Only a refused
      // connection is ruled out.
      EXPECT_NE(e.Falha(), TnFalhaHTTP::ConexaoRecusada) << e.what();
    }
  }
  // Nothing recorded means both clients were turned away before an HTTP request was accepted.
  EXPECT_TRUE(servidor_.Pedidos().empty());
}

TEST_F(HTTP, ServerCertificateIsVerified) {
  TnHTTP http;  // the system's authorities do not know the test server
  http.SetCertificadoCliente(LerArquivo(Ambiente().cliente.pfx), Ambiente().cliente.senha);
  try {
    http.Get(servidor_.Endereco("/"));
    ADD_FAILURE() << "sem falha";
  } catch (const EnHTTP& e) {
    EXPECT_EQ(e.Falha(), TnFalhaHTTP::TLS) << e.what();
  }
  // The name is checked as well: the certificate names 127.0.0.1 and localhost, not another address.
  TnHTTP outroNome;
  outroNome.SetAutoridadesConfiaveis(servidor_.CertificadoPEM());
  outroNome.SetCertificadoCliente(LerArquivo(Ambiente().cliente.pfx), Ambiente().cliente.senha);
  EXPECT_THROW(outroNome.Get("https://127.0.0.2:" + std::to_string(servidor_.Porta()) + "/"), EnHTTP);
  EXPECT_TRUE(servidor_.Pedidos().empty());
}

TEST_F(HTTP, WrongCertificatePasswordFailsAndIsNeverLogged) {
  const fs::path log = fs::path(Ambiente().pasta) / "http.log";
  std::ostringstream console;
  const TnConfigLog antes = ConfigLogAtual();
  // Both outputs are set to Debug so that the most detailed messages are searched for the password
  // as well.
  ConfigurarLog({log, TnNivelLog::Debug, TnNivelLog::Debug, &console});
  TnHTTP http;
  http.SetAutoridadesConfiaveis(servidor_.CertificadoPEM());
  http.SetCertificadoCliente(LerArquivo(Ambiente().cliente.pfx), "senha-errada-secreta");
  std::string mensagem;
  try {
    http.Get(servidor_.Endereco("/"));
  } catch (const EnHTTP& e) {
    mensagem = e.what();
  }
  // The former configuration returns before the test ends because the current one points to
  // console, a local stream that is about to be destroyed.
  ConfigurarLog(antes);
  // The text is filled only in the catch block, so an empty one means the call did not fail.
  EXPECT_FALSE(mensagem.empty());
  EXPECT_EQ(mensagem.find("senha-errada-secreta"), std::string::npos);
  EXPECT_EQ(console.str().find("senha-errada-secreta"), std::string::npos);
  EXPECT_EQ(LerArquivo(log.string()).find("senha-errada-secreta"), std::string::npos);
  EXPECT_TRUE(servidor_.Pedidos().empty());
}

TEST_F(HTTP, TimeoutIsRecognisable) {
  servidor_.Enfileirar({200, "tarde", "text/plain", std::chrono::seconds(5)});
  http_.SetTempoLimite(std::chrono::milliseconds(300));
  try {
    http_.Get(servidor_.Endereco("/lento"));
    ADD_FAILURE() << "sem falha";
  } catch (const EnHTTP& e) {
    EXPECT_EQ(e.Falha(), TnFalhaHTTP::TempoEsgotado);
    // rfind with position 0 can match only at the very start, so this checks the prefix and lets
    // libcurl's text follow it.
    EXPECT_EQ(std::string(e.what()).rfind(kMsgHTTPTempoEsgotado, 0), 0u) << e.what();
  }
}

TEST(HTTPSemServidor, RefusedConnectionIsRecognisable) {
  int porta = 0;
  {
    // A server is started only to obtain a port number that was free a moment ago; leaving the
    // block closes it.
    fw::teste::TnServidorHTTPSTeste fechado(Ambiente().pasta + "/fechado");
    porta = fechado.Porta();
  }  // closed: nothing listens there now
  TnHTTP http;
  try {
    http.Get("https://127.0.0.1:" + std::to_string(porta) + "/");
    ADD_FAILURE() << "sem falha";
  } catch (const EnHTTP& e) {
    EXPECT_EQ(e.Falha(), TnFalhaHTTP::ConexaoRecusada);
    EXPECT_EQ(std::string(e.what()).rfind(kMsgHTTPConexaoRecusada, 0), 0u) << e.what();
    // The connection was never made, so no request can have gone out.
    EXPECT_FALSE(e.PedidoEnviado());
  }
}

// Bad input is rejected with std::invalid_argument, not EnHTTP, so no server is needed. A line
// break in a value would begin another header line, and a colon in a name would end the name
// early.
TEST(HTTPSemServidor, OnlyHttpsAndCleanHeadersAreAccepted) {
  TnHTTP http;
  EXPECT_THROW(http.Get("http://127.0.0.1:1/"), std::invalid_argument);
  EXPECT_THROW(http.Post("ftp://127.0.0.1/", "x", "text/plain"), std::invalid_argument);
  EXPECT_THROW(http.AdicionarCabecalho("X-Um", "a\r\nX-Injetado: b"), std::invalid_argument);
  EXPECT_THROW(http.AdicionarCabecalho("X:Dois", "a"), std::invalid_argument);
}

}  // namespace

}  // namespace nHTTP_U_test
