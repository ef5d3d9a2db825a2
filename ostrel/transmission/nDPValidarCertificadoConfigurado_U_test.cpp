// The certificate check on a company whose certificate is recorded by the
// tests, the eSocial services and the certificate service played by the
// loopback server: every line word for word, and the edge cases (serial
// "Nenhum", expired yesterday, the file present or fetched, a service
// without "arquivo", a page without "Teste", a refused connection).
#include "nDPValidarCertificadoConfigurado_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/bookkeeping/nApiCertificado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nValidacaoCertificado_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/bookkeeping/testsupport/nEscritoresTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nDPValidarCertificadoConfigurado_U_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEncontrado = "[ok] Certificado digital encontrado nas configurações de Outorga/eSocial.\n";
constexpr const char* kVencimentoOk = "[ok] Vencimento do certificado digital validado com sucesso.\n";
constexpr const char* kAssinado = "[ok] A assinatura de um arquivo com o certificado digital foi realizada com sucesso.\n";
constexpr const char* kFimComErro =
    "[aviso] Validação do certificado digital concluída. Verifique as etapas que apresentaram erro.\n";

std::string PastaTesteCertificado() {
  static const std::string pasta =
      (fs::path(::testing::TempDir()) / ("validarcert_" + std::to_string(::getpid()))).string();
  fs::create_directories(pasta);
  return pasta;
}

std::string Base64Teste(const std::string& bytes) {
  static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  int acumulado = 0, bits = -6;
  for (unsigned char c : bytes) {
    acumulado = (acumulado << 8) + c;
    bits += 8;
    while (bits >= 0) {
      r += k[(acumulado >> bits) & 0x3F];
      bits -= 6;
    }
  }
  if (bits > -6) r += k[((acumulado << 8) >> (bits + 8)) & 0x3F];
  while (r.size() % 4) r += '=';
  return r;
}

class ValidarCertificadoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    pasta_ = PastaTesteCertificado() + "/" + std::to_string(TipoCon());
    ::setenv("TAVIREL_CHAVE_LOCAL", (pasta_ + "_chave").c_str(), 1);
    servidor_ = std::make_unique<fw::teste::TnServidorHTTPSTeste>(pasta_ + "/servidor");
    GravarCertificado(pasta_ + "/servidor.pem", servidor_->CertificadoPEM());
    ::setenv(bookkeeping::kConfigAutoridadesServicos, (pasta_ + "/servidor.pem").c_str(), 1);
    Preparar();
    servidor_->Responder([this](const fw::teste::TnPedidoRecebidoTeste& p) -> fw::teste::TnRespostaTeste {
      if (p.caminho == "/envio") return {200, "<html>Teste de servico</html>", "text/html"};
      if (p.caminho == "/consulta") return {200, paginaConsulta_, "text/html"};
      return {200, respostaCentral_, "application/json"};
    });
  }
  // The company's configuration and recorded certificate, the addresses
  // and the answers as every case starts.
  void Preparar() {
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALCERTIFICADO");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
    bookkeeping::teste::InserirConfiguracaoESocial(Contexto().Conexao(), 1);
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
    bookkeeping::teste::GravarCertificadoTeste(Contexto().Conexao(), 1, pasta_);
    pfx_ = pasta_ + "/empresa_1.pfx";
    ::setenv("TAVIREL_SERVICO_ESOCIAL_ENVIO_2", Envio().c_str(), 1);
    ::setenv("TAVIREL_SERVICO_ESOCIAL_CONSULTA_2", Consulta().c_str(), 1);
    ::setenv(bookkeeping::kConfigApiCertificadoURL, servidor_->Endereco("/api/v1/certificado").c_str(), 1);
    paginaConsulta_ = "<html>Teste</html>";
    respostaCentral_ = "{}";
  }
  void TearDown() override {
    for (const char* v : {"TAVIREL_SERVICO_ESOCIAL_ENVIO_2", "TAVIREL_SERVICO_ESOCIAL_CONSULTA_2",
                          bookkeeping::kConfigApiCertificadoURL, bookkeeping::kConfigAutoridadesServicos,
                          "TAVIREL_CHAVE_LOCAL"})
      ::unsetenv(v);
    servidor_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  static void GravarCertificado(const std::string& caminho, const std::string& texto) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << texto;
  }
  std::string Envio() const { return servidor_->Endereco("/envio"); }
  std::string Consulta() const { return servidor_->Endereco("/consulta"); }
  std::string Validar() {
    report::TnSubProcesso p("TnDPValidarCertificadoConfigurado");
    p->SetMsgTreeExibir(false);
    p->DefinirParametro("pCodigoEmpresa", "1");
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
  std::string LinhasWeb(bool consultaOk) const {
    return "[ok] Acesso ao web service " + Envio() + " realizado com sucesso.\n" +
           (consultaOk ? "[ok] Acesso ao web service " + Consulta() + " realizado com sucesso.\n"
                       : "[erro] Não foi possível conectar ao web service " + Consulta() + ".\n");
  }
  std::string Serial() {
    return bookkeeping::TnCertificadoDigital::DeArquivoPKCS12(pfx_, "senha-do-teste").Serial();
  }

  std::string pasta_;
  std::string pfx_;
  std::string paginaConsulta_ = "<html>Teste</html>";
  std::string respostaCentral_ = "{}";
  std::unique_ptr<fw::teste::TnServidorHTTPSTeste> servidor_;
};

// The file present: no line for it; the signature, both services, and the
// closing line of success.
TEST_P(ValidarCertificadoTeste, TudoCerto) {
  EXPECT_EQ(Validar(), std::string(kEncontrado) + kVencimentoOk + kAssinado + LinhasWeb(true) +
                           "[ok] Validação do certificado digital concluída.\n");
  // The services were asked over GET with the browser's accept header.
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].metodo, "GET");
  EXPECT_EQ(pedidos[0].cabecalhos.at("accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
}

TEST_P(ValidarCertificadoTeste, CasosDeBorda) {
  struct Caso {
    const char* nome;
    std::function<void()> semear;
    std::function<std::string()> esperado;
  };
  const Caso casos[] = {
      {"serial Nenhum", [] { fw::ExecutarSQLDireto("UPDATE ESOCIALCERTIFICADO SET SERIALCERTIFICADO = 'Nenhum'"); },
       [&] {
         return "[erro] Certificado digital não encontrado nas configurações de de Outorga/eSocial.\n" + LinhasWeb(true) +
                kFimComErro;
       }},
      {"vencido ontem",
       [] {
         fw::ExecutarSQLDireto("UPDATE ESOCIALCERTIFICADO SET VENCIMENTO = :V",
                               {{"V", fw::TnDataHora::DeComponentes(2020, 1, 2, 10, 0, 0)}});
       },
       [&] {
         return std::string(kEncontrado) + "[erro] Certificado digital vencido. Vencimento 02/01/2020.\n" +
                LinhasWeb(true) + kFimComErro;
       }},
      {"página sem Teste", [&] { paginaConsulta_ = "<html>ok</html>"; },
       [&] { return std::string(kEncontrado) + kVencimentoOk + kAssinado + LinhasWeb(false) + kFimComErro; }},
      {"conexão recusada", [] { ::setenv("TAVIREL_SERVICO_ESOCIAL_CONSULTA_2", "https://127.0.0.1:1/consulta", 1); },
       [&] {
         return std::string(kEncontrado) + kVencimentoOk + kAssinado + "[ok] Acesso ao web service " + Envio() +
                " realizado com sucesso.\n[erro] Conexão recusada pelo web service: https://127.0.0.1:1/consulta. "
                "Verifique se o serviço está ativo.\n" +
                kFimComErro;
       }},
      {"central sem arquivo",
       [&] {
         fs::remove(pfx_);
         respostaCentral_ = R"({"sucesso": true, "dados": {"senha": "x"}})";
       },
       [&] {
         return std::string(kEncontrado) + kVencimentoOk +
                "[erro] Certificado digital indisponível na central de certificados.\n" + LinhasWeb(true) + kFimComErro;
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar();
    c.semear();
    EXPECT_EQ(Validar(), c.esperado());
  }
}

// A file missing here is fetched from the certificate service, kept
// owner-only under its serial (never the password) and recorded; the
// signature then uses it. A received file that does not open with the
// received password is neither kept nor recorded.
TEST_P(ValidarCertificadoTeste, ArquivoDaCentral) {
  const std::string serial = Serial();
  std::string pkcs12;
  {
    std::ifstream entrada(pfx_, std::ios::binary);
    pkcs12.assign(std::istreambuf_iterator<char>(entrada), {});
  }
  const std::string local = bookkeeping::TnControleValidacaoCertificado::MontarCaminhoCertificado(serial);
  fs::remove(local);
  fs::remove(pfx_);

  respostaCentral_ = R"({"dados": {"arquivo": ")" + Base64Teste(pkcs12) + R"(", "senha": "errada"}})";
  report::TnSubProcesso falha("TnDPValidarCertificadoConfigurado");
  falha->SetMsgTreeExibir(false);
  falha->DefinirParametro("pCodigoEmpresa", "1");
  EXPECT_THROW(falha->ExecutarProcesso(), bookkeeping::ECertificadoDigital);
  EXPECT_FALSE(fs::exists(local));

  respostaCentral_ = R"({"dados": {"arquivo": ")" + Base64Teste(pkcs12) + R"(", "senha": "senha-do-teste"}})";
  EXPECT_EQ(Validar(), std::string(kEncontrado) + kVencimentoOk +
                           "[ok] Certificado digital encontrado na central de certificados com sucesso.\n" + kAssinado +
                           LinhasWeb(true) + "[ok] Validação do certificado digital concluída.\n");
  ASSERT_TRUE(fs::exists(local));
  EXPECT_EQ(fs::status(local).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(local.find("senha"), std::string::npos);
  EXPECT_EQ(Linhas("SELECT CAMINHOCERTIFICADO FROM ESOCIALCERTIFICADO"), local + ";");
  const auto pedidos = servidor_->Pedidos();
  EXPECT_NE(pedidos.front().corpo.find("\"codigoCliente\""), std::string::npos);
  fs::remove(local);
}

// Our client's failures name the kind in English; the Windows socket
// errors are read too.
TEST(ClassificarFalhaWebService, PelaMensagem) {
  const std::string a = "https://h/x";
  EXPECT_EQ(ClassificarFalhaWebService(a, "Connection timed out: after 30000 ms").texto,
            "Timeout na conexão ao web service: https://h/x. Verifique a conectividade de rede.");
  EXPECT_EQ(ClassificarFalhaWebService(a, "Socket Error # 10061 Connection refused.").texto,
            "Conexão recusada pelo web service: https://h/x. Verifique se o serviço está ativo.");
  EXPECT_EQ(ClassificarFalhaWebService(a, "Socket Error # 10054").texto,
            "Conexão encerrada pelo web service: https://h/x. Tente novamente.");
  EXPECT_EQ(ClassificarFalhaWebService(a, "Socket Error # 11001 Host not found.").texto,
            "Erro de conectividade ao web service: https://h/x. Socket Error # 11001 Host not found.");
  EXPECT_EQ(ClassificarFalhaWebService(a, "TLS handshake").texto,
            "Problemas de conexão ao web service: https://h/x. Erro: TLS handshake");
  EXPECT_EQ(ClassificarRespostaWebService(a, 503, "").texto,
            "Problemas de conexão ao web service: https://h/x. Erro: HTTP 503");
  EXPECT_TRUE(ClassificarRespostaWebService(a, 302, "Teste").sucesso);
}

TAVIREL_NOS_DOIS_MOTORES(ValidarCertificadoTeste);

}  // namespace
}  // namespace nDPValidarCertificadoConfigurado_U_test
}  // namespace ostrel
