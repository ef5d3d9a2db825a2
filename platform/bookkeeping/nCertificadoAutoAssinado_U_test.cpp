#include "nCertificadoAutoAssinado_U.h"

#include <gtest/gtest.h>

#include "nAssinaXMLeSocial_U.h"
#include "nCertificadoDigital_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"

namespace fw {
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
}  // namespace fw
