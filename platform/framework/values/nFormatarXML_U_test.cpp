#include "nFormatarXML_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace nFormatarXML_U_test {
namespace {

using ::testing::HasSubstr;

TEST(FormatarXML, IndentaElementosEGuardaTextoEAtributos) {
  struct Caso {
    const char* nota;
    const char* entrada;
    const char* saida;
  };
  const Caso casos[] = {
      {"sem declaração", "<eSocial><evt Id=\"ID1\"><ide>1</ide><txt>a  b</txt></evt></eSocial>",
       "<eSocial>\n  <evt Id=\"ID1\">\n    <ide>1</ide>\n    <txt>a  b</txt>\n  </evt>\n</eSocial>"},
      {"com declaração", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>ção</b></a>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b>ção</b>\n</a>"},
      {"já indentado", "<a>\n    <b>1</b>\n</a>\n", "<a>\n  <b>1</b>\n</a>"},
      {"namespace e vazio", "<e xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\"><x/></e>",
       "<e xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">\n  <x/>\n</e>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    const std::string formatado = FormatXMLData(c.entrada);
    EXPECT_EQ(formatado, c.saida);
    EXPECT_EQ(FormatXMLData(formatado), formatado);
  }
}

TEST(FormatarXML, RecusaOQueNaoEhXMLComAMensagemDoParser) {
  struct Caso {
    const char* entrada;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"<a><b></a>", "tag"},
      {"texto simples", "Start tag expected"},
      {"", "Documento vazio."},
      {"   ", "Start tag expected"},
      {"<a>1</a><b/>", "Extra content at the end of the document"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    try {
      FormatXMLData(c.entrada);
      ADD_FAILURE() << "aceito";
    } catch (const EXMLMalFormado& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.mensagem));
      EXPECT_FALSE(std::string(e.what()).ends_with("\n"));
    }
  }
}

// An entity that names a file is never read into the text.
TEST(FormatarXML, NaoLeEntidadesExternas) {
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>";
  std::string formatado;
  try {
    formatado = FormatXMLData(xml);
  } catch (const EXMLMalFormado&) {
    return;
  }
  EXPECT_THAT(formatado, ::testing::Not(HasSubstr("root:")));
}

}  // namespace
}  // namespace nFormatarXML_U_test
}  // namespace fw
