// `tavirel esocial cert`, which the eSocial layer registers, run by the host
// with the password on its standard input.
#include "platform/bookkeeping/nComandosCertificado_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "nHost_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host {
namespace nComandosCertificado_U_test {

using namespace fw::teste;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class ComandosCertificadoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    pasta_ = (fs::path(::testing::TempDir()) / ("cmdcert_" + std::to_string(::getpid()) + "_" +
                                                std::to_string(TipoCon())))
                 .string();
    ::setenv("TAVIREL_CHAVE_LOCAL", (pasta_ + "/chave_local").c_str(), 1);
    cert_ = fw::teste::CriarCertificadoTeste(pasta_, "pipe-secreta");
    CriarTabelas({"EMPRESA", "ESOCIALCFG", "ESOCIALCERTIFICADO"});
    fw::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Demo')");
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    fs::remove_all(pasta_);
    TnTesteBanco::TearDown();
  }
  int Rodar(const std::vector<std::string>& argumentos, const std::string& senha) {
    saida_.str("");
    erros_.str("");
    std::istringstream entrada(senha);
    std::vector<std::string> args = {"--database", Banco()};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    return TnHost(saida_, erros_, entrada).Executar(args);
  }
  std::string pasta_;
  fw::teste::TnCertificadoTeste cert_;
  std::ostringstream saida_, erros_;
};

TEST_P(ComandosCertificadoTeste, GravaComASenhaDaEntradaSemMostraLa) {
  ASSERT_EQ(Rodar({"esocial", "cert", "--company", "1", "--pfx", cert_.pfx}, "pipe-secreta\n"), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Certificado digital da empresa 1 gravado"));
  EXPECT_THAT(saida_.str(), HasSubstr("CNPJ: 12345678000199"));
  EXPECT_THAT(saida_.str() + erros_.str(), Not(HasSubstr("pipe-secreta")));
  const std::string guardada =
      fw::PegarValorCampo("ESOCIALCERTIFICADO", "SENHACERTIFICADO", "CODIGOEMPRESA = 1").ComoString();
  EXPECT_THAT(guardada, Not(HasSubstr("pipe-secreta")));
  EXPECT_EQ(bookkeeping::TnControleCertificadoDigital::Carregar(Conexao(), 1).CNPJ(), "12345678000199");
}

TEST_P(ComandosCertificadoTeste, RecusaSenhaErradaEArgumentosSemGravar) {
  EXPECT_EQ(Rodar({"esocial", "cert", "--company", "1", "--pfx", cert_.pfx}, "errada\n"), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Senha do certificado digital inválida (empresa 1)"));
  EXPECT_THAT(erros_.str(), Not(HasSubstr("errada")));

  EXPECT_EQ(Rodar({"esocial", "cert", "--company", "9", "--pfx", cert_.pfx}, "pipe-secreta\n"), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Empresa 9 não cadastrada"));
  EXPECT_EQ(Rodar({"esocial", "cert", "--company", "1", "--pfx", cert_.pfx}, ""), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a senha do certificado digital pela entrada padrão"));

  EXPECT_EQ(Rodar({"esocial", "cert", "--pfx", cert_.pfx}, "x\n"), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a empresa com --company C"));
  EXPECT_EQ(Rodar({"esocial", "cert", "--company", "1"}, "x\n"), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("--pfx ARQUIVO"));
  EXPECT_EQ(Rodar({"esocial", "cert", "--company", "um", "--pfx", cert_.pfx}, "x\n"), kSaidaArgumentos);

  EXPECT_EQ(fw::PegarQtdRegistro("ESOCIALCERTIFICADO", "*"), 0);
}

// The attorney's certificate, and the check of the one that signs for the company.
TEST_P(ComandosCertificadoTeste, OutorgadoEVerificacao) {
  CriarTabelas({"ESOCIALCERTIFICADOOUTORGA", "CERTIFICADOOUTORGA", "OUTORGADO"});
  fw::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, INSCRFEDERAL) VALUES (1, '2021-01-01', "
                        "'12345678000199')");
  EXPECT_EQ(Rodar({"esocial", "cert", "--company", "1", "--check"}, ""), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Certificado digital não configurado (empresa 1)"));

  ASSERT_EQ(Rodar({"esocial", "cert", "--company", "1", "--pfx", cert_.pfx}, "pipe-secreta\n"), kSaidaSucesso);
  EXPECT_EQ(Rodar({"esocial", "cert", "--company", "1", "--check"}, ""), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Certificado digital da empresa 1 válido até"));
  EXPECT_THAT(saida_.str(), HasSubstr("\n  Titular: "));
  EXPECT_THAT(saida_.str(), HasSubstr("\n  CNPJ: 12345678000199\n"));

  EXPECT_EQ(Rodar({"esocial", "cert", "--attorney", "7", "--pfx", cert_.pfx}, "pipe-secreta\n"), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Outorgado 7 não cadastrado"));
  fw::ExecutarSQLDireto("INSERT INTO CERTIFICADOOUTORGA (CODIGOCERTIFICADOOUTORGA, INSCRFEDERAL) VALUES (7, "
                        "'12345678000199')");
  ASSERT_EQ(Rodar({"esocial", "cert", "--attorney", "7", "--pfx", cert_.pfx}, "pipe-secreta\n"), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Certificado digital do outorgado 7 gravado"));
  EXPECT_THAT(fw::PegarValorCampo("ESOCIALCERTIFICADOOUTORGA", "SENHACERTIFICADO", "CODIGOCERTIFICADOOUTORGA = 7")
                  .ComoString(),
              Not(HasSubstr("pipe-secreta")));
  EXPECT_EQ(Rodar({"esocial", "cert", "--attorney", "7", "--check"}, ""), kSaidaArgumentos);
}

TAVIREL_NOS_DOIS_MOTORES(ComandosCertificadoTeste);

}  // namespace
}  // namespace nComandosCertificado_U_test
}  // namespace host
