#include "nDemoCertificadoDigital_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// The demo keeps its certificate in a folder of its own, never among the
// user's: the tests' scratch folder, beside a Firebird database, else the
// system's temporary folder; the file readable by its owner alone.
TEST_P(DemoCertificadoTeste, CertificadoNaPastaDaDemonstracao) {
  namespace fs = std::filesystem;
  const std::string riscos = (fs::path(::testing::TempDir()) / ("demo_cert_" + std::to_string(TipoCon()))).string();
  ::setenv("TAVIREL_CERTIFICADOS", riscos.c_str(), 1);
  EXPECT_EQ(PastaCertificadosDemonstracao(Conexao()), riscos);
  ::unsetenv("TAVIREL_CERTIFICADOS");
  const std::string pasta = PastaCertificadosDemonstracao(Conexao());
  if (TipoCon() == 0) {
    const fs::path banco = fs::absolute(Conexao().Banco());
    EXPECT_EQ(pasta, (banco.parent_path() / (banco.stem().string() + ".certificados")).string());
  } else {
    EXPECT_EQ(pasta, (fs::temp_directory_path() / "tavirel-demo-certificados").string());
  }
  const char* home = std::getenv("HOME");
  if (home) EXPECT_EQ(pasta.find(std::string(home) + "/.config"), std::string::npos);

  Conexao().Executar("UPDATE ESOCIALCERTIFICADO SET CAMINHOCERTIFICADO = :C WHERE CODIGOEMPRESA = 1",
                     {{"C", std::string("/nao/existe.pfx")}});
  ASSERT_NE(GravarCertificadoDemonstracao(Conexao()), "");
  const TnCertificadoDigital novo = TnControleCertificadoDigital::Carregar(Conexao(), 1);
  const std::string arquivo = TnControleValidacaoCertificado::MontarCaminhoCertificado(novo.Serial(), pasta);
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
  EXPECT_EQ(fs::status(arquivo).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(arquivo);
  if (TipoCon() == 0) fs::remove(pasta);
}

TAVIREL_NOS_DOIS_MOTORES(DemoCertificadoTeste);

}  // namespace
}  // namespace nDemoCertificadoDigital_U_test
}  // namespace corvane
