#include "nAssinaXMLeSocial_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"

namespace bookkeeping {
namespace nAssinaXMLeSocial_U_test {
namespace {

namespace fs = std::filesystem;

class AssinaXMLeSocialTeste : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta_ = (fs::path(::testing::TempDir()) / ("assina_" + std::to_string(::getpid()))).string();
    teste_ = fw::teste::CriarCertificadoTeste(pasta_ + "/a", "senha-teste");
    outro_ = fw::teste::CriarCertificadoTeste(pasta_ + "/b", "outra", "OUTRA EMPRESA:11222333000181");
  }
  static void TearDownTestSuite() { fs::remove_all(pasta_); }

  static TnCertificadoDigital Certificado(const fw::teste::TnCertificadoTeste& c) {
    return TnCertificadoDigital::DeArquivoPKCS12(c.pfx, c.senha);
  }
  static std::string Gravar(const std::string& nome, const std::string& xml) {
    const std::string caminho = pasta_ + "/" + nome;
    std::ofstream(caminho, std::ios::binary) << xml;
    return caminho;
  }
  // The reference tool's verdict, trusting the given certificate.
  static bool VerificaComXmlsec1(const std::string& xml, const std::string& pem, const std::string& idAttr) {
    const std::string arquivo = Gravar("verificar.xml", xml);
    const std::string id = idAttr.empty() ? "" : " --id-attr:Id " + fw::teste::Aspas(idAttr);
    return std::system(("xmlsec1 --verify" + id + " --trusted-pem " + fw::teste::Aspas(pem) + " " +
                        fw::teste::Aspas(arquivo) + " >/dev/null 2>&1")
                           .c_str()) == 0;
  }
  static fs::path Referencia() { return PastaEsquemas(); }
  static std::string Substituir(std::string s, const std::string& de, const std::string& para) {
    const size_t p = s.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    return p == std::string::npos ? s : s.replace(p, de.size(), para);
  }

  static inline std::string pasta_;
  static inline fw::teste::TnCertificadoTeste teste_, outro_;
};

TEST_F(AssinaXMLeSocialTeste, AssinaOEventoComoOESocialPede) {
  const std::string id = teste::IdAmostraS1000(7);
  const std::string assinado = TnAssinaXMLeSocial(Certificado(teste_)).Assinar(teste::AmostraS1000(7), id);

  std::string erro;
  EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(assinado, &erro)) << erro;
  EXPECT_TRUE(VerificaComXmlsec1(assinado, teste_.pem, "evtInfoEmpregador"));
  EXPECT_FALSE(VerificaComXmlsec1(assinado, outro_.pem, "evtInfoEmpregador")) << "trusted only for its own certificate";

  for (const char* esperado :
       {"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">",
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
        "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>",
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>",
        "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>", "<X509Data>", "<X509Certificate>"})
    EXPECT_NE(assinado.find(esperado), std::string::npos) << esperado;
  EXPECT_NE(assinado.find("<Reference URI=\"#" + id + "\">"), std::string::npos);
  // The signature is the root's last child, after the event.
  EXPECT_NE(assinado.find("</evtInfoEmpregador><Signature"), std::string::npos);
  EXPECT_NE(assinado.find("</Signature></eSocial>"), std::string::npos);
  // Its certificate is the signer's.
  std::string pem = Certificado(teste_).CertificadoPEM();
  std::string base64;
  for (char c : pem.substr(pem.find('\n') + 1, pem.find("-----END") - pem.find('\n') - 1))
    if (c != '\n') base64 += c;
  std::string noXml;
  const size_t inicio = assinado.find("<X509Certificate>") + 17;
  for (char c : assinado.substr(inicio, assinado.find("</X509Certificate>") - inicio))
    if (c != '\n') noXml += c;
  EXPECT_EQ(noXml, base64);
}

TEST_F(AssinaXMLeSocialTeste, EventoAssinadoValidaNoLeiauteOficial) {
  const fs::path xsd = Referencia() / "esocial/S-1.3/evtInfoEmpregador.xsd";
  if (!fs::exists(xsd)) GTEST_SKIP() << "official schemas not found: " << xsd;
  const std::string assinado =
      TnAssinaXMLeSocial(Certificado(teste_)).Assinar(teste::AmostraS1000(), teste::IdAmostraS1000());
  const std::string arquivo = Gravar("s1000.xml", assinado);
  EXPECT_EQ(std::system(("xmllint --noout --schema " + fw::teste::Aspas(xsd.string()) + " " + fw::teste::Aspas(arquivo) +
                         " >/dev/null 2>&1")
                            .c_str()),
            0);
}

// Any change after signing is caught, by us and by the reference tool.
TEST_F(AssinaXMLeSocialTeste, DocumentoAlteradoNaoVerifica) {
  const std::string assinado =
      TnAssinaXMLeSocial(Certificado(teste_)).Assinar(teste::AmostraS1000(), teste::IdAmostraS1000());
  const size_t valor = assinado.find("<SignatureValue>") + 16;
  std::string assinaturaTrocada = assinado;
  assinaturaTrocada[valor + 5] = assinaturaTrocada[valor + 5] == 'A' ? 'B' : 'A';
  struct Caso {
    const char* nome;
    std::string xml;
  } casos[] = {
      {"value in the event", Substituir(assinado, "<classTrib>99</classTrib>", "<classTrib>01</classTrib>")},
      {"attribute of the event", Substituir(assinado, "<tpAmb>2</tpAmb>", "<tpAmb>1</tpAmb>")},
      {"signature value", assinaturaTrocada},
      {"digest", Substituir(assinado, "<DigestValue>", "<DigestValue>AAAA")},
  };
  for (const Caso& caso : casos) {
    std::string erro;
    EXPECT_FALSE(TnAssinaXMLeSocial::Verificar(caso.xml, &erro)) << caso.nome;
    EXPECT_FALSE(erro.empty()) << caso.nome;
    EXPECT_FALSE(VerificaComXmlsec1(caso.xml, teste_.pem, "evtInfoEmpregador")) << caso.nome;
  }
}

TEST_F(AssinaXMLeSocialTeste, VerificarExplicaOQueFalta) {
  const TnAssinaXMLeSocial assinador(Certificado(teste_));
  const std::string id = teste::IdAmostraS1000();
  const std::string assinado = assinador.Assinar(teste::AmostraS1000(), id);
  struct Caso {
    std::string xml, mensagem;
  } casos[] = {
      {teste::AmostraS1000(), "O XML não está assinado"},
      {"<eSocial><sem-fim>", "XML inválido"},
      // Only part of the event signed: what a reader takes as the event is not covered.
      {assinador.Assinar("<eSocial><evt Id=\"A\"><x Id=\"B\">1</x><y>2</y></evt></eSocial>", "B"),
       "A referência da assinatura não aponta para o evento do documento: #B"},
      // A second element claiming the signed Id.
      {Substituir(assinado, "<ideEmpregador>", "<ideEmpregador Id=\"" + id + "\">"),
       "O Id assinado se repete no documento: " + id},
      {Substituir(assinado, "<X509Data>", "<X509Data><X509Certificate>bm9wZQ==</X509Certificate>"),
       "A assinatura não traz o certificado digital (X509Certificate)"},
  };
  for (const Caso& caso : casos) {
    std::string erro;
    EXPECT_FALSE(TnAssinaXMLeSocial::Verificar(caso.xml, &erro));
    EXPECT_EQ(erro.find(caso.mensagem), 0u) << erro;
  }
  EXPECT_FALSE(TnAssinaXMLeSocial::Verificar(teste::AmostraS1000()));  // without a place for the reason
}

// The certificate check signs a document without Id by its root's name.
TEST_F(AssinaXMLeSocialTeste, AssinaDocumentoInteiroPeloNomeDaRaiz) {
  const std::string xml = "<eSocial><validandoCertificadoComputador>1</validandoCertificadoComputador></eSocial>";
  const std::string assinado = TnAssinaXMLeSocial(Certificado(outro_)).Assinar(xml, "eSocial");
  EXPECT_NE(assinado.find("<Reference URI=\"\">"), std::string::npos);
  std::string erro;
  EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(assinado, &erro)) << erro;
  EXPECT_TRUE(VerificaComXmlsec1(assinado, outro_.pem, ""));
  // The event's name stands for its Id.
  const std::string porNome =
      TnAssinaXMLeSocial(Certificado(teste_)).Assinar(teste::AmostraS1000(), "evtInfoEmpregador");
  EXPECT_NE(porNome.find("<Reference URI=\"#" + teste::IdAmostraS1000() + "\">"), std::string::npos);
}

TEST_F(AssinaXMLeSocialTeste, RecusaOQueNaoPodeAssinar) {
  const TnAssinaXMLeSocial assinador(Certificado(teste_));
  struct Caso {
    std::string xml, id, mensagem;
  } casos[] = {
      {teste::AmostraS1000(), "ID9999", "Elemento a assinar não encontrado no XML: ID9999"},
      {teste::AmostraS1000(), "ideEvento", "O elemento a assinar não tem o atributo Id: ideEvento"},
      {"<eSocial>", "eSocial", "XML inválido"},
  };
  for (const Caso& caso : casos) {
    try {
      assinador.Assinar(caso.xml, caso.id);
      ADD_FAILURE() << caso.id;
    } catch (const EAssinaturaXML& e) {
      EXPECT_EQ(std::string(e.what()).find(caso.mensagem), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace nAssinaXMLeSocial_U_test
}  // namespace bookkeeping
