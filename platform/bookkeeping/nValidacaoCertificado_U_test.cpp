/*
 * Checks the certificate validation end to end, against a test database and PKCS#12 files made
 * during the run. The fixture configures company 1 with the CNPJ root 12345678. A table of cases
 * then records a certificate, alters its file or leaves it out, and compares the verdict and a
 * piece of the message. The cases share one database and one folder, so each starts by clearing
 * the certificate tables. The last test uses no database and covers only how a file path is built
 * from a serial number.
 */
#include "nValidacaoCertificado_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "nCertificadoAutoAssinado_U.h"
#include "nCertificadoDigital_U.h"
#include "nESocialCfg_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nValidacaoCertificado_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr const char* kSenha = "senha-da-execucao";

// The process id in the name keeps simultaneous runs out of each other's files. Creating the
// folder again on later calls does nothing.
std::string Pasta() {
  static const std::string pasta = (fs::path(::testing::TempDir()) / ("validacert_" + std::to_string(::getpid()))).string();
  fs::create_directories(pasta);
  return pasta;
}

// A certificate made in memory for this run, written where the test wants it.
std::string Gravar(const std::string& nome, const std::string& nomeComum, const std::string& senha = kSenha,
                   int dias = 30) {
  // The path depends on the name alone, so a second call with the same name replaces the file a
  // record already points to; the changed-file cases rely on this.
  const std::string caminho = Pasta() + "/" + nome + ".pfx";
  return fw::teste::GravarArquivoCertificadoTeste(caminho, CriarPKCS12AutoAssinado(nomeComum, senha, dias));
}

class ValidacaoCertificadoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // The base set-up may skip the test, and its return does not leave this override, so the flag
    // is checked before any table is touched.
    if (IsSkipped()) return;
    ::setenv("TAVIREL_CHAVE_LOCAL", (Pasta() + "/chave_" + std::to_string(TipoCon())).c_str(), 1);
    CriarTabelas({"ESOCIALCFG", "ESOCIALCERTIFICADO", "ESOCIALCERTIFICADOOUTORGA", "CERTIFICADOOUTORGA", "OUTORGADO"});
    // The inscription is stored with its mask while the certificates carry bare digits, so the
    // root comparison has to work across both forms.
    ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, INSCRFEDERAL) VALUES (1, '2021-01-01', "
                      "'12.345.678/0001-95')");
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    TnTesteBanco::TearDown();
  }
  // Loads company 1's configuration first, because each case has just changed ESOCIALCFG or the
  // tables around it, then returns the verdict and leaves the text in `mensagem`.
  bool Validar(std::string& mensagem) {
    TnESocial& esocial = eSocialRuv(Contexto());
    esocial.PegarCFGEmpresa(1, {}, true);
    return TnControleValidacaoCertificado(esocial).ValidarCertificado(1, TnEscrituracao::eSocial, mensagem);
  }
  // Turns the power of attorney on and puts attorney 7 in force since 2020. Its root, 98765432,
  // differs from the company's 12345678, so a success shows that the certificate was compared with
  // the attorney's CNPJ.
  void Outorga(bool comCertificado) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '1'");
    ExecutarSQLDireto("INSERT INTO CERTIFICADOOUTORGA (CODIGOCERTIFICADOOUTORGA, INSCRFEDERAL) VALUES (7, "
                      "'98765432000198')");
    ExecutarSQLDireto("INSERT INTO OUTORGADO (CODIGOEMPRESA, CODIGOCERTIFICADOOUTORGA, INICIOVIGENCIA) VALUES "
                      "(1, 7, '2020-01-01')");
    if (comCertificado)
      TnControleCertificadoDigital::RegistrarOutorgado(Conexao(), 7, Gravar("outorgado", "CONTADOR LTDA:98765432000198"),
                                                       kSenha);
  }
};

TEST_P(ValidacaoCertificadoTeste, CasosDoCertificado) {
  // `preparar` runs on cleared tables, and `trecho` is only a fragment of the expected message,
  // since the full text can carry a date that varies with the run.
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    bool valido;
    const char* trecho;
  };
  // The record is made with kSenha in each case, so a file rewritten later with another password
  // no longer matches it.
  const auto registrar = [&](const std::string& caminho) {
    TnControleCertificadoDigital::Registrar(Conexao(), 1, caminho, kSenha);
  };
  const Caso casos[] = {
      {"nenhum", [] {}, false, "Certificado digital não configurado (empresa 1)"},
      {"bom", [&] { registrar(Gravar("bom", "EMPRESA DEMO LTDA:12345678000195")); }, true,
       "Certificado digital da empresa 1 válido até"},
      {"e-CPF", [&] { registrar(Gravar("pessoa", "FULANO DE TAL")); }, true, "válido até"},
      {"outro CNPJ", [&] { registrar(Gravar("outro", "OUTRA LTDA:11222333000181")); }, false,
       "é do CNPJ 11222333000181, que não tem a raiz 12345678"},
      // The file changed after it was recorded: another password, or a date gone by.
      {"senha errada",
       [&] {
         const std::string caminho = Gravar("trocado", "EMPRESA DEMO LTDA:12345678000195");
         registrar(caminho);
         // The record keeps the first password while the file now opens only with the second.
         Gravar("trocado", "EMPRESA DEMO LTDA:12345678000195", "outra-senha");
       },
       false, kMsgSenhaCertificadoInvalida},
      {"vencido",
       [&] {
         const std::string caminho = Gravar("vence", "EMPRESA DEMO LTDA:12345678000195");
         registrar(caminho);
         // Minus one day puts the end of the validity in the past, with name and password still
         // matching the record.
         Gravar("vence", "EMPRESA DEMO LTDA:12345678000195", kSenha, -1);
       },
       false, "Certificado digital vencido"},
      {"arquivo apagado",
       [&] {
         const std::string caminho = Gravar("apagado", "EMPRESA DEMO LTDA:12345678000195");
         registrar(caminho);
         fs::remove(caminho);
       },
       false, "Não foi possível ler o arquivo do certificado digital"},
      // With a power of attorney the attorney's certificate signs, held to its CNPJ.
      {"outorgado", [&] { Outorga(true); }, true, "Certificado digital do outorgado 7 válido até"},
      {"outorgado sem certificado",
       [&] {
         // The company's own certificate is good here, yet the answer must be false: with a power
         // of attorney there is no falling back to it.
         registrar(Gravar("bom2", "EMPRESA DEMO LTDA:12345678000195"));
         Outorga(false);
       },
       false, "Certificado digital não configurado (outorgado 7)"},
      {"outorga sem outorgado", [&] { ExecutarSQLDireto("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '1'"); }, false,
       "utiliza outorga, mas não tem outorgado em vigor"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* t : {"ESOCIALCERTIFICADO", "ESOCIALCERTIFICADOOUTORGA", "CERTIFICADOOUTORGA", "OUTORGADO"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    // The configuration row is inserted once, in SetUp, so it is kept and only its flag is reset;
    // otherwise a power of attorney case would leak into the next.
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '0'");
    c.preparar();
    std::string mensagem;
    EXPECT_EQ(Validar(mensagem), c.valido) << mensagem;
    EXPECT_THAT(mensagem, HasSubstr(c.trecho));
    EXPECT_THAT(mensagem, ::testing::Not(HasSubstr(kSenha)));
  }
}

TEST_P(ValidacaoCertificadoTeste, EmpresaSemConfiguracao) {
  // Without its row the company has no configuration to sign under, and asking for EFD-Reinf still
  // gives the eSocial configuration message.
  ExecutarSQLDireto("DELETE FROM ESOCIALCFG");
  std::string mensagem;
  EXPECT_FALSE(TnControleValidacaoCertificado(eSocialRuv(Contexto()))
                   .ValidarCertificado(1, TnEscrituracao::EFDReinf, mensagem));
  EXPECT_EQ(mensagem, "A empresa 1 não tem configuração do eSocial em vigor.");
}

TAVIREL_NOS_DOIS_MOTORES(ValidacaoCertificadoTeste);

TEST(ValidacaoCertificado, CaminhoDaPastaDeCertificados) {
  ::setenv("TAVIREL_CERTIFICADOS", "/var/lib/tavirel/cert", 1);
  EXPECT_EQ(TnControleValidacaoCertificado::MontarCaminhoCertificado("0A1b2C"), "/var/lib/tavirel/cert/0A1b2C.pfx");
  // Never a path out of the folder, whatever the recorded serial says.
  const std::string longo(65, 'A');
  // The last serial is made of valid hexadecimal digits, so only its length of 65 can refuse it.
  for (const std::string& serial : {std::string(), std::string("../../etc/passwd"), std::string("ab/cd"),
                                   std::string("12 34"), std::string("C:\\x"), longo})
    EXPECT_THROW(TnControleValidacaoCertificado::MontarCaminhoCertificado(serial), ECertificadoDigital) << serial;
  ::unsetenv("TAVIREL_CERTIFICADOS");
  const char* home = std::getenv("HOME");
  // The value is copied because the pointer from getenv may no longer hold the old text after
  // setenv.
  const std::string antes = home ? home : "";
  ::setenv("HOME", "/home/usuario", 1);
  EXPECT_EQ(TnControleValidacaoCertificado::MontarCaminhoCertificado("FF"),
            "/home/usuario/.config/tavirel/certificados/FF.pfx");
  if (home)
    ::setenv("HOME", antes.c_str(), 1);
  else
    ::unsetenv("HOME");
}

}  // namespace
}  // namespace nValidacaoCertificado_U_test
}  // namespace bookkeeping
