#include "nCertificadoAutoAssinado_U.h"

#include <gtest/gtest.h>

#include "nAssinaXMLeSocial_U.h"
#include "nCertificadoDigital_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"

namespace bookkeeping {
namespace nCertificadoAutoAssinado_U_test {

using namespace fw;

namespace {

TEST(CertificadoAutoAssinado, AbreComASenhaEAssinaEventos) {
  const std::string pfx = CriarPKCS12AutoAssinado("EMPRESA DE DEMONSTRACAO", "senha-da-execucao", 30);
  const TnCertificadoDigital certificado = TnCertificadoDigital::DePKCS12(pfx, "senha-da-execucao");
  EXPECT_EQ(certificado.NomeComum(), "EMPRESA DE DEMONSTRACAO");
  EXPECT_FALSE(certificado.Vencido());
  EXPECT_LE(certificado.ValidoDe(), TnDataHora::Agora());
  EXPECT_GT(certificado.ValidoAte().Data(), TnData::Hoje().SomarDias(28));
  EXPECT_TRUE(certificado.CNPJ().empty());
  const std::string assinado =
      TnAssinaXMLeSocial(certificado).Assinar(teste::AmostraS1000(), teste::IdAmostraS1000());
  std::string erro;
  EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(assinado, &erro)) << erro;
}

// Each certificate names its own file in the certificate folder by its serial.
TEST(CertificadoAutoAssinado, SerialESenhaSorteados) {
  const std::string senha = SenhaAleatoriaCertificado();
  EXPECT_EQ(senha.size(), 32u);
  EXPECT_EQ(senha.find_first_not_of("0123456789abcdef"), std::string::npos) << senha;
  EXPECT_NE(SenhaAleatoriaCertificado(), senha);
  const std::string a = TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("A", "x"), "x").Serial();
  const std::string b = TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("B", "x"), "x").Serial();
  EXPECT_EQ(a.size(), 16u) << a;
  EXPECT_NE(a, b);
}

TEST(CertificadoAutoAssinado, SenhaErradaRecusada) {
  const std::string pfx = CriarPKCS12AutoAssinado("EMPRESA DE DEMONSTRACAO", "certa");
  try {
    TnCertificadoDigital::DePKCS12(pfx, "errada");
    ADD_FAILURE() << "aberto";
  } catch (const ECertificadoDigital& e) {
    EXPECT_STREQ(e.what(), kMsgSenhaCertificadoInvalida);
  }
}

}  // namespace
}  // namespace nCertificadoAutoAssinado_U_test
}  // namespace bookkeeping
