#include "nAssinadorCertificado_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "nAssinaXMLeSocial_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"

namespace bookkeeping {
namespace nAssinadorCertificado_U_test {

using namespace fw::teste;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class AssinadorCertificadoTeste : public fw::teste::TnTesteBanco {
 protected:
  static void SetUpTestSuite() {
    pasta_ = (fs::path(::testing::TempDir()) / ("assinador_" + std::to_string(::getpid()))).string();
    primeiro_ = fw::teste::CriarCertificadoTeste(pasta_ + "/a", "um", "PRIMEIRA LTDA:12345678000199");
    segundo_ = fw::teste::CriarCertificadoTeste(pasta_ + "/b", "dois", "SEGUNDA LTDA:11222333000181");
  }
  static void TearDownTestSuite() { fs::remove_all(pasta_); }
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ::setenv("TAVIREL_CHAVE_LOCAL", (pasta_ + "/chave_" + std::to_string(TipoCon())).c_str(), 1);
    CriarTabelas({"ESOCIALCFG", "ESOCIALCERTIFICADO"});
    InstalarAssinadorCertificado(Contexto());
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    TnTesteBanco::TearDown();
  }
  // The controller's path: the XML, then AssinarXML with the context's source.
  std::string AssinarPeloControle(int empresa) {
    TnControleXMLeSocial controle;
    controle.SetContexto(&Contexto());
    controle.SetCodigoEmpresa(empresa);
    controle.SetXML(teste::AmostraS1000());
    controle.AssinarXML("S-1000");
    return controle.XMLAssinado();
  }
  static std::string Certificado(const std::string& xml) {
    const size_t i = xml.find("<X509Certificate>") + 17;
    return xml.substr(i, xml.find("</X509Certificate>") - i);
  }
  static inline std::string pasta_;
  static inline fw::teste::TnCertificadoTeste primeiro_, segundo_;
};

TEST_P(AssinadorCertificadoTeste, AssinaComOCertificadoGravadoDaEmpresa) {
  TnControleCertificadoDigital::Registrar(Conexao(), 1, primeiro_.pfx, primeiro_.senha);
  const std::string assinado = AssinarPeloControle(1);
  std::string erro;
  EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(assinado, &erro)) << erro;

  // A new recording takes effect in the same context.
  TnControleCertificadoDigital::Registrar(Conexao(), 1, segundo_.pfx, segundo_.senha);
  const std::string outro = AssinarPeloControle(1);
  EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(outro, &erro)) << erro;
  EXPECT_NE(Certificado(outro), Certificado(assinado));
}

TEST_P(AssinadorCertificadoTeste, EmpresaSemCertificadoOuComArquivoPerdido) {
  try {
    AssinarPeloControle(2);
    ADD_FAILURE() << "signed without a certificate";
  } catch (const EnAssinaturaXML& e) {
    EXPECT_THAT(e.what(), HasSubstr("A empresa 2 não tem certificado digital configurado"));
  }
  const std::string copia = pasta_ + "/copia_" + std::to_string(TipoCon()) + ".pfx";
  fs::copy_file(primeiro_.pfx, copia, fs::copy_options::overwrite_existing);
  TnControleCertificadoDigital::Registrar(Conexao(), 3, copia, primeiro_.senha);
  fs::remove(copia);
  try {
    AssinarPeloControle(3);
    ADD_FAILURE() << "signed with a missing file";
  } catch (const ECertificadoDigital& e) {
    EXPECT_THAT(e.what(), HasSubstr("(empresa 3)"));
  }
}

TAVIREL_NOS_DOIS_MOTORES(AssinadorCertificadoTeste);

}  // namespace
}  // namespace nAssinadorCertificado_U_test
}  // namespace bookkeeping
