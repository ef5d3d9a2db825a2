#include "nControleXMLeSocial_U.h"

#include <gmock/gmock.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"

namespace bookkeeping {
namespace nControleXMLeSocial_U_test {

using namespace fw;

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST(IdEvento, FormaOficial) {
  const TnDataHora momento = TnDataHora::DeComponentes(2024, 5, 6, 7, 8, 9);
  struct Caso {
    int tipo;
    const char* inscricao;
    int sequencia;
    const char* esperado;
  };
  for (const Caso& c : {Caso{1, "12345678", 1, "ID1123456780000002024050607080900001"},
                        Caso{1, "12.345.678/0001-95", 99999, "ID1123456780001952024050607080999999"},
                        Caso{2, "123.456.789-09", 42, "ID2123456789090002024050607080900042"}}) {
    SCOPED_TRACE(c.inscricao);
    const std::string id = MontarIdEvento(c.tipo, c.inscricao, momento, c.sequencia);
    EXPECT_EQ(id, c.esperado);
    EXPECT_EQ(id.size(), 36u);
  }
  EXPECT_THROW(MontarIdEvento(1, "12345678", momento, 0), EnGeracaoXML);
  EXPECT_THROW(MontarIdEvento(1, "12345678", momento, 100000), EnGeracaoXML);
  EXPECT_THROW(MontarIdEvento(1, "", momento, 1), EnGeracaoXML);
  EXPECT_THROW(MontarIdEvento(1, "123456789012345", momento, 1), EnGeracaoXML);
}

TEST(IdEvento, ProximosNuncaSeRepetemNemAlemDaUltimaSequencia) {
  std::set<std::string> ids;
  constexpr int kQuantidade = 100500;  // more than one second's sequence
  for (int i = 0; i < kQuantidade; ++i) ids.insert(ProximoIdEvento(1, "12345678"));
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kQuantidade));
  EXPECT_THAT(*ids.begin(), ::testing::StartsWith("ID112345678000000"));
}

TEST(RegistroEscritores, UmEscritorPorEventoEnquantoRegistrado) {
  auto& registro = TnRegistroEscritoresEvento::Instancia();
  EXPECT_FALSE(registro.TemEscritor("S-9999"));
  {
    TnRegistroEscritor escritor("S-9999", [](const TnPedidoEvento&) { return TnEventoGerado{"<x/>", "ID"}; });
    EXPECT_TRUE(registro.TemEscritor("S-9999"));
    EXPECT_THROW(registro.Registrar("S-9999", [](const TnPedidoEvento&) { return TnEventoGerado{}; }),
                 std::logic_error);
  }
  EXPECT_FALSE(registro.TemEscritor("S-9999"));
  // The employer's table events come with the layer.
  EXPECT_TRUE(registro.TemEscritor("S-1000"));
  EXPECT_TRUE(registro.TemEscritor("S-1005"));
}

TEST(ControleXML, EventoSemEscritorGeraVazio) {
  TnContextoHost contexto;
  TnControleXMLeSocial controle;
  controle.SetContexto(&contexto);
  controle.SetCodigoEmpresa(1);
  EXPECT_EQ(controle.GerarXML(1, "S-9998", kOperacaoInclusao), "");
}

TEST(ControleXML, LocalizaOLeiautePeloEspacoDeNomes) {
  EXPECT_THAT(LocalizarEsquema("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\"/>"),
              EndsWith("esocial/S-1.3/evtInfoEmpregador.xsd"));
  EXPECT_THAT(LocalizarEsquema("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/v2_01_02\"/>"),
              EndsWith("R-1000-evtInfoContribuinte-v2_01_02_B.xsd"));
  // An EFD-Reinf version names a folder: only the form v9_99_99 does, never
  // a path the namespace makes up.
  for (const char* ruim : {"<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtNaoExiste/v_S_01_03_00\"/>",
                           "<eSocial/>", "não é XML",
                           "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/v2_01_02/../v2_01_02\"/>",
                           "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/../efdreinf/v2_01_02\"/>",
                           "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/V2_01_02\"/>",
                           "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/v2_1_2\"/>"}) {
    SCOPED_TRACE(ruim);
    EXPECT_THROW(LocalizarEsquema(ruim), EnValidacaoXML);
  }
}

// Sets an environment variable for one scope and puts the old value back.
class TnVariavelAmbiente {
 public:
  TnVariavelAmbiente(const char* nome, const std::string& valor) : nome_(nome) {
    if (const char* antes = std::getenv(nome)) antes_ = antes;
    setenv(nome, valor.c_str(), 1);
  }
  ~TnVariavelAmbiente() {
    if (antes_) setenv(nome_, antes_->c_str(), 1);
    else unsetenv(nome_);
  }

 private:
  const char* nome_;
  std::optional<std::string> antes_;
};

// A layout published in two revisions is taken at its latest letter, in
// whatever order the folder lists the files; a single revision is taken as
// it is, and another event's file is never taken.
TEST(ControleXML, UltimaRevisaoDoLeiauteReinf) {
  const std::filesystem::path raiz =
      std::filesystem::temp_directory_path() / ("esquemas-revisao-" + std::to_string(getpid()));
  const std::filesystem::path pasta = raiz / "efdreinf" / "v2_01_02";
  std::filesystem::create_directories(pasta);
  const auto criar = [&](const char* nome) { std::ofstream(pasta / nome) << "<xs:schema/>"; };
  const std::string xml4010 =
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4010PagtoBeneficiarioPF/v2_01_02\"/>";
  const std::string xml4020 =
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4020PagtoBeneficiarioPJ/v2_01_02\"/>";
  TnVariavelAmbiente ajuste("TAVIREL_SCHEMAS", raiz.string());
  for (const auto& ordem : {std::vector<const char*>{"_B", "_C", "_A"}, std::vector<const char*>{"_C", "_A", "_B"}}) {
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    for (const char* letra : ordem) criar((std::string("R-4010-evt4010PagtoBeneficiarioPF-v2_01_02") + letra + ".xsd").c_str());
    criar("R-4020-evt4020PagtoBeneficiarioPJ-v2_01_02_B.xsd");
    EXPECT_THAT(LocalizarEsquema(xml4010), EndsWith("R-4010-evt4010PagtoBeneficiarioPF-v2_01_02_C.xsd"));
    EXPECT_THAT(LocalizarEsquema(xml4020), EndsWith("R-4020-evt4020PagtoBeneficiarioPJ-v2_01_02_B.xsd"));
  }
  std::filesystem::remove_all(raiz);
}

// The copy the build puts beside the programs is found without any setting;
// TAVIREL_SCHEMAS names another folder, and a folder that is not there is one
// clear error, raised before any file is looked up.
TEST(ControleXML, PastaDosEsquemasOficiais) {
  {
    TnVariavelAmbiente semAjuste("TAVIREL_SCHEMAS", "");
    const std::filesystem::path pasta = PastaEsquemas();
    EXPECT_EQ(pasta.filename(), "schemas");
    EXPECT_EQ(pasta.parent_path().filename(), "tavirel");
    EXPECT_TRUE(std::filesystem::exists(pasta / "esocial/S-1.3/evtAdmissao.xsd"));
    EXPECT_TRUE(std::filesystem::exists(pasta / "efdreinf/v2_01_02"));
  }
  const std::filesystem::path outra =
      std::filesystem::temp_directory_path() / ("esquemas-teste-" + std::to_string(getpid()));
  std::filesystem::create_directories(outra / "esocial");
  {
    TnVariavelAmbiente ajuste("TAVIREL_SCHEMAS", outra.string());
    EXPECT_EQ(PastaEsquemas(), outra.string());
    // Its own folder holds no layout: the file's own error names it.
    EXPECT_THAT([] { LocalizarEsquema("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\"/>"); },
                ::testing::ThrowsMessage<EnValidacaoXML>(HasSubstr(outra.string())));
  }
  std::filesystem::remove_all(outra);
  {
    TnVariavelAmbiente ausente("TAVIREL_SCHEMAS", outra.string());
    for (const auto& chamada : std::vector<std::function<void()>>{
             [] { PastaEsquemas(); },
             [] { LocalizarEsquema("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\"/>"); },
             [] { TnContextoHost contexto; ValidarXMLEvento(contexto, "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/v2_01_02\"/>"); }}) {
      EXPECT_THAT(chamada, ::testing::ThrowsMessage<EnValidacaoXML>(
                               HasSubstr("Esquemas oficiais não encontrados em " + outra.string())));
    }
  }
}

TEST(ControleXML, EspacoDeNomesDoLeiaute) {
  const std::string esperado = "http://www.esocial.gov.br/schema/evt/evtTabEstab/v_S_01_03_00";
  for (const char* versao : {"S_01_03_00", "S-1.3", "v_S_01_03_00", "S-1.3.0"}) {
    SCOPED_TRACE(versao);
    EXPECT_EQ(EspacoNomesESocial("evtTabEstab", versao), esperado);
  }
  EXPECT_EQ(EspacoNomesESocial("evtTabEstab", "S-1.2"), "http://www.esocial.gov.br/schema/evt/evtTabEstab/v_S_01_02_00");
  for (const char* ruim : {"", "2.5", "S-", "S_1_3"}) {
    SCOPED_TRACE(ruim);
    EXPECT_THROW(EspacoNomesESocial("evtTabEstab", ruim), EnGeracaoXML);
  }
}

TEST(ControleXML, AssinaturaPresente) {
  EXPECT_TRUE(XmlComAssinatura("<a><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></a>"));
  EXPECT_TRUE(XmlComAssinatura("<a><ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"/></a>"));
  EXPECT_FALSE(XmlComAssinatura("<a><Signature/></a>"));
  EXPECT_FALSE(XmlComAssinatura("<a/>"));
}

TEST(ControleXML, SemCertificadoAssinarFalhaNomeandoEmpresaEEvento) {
  TnContextoHost contexto;
  TnControleXMLeSocial controle;
  controle.SetContexto(&contexto);
  controle.SetCodigoEmpresa(7);
  controle.SetXML("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
                  "<evtInfoEmpregador Id=\"ID1\"/></eSocial>");
  try {
    controle.AssinarXML("S-1000");
    FAIL() << "assinou sem certificado";
  } catch (const EnAssinaturaXML& e) {
    EXPECT_STREQ(e.what(), "A empresa 7 não tem certificado digital configurado para o evento S-1000.");
  }
  EXPECT_EQ(controle.XMLAssinado(), "");
}

// A signer that records what it was asked and marks the XML.
class TnAssinadorEco : public ITnAssinadorXML {
 public:
  std::string Assinar(const std::string& xml, const std::string& id) override {
    pedido = id;
    return xml + "<!--assinado-->";
  }
  std::string pedido;
};

TEST(ControleXML, AssinaOElementoDoEventoPeloIdEAceitaXMLJaAssinado) {
  TnContextoHost contexto;
  auto assinador = std::make_shared<TnAssinadorEco>();
  InstalarFonteAssinador(contexto, [&](int empresa, const std::string& evento) -> std::shared_ptr<ITnAssinadorXML> {
    return empresa == 3 && evento == "S-1005" ? assinador : nullptr;
  });
  TnControleXMLeSocial controle;
  controle.SetContexto(&contexto);
  controle.SetCodigoEmpresa(3);
  controle.SetXML("<eSocial><evtTabEstab Id=\"ID1123\"/></eSocial>");
  controle.AssinarXML("S-1005");
  EXPECT_EQ(assinador->pedido, "ID1123");
  EXPECT_THAT(controle.XMLAssinado(), EndsWith("<!--assinado-->"));

  const std::string jaAssinado = "<eSocial><e Id=\"X\"/><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></eSocial>";
  controle.SetXML(jaAssinado);
  EXPECT_TRUE(controle.XmlComAssinatura());
  controle.AssinarXML("S-1000");  // no signer for S-1000: the signature it has stays
  EXPECT_EQ(controle.XMLAssinado(), jaAssinado);
}

}  // namespace
}  // namespace nControleXMLeSocial_U_test
}  // namespace bookkeeping
