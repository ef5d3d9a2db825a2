#include "nXMLEventoEmpresa_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "nAssinadorCertificado_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nCertificadoDigital_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"

namespace bookkeeping {
namespace nXMLEventoEmpresa_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using ::testing::HasSubstr;

class TnAssinadorMarca : public ITnAssinadorXML {
 public:
  std::string Assinar(const std::string& xml, const std::string&) override {
    return xml.substr(0, xml.rfind("</eSocial>")) +
           "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
           "<CanonicalizationMethod Algorithm=\"c14n\"/><SignatureMethod Algorithm=\"rsa-sha256\"/>"
           "<Reference URI=\"\"><DigestMethod Algorithm=\"sha256\"/><DigestValue>AAAA</DigestValue></Reference>"
           "</SignedInfo><SignatureValue>AAAA</SignatureValue></Signature></eSocial>";
  }
};

class XMLEventoEmpresaTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    TnOpcoesEsquema opcoes;
    opcoes.demo = true;
    CriarOuAtualizarEsquema(Conexao(), opcoes);
  }
};

TEST_P(XMLEventoEmpresaTeste, DaEmpresaDemonstracaoAssinadoEValidado) {
  InstalarFonteAssinador(Contexto(), [](int empresa, const std::string&) -> std::shared_ptr<ITnAssinadorXML> {
    return empresa == 1 ? std::make_shared<TnAssinadorMarca>() : nullptr;
  });
  const std::string xml = GerarXMLEventoAssinado(Contexto(), {1, "S-1000", kOperacaoInclusao, {}});
  EXPECT_THAT(xml, HasSubstr("<evtInfoEmpregador Id=\"ID1123456780000"));
  EXPECT_TRUE(XmlComAssinatura(xml));

  try {
    GerarXMLEventoAssinado(Contexto(), {2, "S-1000", kOperacaoInclusao, {}});
    FAIL() << "empresa 2 não existe";
  } catch (const EnGeracaoXML& e) {
    EXPECT_STREQ(e.what(), "O XML do evento S-1000 da empresa 2 gerou vazio: o cadastro do evento não existe.");
  }
  EXPECT_THROW(GerarXMLEventoAssinado(Contexto(), {1, "S-2200", kOperacaoInclusao, {}}), EnGeracaoXML);
}

TEST_P(XMLEventoEmpresaTeste, SemCertificadoFalhaNomeandoEmpresaEEvento) {
  try {
    GerarXMLEventoAssinado(Contexto(), {1, "S-1005", kOperacaoInclusao, {{"CODIGOESTAB", 1}}});
    FAIL() << "assinou sem certificado";
  } catch (const EnAssinaturaXML& e) {
    EXPECT_STREQ(e.what(), "A empresa 1 não tem certificado digital configurado para o evento S-1005.");
  }
}

TAVIREL_NOS_DOIS_MOTORES(XMLEventoEmpresaTeste);

// With the company's real certificate: the reference tool verifies what we sign.
class XMLEventoEmpresaCertificadoTeste : public XMLEventoEmpresaTeste {
 protected:
  static void SetUpTestSuite() {
    pasta_ = (std::filesystem::path(::testing::TempDir()) / ("xmlevento_" + std::to_string(::getpid()))).string();
    certificado_ = fw::teste::CriarCertificadoTeste(pasta_, "senha-teste");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(pasta_); }
  void SetUp() override {
    XMLEventoEmpresaTeste::SetUp();
    if (IsSkipped()) return;
    ::setenv("TAVIREL_CHAVE_LOCAL", (pasta_ + "/chave_" + std::to_string(TipoCon())).c_str(), 1);
    TnControleCertificadoDigital::Registrar(Conexao(), 1, certificado_.pfx, certificado_.senha);
    InstalarAssinadorCertificado(Contexto());
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    XMLEventoEmpresaTeste::TearDown();
  }
  static bool VerificaComXmlsec1(const std::string& xml, const std::string& elemento) {
    const std::string arquivo = pasta_ + "/evento.xml";
    std::ofstream(arquivo, std::ios::binary) << xml;
    return std::system(("xmlsec1 --verify --id-attr:Id " + elemento + " --trusted-pem " +
                        fw::teste::Aspas(certificado_.pem) + " " + fw::teste::Aspas(arquivo) + " >/dev/null 2>&1")
                           .c_str()) == 0;
  }
  static inline std::string pasta_;
  static inline fw::teste::TnCertificadoTeste certificado_;
};

TEST_P(XMLEventoEmpresaCertificadoTeste, S1000ES1005AssinadosVerificamNoXmlsec1) {
  const std::string s1000 = GerarXMLEventoAssinado(Contexto(), {1, "S-1000", kOperacaoInclusao, {}});
  EXPECT_TRUE(VerificaComXmlsec1(s1000, "evtInfoEmpregador"));
  const std::string s1005 = GerarXMLEventoAssinado(Contexto(), {1, "S-1005", kOperacaoAlteracao, {{"CODIGOESTAB", 1}}});
  EXPECT_TRUE(VerificaComXmlsec1(s1005, "evtTabEstab"));
  // A changed byte of the signed event no longer verifies.
  std::string alterado = s1000;
  alterado.replace(alterado.find("<classTrib>99"), 13, "<classTrib>98");
  EXPECT_FALSE(VerificaComXmlsec1(alterado, "evtInfoEmpregador"));
}

TAVIREL_NOS_DOIS_MOTORES(XMLEventoEmpresaCertificadoTeste);

// A recorded transaction's request: its event, operation and eSocial layout.
class PedidoDaTransacaoTeste : public XMLEventoEmpresaTeste {
 protected:
  static void SetUpTestSuite() { teste::GarantirTabelasTransacao(); }
};

TEST_P(PedidoDaTransacaoTeste, EventoOperacaoELeiauteDaTransacao) {
  teste::InserirTransacao(Conexao(), 1, 801, "S-1020", kStatusAgendada, nullptr, kOperacaoExclusao);
  teste::InserirTransacao(Conexao(), 1, 802, "S-1010", kStatusAgendada);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET OPERACAO = NULL, VERSAOLEIAUTEESOCIAL = :V WHERE "
                     "CODIGOESOCIALTRANSACAO = 802",
                     {{"V", EnumToValue(TneSocialVersaoLeiaute::nvlS01_02_00)}});
  const TnPedidoXMLEvento exclusao = PedidoDaTransacao(Conexao(), 1, 801);
  EXPECT_EQ(exclusao.evento, "S-1020");
  EXPECT_EQ(exclusao.operacao, kOperacaoExclusao);
  EXPECT_EQ(exclusao.codigoTransacao, 801);
  EXPECT_EQ(exclusao.versaoLeiaute, "") << "none recorded: the company's";
  EXPECT_TRUE(exclusao.chave.empty()) << "the writer reads the key rows";
  const TnPedidoXMLEvento antiga = PedidoDaTransacao(Conexao(), 1, 802, "S-1010");
  EXPECT_EQ(antiga.operacao, kOperacaoInclusao);
  EXPECT_EQ(antiga.versaoLeiaute, NomeVersaoLeiaute(TneSocialVersaoLeiaute::nvlS01_02_00));
  EXPECT_THROW(PedidoDaTransacao(Conexao(), 1, 802, "S-1020"), EnGeracaoXML);
  EXPECT_THROW(PedidoDaTransacao(Conexao(), 2, 801), EnGeracaoXML);
}

TAVIREL_NOS_DOIS_MOTORES(PedidoDaTransacaoTeste);

}  // namespace
}  // namespace nXMLEventoEmpresa_U_test
}  // namespace bookkeeping
