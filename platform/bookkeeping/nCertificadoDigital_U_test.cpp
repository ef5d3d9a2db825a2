/*
 * Tests the certificate code in two stages: first opening a PKCS#12 file in memory or from disk
 * without a database, then recording it for a company and loading it back through the database.
 * The test certificates are generated once per process and shared, so a test that must delete a
 * file or change its mode works on its own copy. The database tests use a fixture that points the
 * local key at a file of their own before anything is recorded. Refusals are checked by message
 * text, since that is what tells a wrong password from an unreadable, expired or exposed file.
 */
#include "nCertificadoDigital_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "nCertificadoAutoAssinado_U.h"
#include "nValidacaoCertificado_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"

namespace bookkeeping {
namespace nCertificadoDigital_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

namespace fs = std::filesystem;

struct TnCertificados {
  std::string pasta;
  fw::teste::TnCertificadoTeste valido, semCNPJ, vencido;
};

// RSA keys take a while: one set for the whole program.
const TnCertificados& Certificados() {
  // The static local runs the lambda on the first call only; later calls return the same set. The
  // process id in the folder name keeps test programs running at the same time from writing over
  // each other's files.
  static const TnCertificados certs = [] {
    TnCertificados c;
    c.pasta = (fs::path(::testing::TempDir()) / ("certdig_" + std::to_string(::getpid()))).string();
    c.valido = fw::teste::CriarCertificadoTeste(c.pasta + "/valido", "s3nh@ Forte");
    c.semCNPJ = fw::teste::CriarCertificadoTeste(c.pasta + "/pessoa", "abc", "FULANO DE TAL");
    // The last argument asks for an expired certificate; its validity ends in 2020, as the first
    // test checks.
    c.vencido = fw::teste::CriarCertificadoTeste(c.pasta + "/vencido", "abc", "VENCIDA LTDA:11222333000181", true);
    return c;
  }();
  return certs;
}

// Binary mode matters because a PKCS#12 file is not text. A file that cannot be opened gives an
// empty string, not an error.
std::string Ler(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Turns an exception into its text so that a refusal can be compared as a string. The fixed text
// returned when nothing is thrown also serves to assert success, as the file mode test does.
// Anything not derived from std::exception passes through.
std::string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nenhum erro)";
}

TEST(CertificadoDigitalTeste, AbreOPKCS12ComSeusDados) {
  const auto& c = Certificados();
  const TnCertificadoDigital cert = TnCertificadoDigital::DeArquivoPKCS12(c.valido.pfx, c.valido.senha);
  EXPECT_EQ(cert.NomeComum(), "EMPRESA DEMO LTDA:12345678000199");
  EXPECT_EQ(cert.CNPJ(), "12345678000199");
  EXPECT_NE(cert.Sujeito().find("CN=EMPRESA DEMO LTDA:12345678000199"), std::string::npos) << cert.Sujeito();
  EXPECT_NE(cert.Sujeito().find("O=ICP-Brasil Teste"), std::string::npos) << cert.Sujeito();
  EXPECT_FALSE(cert.Serial().empty());
  EXPECT_FALSE(cert.Vencido());
  EXPECT_LT(cert.ValidoDe(), TnDataHora::Agora());
  // The 360 days are a lower bound, so the check does not depend on the hour at which the
  // certificate was made.
  EXPECT_GT(cert.ValidoAte(), TnDataHora::Agora().Data().SomarDias(360));
  EXPECT_NE(cert.CertificadoPEM().find("-----BEGIN CERTIFICATE-----"), std::string::npos);
  EXPECT_NE(cert.ChaveOpenSSL(), nullptr);

  // The CN here is just "FULANO DE TAL", with no number after a colon, so the CNPJ comes back
  // empty instead of raising an error.
  EXPECT_EQ(TnCertificadoDigital::DeArquivoPKCS12(c.semCNPJ.pfx, "abc").CNPJ(), "");
  const TnCertificadoDigital vencido = TnCertificadoDigital::DeArquivoPKCS12(c.vencido.pfx, "abc");
  EXPECT_TRUE(vencido.Vencido());
  EXPECT_EQ(vencido.ValidoAte().Data().Ano(), 2020);
}

TEST(CertificadoDigitalTeste, RecusaSenhaErradaEArquivoQueNaoEPKCS12) {
  const auto& c = Certificados();
  const std::string pfx = Ler(c.valido.pfx);
  // The first three cases pair the good file with a wrong password; "s3nh@ Fort" lacks only the
  // last letter, so a near match must fail too. The last two use the right password, so the
  // contents alone cause the refusal: the PEM holds a real certificate but is not a PKCS#12
  // container.
  struct Caso {
    std::string conteudo, senha, mensagem;
  } casos[] = {
      {pfx, "errada", kMsgSenhaCertificadoInvalida},
      {pfx, "", kMsgSenhaCertificadoInvalida},
      {pfx, "s3nh@ Fort", kMsgSenhaCertificadoInvalida},
      {"nada disso", c.valido.senha, "O arquivo não é um certificado digital PKCS#12 (.pfx/.p12)"},
      {Ler(c.valido.pem), c.valido.senha, "O arquivo não é um certificado digital PKCS#12 (.pfx/.p12)"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(MensagemDe([&] { TnCertificadoDigital::DePKCS12(caso.conteudo, caso.senha); }), caso.mensagem)
        << caso.senha;
}

class ControleCertificadoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip in the base SetUp only returns from that function, so without this check the lines
    // below would go on without a usable database.
    if (IsSkipped()) return;
    // The name carries TipoCon() so that runs on different engines do not share a key, and a test
    // may delete its own.
    chave_ = Certificados().pasta + "/chave_" + std::to_string(TipoCon());
    ::setenv("TAVIREL_CHAVE_LOCAL", chave_.c_str(), 1);
    CriarTabelas({"ESOCIALCFG", "ESOCIALCERTIFICADO"});
    // Only company 1 gets an ESOCIALCFG row; the tests also use companies 2, 3 and 7, which have
    // none.
    ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL) VALUES (1, '2021-01-01')");
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    TnTesteBanco::TearDown();
  }
  // Uses a new controller for each question, so the answer comes from what was recorded and not
  // from values left in the object that recorded it.
  std::string Info(int empresa, TnTipoInfoCertificado tipo) {
    TnControleCertificadoDigital controle(Conexao());
    controle.SetCodigoEmpresa(empresa);
    controle.SetNomeEvento("S-1000");
    controle.SetTipoInformacao(static_cast<int>(tipo));
    return controle.PegarInfoCertificado();
  }
  std::string chave_;
};

TEST_P(ControleCertificadoTeste, RegistraECarregaSemGuardarASenhaEmClaro) {
  const auto& c = Certificados();
  const TnCertificadoDigital gravado = TnControleCertificadoDigital::Registrar(Conexao(), 1, c.valido.pfx, c.valido.senha);
  EXPECT_FALSE(Conexao().InTransaction());

  const std::string guardada = PegarValorCampo("ESOCIALCERTIFICADO", "SENHACERTIFICADO", "CODIGOEMPRESA = 1").ComoString();
  EXPECT_NE(guardada, c.valido.senha);
  EXPECT_EQ(guardada.find(c.valido.senha), std::string::npos);
  // Looks for a fragment as well, which would catch a password stored partly in clear.
  EXPECT_EQ(guardada.find("s3nh"), std::string::npos);

  const TnCertificadoDigital lido = TnControleCertificadoDigital::Carregar(Conexao(), 1);
  EXPECT_EQ(lido.Serial(), gravado.Serial());
  EXPECT_TRUE(TnControleCertificadoDigital::TemCertificado(Conexao(), 1));
  EXPECT_EQ(PegarValorCampo("ESOCIALCFG", "CERTIFDIGITAL", "CODIGOEMPRESA = 1").ComoString(), gravado.Serial());
  EXPECT_EQ(PegarValorCampo("ESOCIALCFG", "CERTIFDIGITALVENC", "CODIGOEMPRESA = 1").ComoDataHora(), gravado.ValidoAte());

  EXPECT_EQ(Info(1, TnTipoInfoCertificado::Serial), gravado.Serial());
  // With a CNPJ in the certificate the identification is that number; company 3's certificate has
  // none, and there the subject text is returned.
  EXPECT_EQ(Info(1, TnTipoInfoCertificado::Identificacao), "12345678000199");
  EXPECT_EQ(Info(1, TnTipoInfoCertificado::Senha), c.valido.senha);
  // The path is expected in absolute, normalized form, which keeps it valid whatever directory a
  // later process starts in.
  EXPECT_EQ(Info(1, TnTipoInfoCertificado::Caminho), fs::absolute(c.valido.pfx).lexically_normal().string());
  EXPECT_EQ(Info(1, TnTipoInfoCertificado::Vencimento), gravado.ValidoAte().ParaTextoBR());
  // A company without a certificate reads as empty here, whereas Carregar throws for it.
  EXPECT_EQ(Info(2, TnTipoInfoCertificado::Serial), "");
}

TEST_P(ControleCertificadoTeste, GravaPeloControleComoOsChamadoresFazem) {
  const auto& c = Certificados();
  TnControleCertificadoDigital controle(Conexao());
  controle.SetCodigoEmpresa(3);
  controle.SetCertificadoCaminho(c.semCNPJ.pfx);
  controle.SetCertificadoSenha("abc");
  // Neither event nor kind was set: recording needs only company, path and password. Company 3
  // also shows that a missing ESOCIALCFG row does not stop it.
  controle.GravarInfoCertificado();
  EXPECT_EQ(TnControleCertificadoDigital::Carregar(Conexao(), 3).NomeComum(), "FULANO DE TAL");
  EXPECT_EQ(Info(3, TnTipoInfoCertificado::Identificacao).find("CN=FULANO DE TAL"), 0u);
}

// Nothing is recorded when the file does not open or is expired, and each
// message names the company.
TEST_P(ControleCertificadoTeste, RecusaSenhaErradaEVencidoSemGravarNada) {
  const auto& c = Certificados();
  struct Caso {
    std::string pfx, senha, mensagem;
  } casos[] = {
      {c.valido.pfx, "errada", "Senha do certificado digital inválida (empresa 1)"},
      {c.vencido.pfx, "abc", "Certificado digital vencido. Vencimento "},
      {c.pasta + "/nao-existe.pfx", "abc", "Não foi possível ler o arquivo do certificado digital: "},
  };
  for (const Caso& caso : casos) {
    const std::string msg =
        MensagemDe([&] { TnControleCertificadoDigital::Registrar(Conexao(), 1, caso.pfx, caso.senha); });
    // Position 0 means the message starts with the expected text; what follows varies, such as the
    // expiry date or the path, so the company is checked separately.
    EXPECT_EQ(msg.find(caso.mensagem), 0u) << msg;
    EXPECT_NE(msg.find("(empresa 1)"), std::string::npos) << msg;
  }
  EXPECT_EQ(PegarQtdRegistro("ESOCIALCERTIFICADO", "*"), 0);
  // The settings row must stay untouched too, not just the certificate table.
  EXPECT_TRUE(PegarValorCampo("ESOCIALCFG", "CERTIFDIGITAL", "CODIGOEMPRESA = 1").EhNulo());
}

TEST_P(ControleCertificadoTeste, CarregarExplicaOQueFalta) {
  const auto& c = Certificados();
  EXPECT_EQ(MensagemDe([&] { TnControleCertificadoDigital::Carregar(Conexao(), 7); }),
            "Certificado digital não configurado (empresa 7). Configure-o com: tavirel esocial cert --company 7 "
            "--pfx ARQUIVO");

  const std::string copia = Certificados().pasta + "/copia_" + std::to_string(TipoCon()) + ".pfx";
  fs::copy_file(c.valido.pfx, copia, fs::copy_options::overwrite_existing);
  TnControleCertificadoDigital::Registrar(Conexao(), 1, copia, c.valido.senha);
  // Recording succeeded, but the row keeps the path and not the contents, so deleting the file
  // makes the next load fail.
  fs::remove(copia);
  EXPECT_EQ(MensagemDe([&] { TnControleCertificadoDigital::Carregar(Conexao(), 1); }),
            "Não foi possível ler o arquivo do certificado digital: " + copia + " (empresa 1)");

  // The database moved to a machine with another local key.
  TnControleCertificadoDigital::Registrar(Conexao(), 1, c.valido.pfx, c.valido.senha);
  // Without the key that enciphered it, the stored password cannot be recovered, even though the
  // file and the row are intact.
  fs::remove(chave_);
  EXPECT_EQ(MensagemDe([&] { TnControleCertificadoDigital::Carregar(Conexao(), 1); })
                .find("Não foi possível decifrar a senha do certificado digital (empresa 1)"),
            0u);
}

// A certificate file other users of the machine may read is refused, when it
// is recorded and when it is read to sign, saying why and how to restrict it.
TEST_P(ControleCertificadoTeste, ArquivoLegivelPorOutrosRecusado) {
  const auto& c = Certificados();
  const std::string copia = c.pasta + "/aberto_" + std::to_string(TipoCon()) + ".pfx";
  fs::copy_file(c.valido.pfx, copia, fs::copy_options::overwrite_existing);
  const auto recusa = [&](const char* modo) {
    return std::string(kMsgCertificadoLegivelPorOutros) + copia + " (permissões " + modo +
           "). Restrinja-o ao dono (chmod 600 " + copia + ") e tente de novo (empresa 1)";
  };
  struct Caso {
    fs::perms modo;
    const char* texto;
  };
  const fs::perms dono = fs::perms::owner_read | fs::perms::owner_write;
  // Group and others are tried together and then apart, so one read bit is enough for a refusal:
  // 0640 fails through the group alone, 0604 through others alone.
  for (const Caso& caso : {Caso{dono | fs::perms::group_read | fs::perms::others_read, "0644"},
                           Caso{dono | fs::perms::group_read, "0640"}, Caso{dono | fs::perms::others_read, "0604"}}) {
    SCOPED_TRACE(caso.texto);
    // Replace sets exactly this mode, whatever the copy or the previous round left.
    fs::permissions(copia, caso.modo, fs::perm_options::replace);
    EXPECT_EQ(MensagemDe([&] { TnControleCertificadoDigital::Registrar(Conexao(), 1, copia, c.valido.senha); }),
              recusa(caso.texto));
    EXPECT_FALSE(TnControleCertificadoDigital::TemCertificado(Conexao(), 1));
  }
  fs::permissions(copia, dono, fs::perm_options::replace);
  TnControleCertificadoDigital::Registrar(Conexao(), 1, copia, c.valido.senha);
  EXPECT_EQ(MensagemDe([&] { TnControleCertificadoDigital::Carregar(Conexao(), 1); }), "(nenhum erro)");
  // The mode is loosened after a successful recording, which proves that loading checks it again
  // and does not rely on the earlier check.
  fs::permissions(copia, dono | fs::perms::others_read, fs::perm_options::replace);
  EXPECT_EQ(MensagemDe([&] { TnControleCertificadoDigital::Carregar(Conexao(), 1); }), recusa("0604"));
  fs::remove(copia);
}

// The demo's certificate: its file in the certificate folder, readable by its
// owner only, recorded like a clerk's; a file whose recording fails is removed.
TEST_P(ControleCertificadoTeste, AutoAssinadoGravadoNaPastaDosCertificados) {
  const std::string pasta = Certificados().pasta + "/pasta_" + std::to_string(TipoCon());
  ::setenv("TAVIREL_CERTIFICADOS", pasta.c_str(), 1);
  const TnCertificadoDigital gravado =
      GravarCertificadoAutoAssinado(Conexao(), 1, "Empresa Demonstração:12345678000195", 3652);
  // The file's location is derived from the serial, so the test can find it without being told the
  // path.
  const std::string arquivo = TnControleValidacaoCertificado::MontarCaminhoCertificado(gravado.Serial());
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
  // The mask leaves out special bits such as setuid and compares only the nine read, write and
  // execute bits, here 0600.
  EXPECT_EQ(fs::status(arquivo).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Info(1, TnTipoInfoCertificado::Caminho), arquivo);
  const TnCertificadoDigital lido = TnControleCertificadoDigital::Carregar(Conexao(), 1);
  EXPECT_EQ(lido.Serial(), gravado.Serial());
  EXPECT_EQ(lido.CNPJ(), "12345678000195");
  EXPECT_EQ(lido.NomeComum(), "Empresa Demonstração:12345678000195");
  // The certificate was asked for 3652 days, so more than 3650 leaves a small margin for the day
  // changing during the test.
  EXPECT_GT(lido.ValidoAte().Data(), TnData::Hoje().SomarDias(3650));
  EXPECT_EQ(PegarValorCampo("ESOCIALCFG", "CERTIFDIGITAL", "CODIGOEMPRESA = 1").ComoString(), gravado.Serial());
  // No password was passed in: one of 32 characters is generated, and it can be read back only
  // through the controller.
  const std::string senha = Info(1, TnTipoInfoCertificado::Senha);
  EXPECT_EQ(senha.size(), 32u);
  EXPECT_EQ(PegarValorCampo("ESOCIALCERTIFICADO", "SENHACERTIFICADO", "CODIGOEMPRESA = 1").ComoString().find(senha),
            std::string::npos);

  // Dropping the table makes the second recording fail, so the folder must end with one file, the
  // first certificate's.
  ExecutarSQLDireto("DROP TABLE ESOCIALCERTIFICADO");
  EXPECT_THROW(GravarCertificadoAutoAssinado(Conexao(), 1, "Empresa Demonstração:12345678000195", 30), std::exception);
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 1) << "only the first file stays";
  ::unsetenv("TAVIREL_CERTIFICADOS");
}

// The TEST_P bodies above run only through this instantiation, which supplies the engine
// parameter.
TAVIREL_NOS_DOIS_MOTORES(ControleCertificadoTeste);

}  // namespace
}  // namespace nCertificadoDigital_U_test
}  // namespace bookkeeping
