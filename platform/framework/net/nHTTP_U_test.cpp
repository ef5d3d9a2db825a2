#include "nHTTP_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/values/nLog_U.h"

namespace nHTTP_U_test {

using namespace fw;
namespace fs = std::filesystem;

namespace {

std::string LerArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One client certificate and its server for the suite (openssl is slow enough to share).
struct TnAmbienteHTTP {
  std::string pasta;
  fw::teste::TnCertificadoTeste cliente;
  fw::teste::TnCertificadoTeste estranho;  // a certificate the server does not trust
};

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
  http_.AdicionarCabecalho("SOAPAction", "\"urn:acao\"");
  TnRespostaHTTP r = http_.Post(servidor_.Endereco("/servico"), "<pedido>á</pedido>", "text/xml; charset=utf-8");
  EXPECT_EQ(r.codigo, 201);
  EXPECT_EQ(r.corpo, "<resposta/>");
  EXPECT_EQ(r.tipoConteudo, "text/xml; charset=utf-8");
  auto pedidos = servidor_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].caminho, "/servico");
  EXPECT_EQ(pedidos[0].corpo, "<pedido>á</pedido>");
  EXPECT_EQ(pedidos[0].cabecalhos["content-type"], "text/xml; charset=utf-8");
  EXPECT_EQ(pedidos[0].cabecalhos["soapaction"], "\"urn:acao\"");
  EXPECT_NE(pedidos[0].sujeitoCliente.find("CN=CLIENTE TESTE:12345678000199"), std::string::npos);
}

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
    if (!c.pfx.empty()) http.SetCertificadoCliente(c.pfx, c.senha);
    try {
      http.Get(servidor_.Endereco("/"));
      ADD_FAILURE() << "sem falha";
    } catch (const EnHTTP& e) {
      EXPECT_NE(e.Falha(), TnFalhaHTTP::ConexaoRecusada) << e.what();
    }
  }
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
  ConfigurarLog(antes);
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
    EXPECT_EQ(std::string(e.what()).rfind(kMsgHTTPTempoEsgotado, 0), 0u) << e.what();
  }
}

TEST(HTTPSemServidor, RefusedConnectionIsRecognisable) {
  int porta = 0;
  {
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
  }
}

TEST(HTTPSemServidor, OnlyHttpsAndCleanHeadersAreAccepted) {
  TnHTTP http;
  EXPECT_THROW(http.Get("http://127.0.0.1:1/"), std::invalid_argument);
  EXPECT_THROW(http.Post("ftp://127.0.0.1/", "x", "text/plain"), std::invalid_argument);
  EXPECT_THROW(http.AdicionarCabecalho("X-Um", "a\r\nX-Injetado: b"), std::invalid_argument);
  EXPECT_THROW(http.AdicionarCabecalho("X:Dois", "a"), std::invalid_argument);
}

}  // namespace

}  // namespace nHTTP_U_test
