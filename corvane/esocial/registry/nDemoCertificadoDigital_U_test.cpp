#include "nDemoCertificadoDigital_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nValidacaoCertificado_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nDemoCertificadoDigital_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

class DemoCertificadoTeste : public fw::teste::TnTesteModulo {};

// The demo company signs with its own e-CNPJ: its name and CNPJ, years of
// validity; a second run keeps it, and one that no longer opens is replaced.
TEST_P(DemoCertificadoTeste, EmpresaDemoAssinaComSeuECNPJ) {
  const TnCertificadoDigital cert = TnControleCertificadoDigital::Carregar(Conexao(), 1);
  EXPECT_EQ(cert.NomeComum(), "Empresa Demonstração:12345678000195");
  EXPECT_EQ(cert.CNPJ(), "12345678000195");
  EXPECT_GT(cert.ValidoAte().Data(), TnData::Hoje().SomarDias(9 * 365));
  std::string mensagem;
  EXPECT_TRUE(TnControleValidacaoCertificado(eSocialRuv())
                  .ValidarCertificado(1, TnEscrituracao::eSocial, mensagem))
      << mensagem;
  EXPECT_EQ(Linhas("SELECT CERTIFDIGITAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1"), cert.Serial() + ";");

  EXPECT_EQ(GravarCertificadoDemonstracao(Conexao()), "");
  EXPECT_EQ(TnControleCertificadoDigital::Carregar(Conexao(), 1).Serial(), cert.Serial());

  // The file is gone (the database came from another machine): a new certificate takes its place.
  Conexao().Executar("UPDATE ESOCIALCERTIFICADO SET CAMINHOCERTIFICADO = :C WHERE CODIGOEMPRESA = 1",
                     {{"C", std::string("/nao/existe.pfx")}});
  const std::string feito = GravarCertificadoDemonstracao(Conexao());
  EXPECT_EQ(feito.find("Certificado digital da empresa de demonstração gravado: CN=Empresa Demonstração:12345678000195"),
            0u)
      << feito;
  const TnCertificadoDigital novo = TnControleCertificadoDigital::Carregar(Conexao(), 1);
  EXPECT_NE(novo.Serial(), cert.Serial());
  std::filesystem::remove(TnControleValidacaoCertificado::MontarCaminhoCertificado(novo.Serial()));
}

TAVIREL_NOS_DOIS_MOTORES(DemoCertificadoTeste);

}  // namespace
}  // namespace nDemoCertificadoDigital_U_test
}  // namespace corvane
