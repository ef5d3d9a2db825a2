#include "nRuvConstJSDCTFWebAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace nRuvConstJSDCTFWebAutomatizada_U_test {
namespace {

// Login and home are matched whole, the others by containing the setting;
// the first match in the table's order wins and an empty setting matches
// nothing.
TEST(ConstJSDCTFWebAutomatizadaTeste, PaginaDoEnderecoPelaTabela) {
  const TnEnderecosDCTFWebAutomatizada e{"https://ecac.teste/login", "https://sso.teste/", "https://ecac.teste/ecac/",
                                         "/ecac/Aplicacao.aspx", "https://dctfweb.teste/"};
  struct Caso {
    const char* endereco;
    TnPaginaDCTFWeb pagina;
  };
  const Caso casos[] = {
      {"https://ecac.teste/login", TnPaginaDCTFWeb::Login},
      {"https://ecac.teste/login?x=1", TnPaginaDCTFWeb::Outra},
      {"https://sso.teste/login?site=ecac", TnPaginaDCTFWeb::SSO},
      {"https://ecac.teste/ecac/", TnPaginaDCTFWeb::Home},
      {"https://ecac.teste/ecac/Aplicacao.aspx?id=5", TnPaginaDCTFWeb::Aplicacao},
      {"https://dctfweb.teste/ListaDctfs.aspx", TnPaginaDCTFWeb::DCTFWeb},
      {"https://outro.teste/", TnPaginaDCTFWeb::Outra},
  };
  for (const Caso& c : casos) EXPECT_EQ(PaginaDoEndereco(e, c.endereco), c.pagina) << c.endereco;
  const TnEnderecosDCTFWebAutomatizada vazio{};
  EXPECT_EQ(PaginaDoEndereco(vazio, "https://qualquer.teste/"), TnPaginaDCTFWeb::Outra);
  EXPECT_EQ(PaginaDoEndereco(vazio, ""), TnPaginaDCTFWeb::Outra);
  EXPECT_EQ(vazio.Configurados().size(), 0u);
  EXPECT_EQ(e.Configurados().size(), 5u);
}

// The category of the filter, and the values typed into the scripts as literals.
TEST(ConstJSDCTFWebAutomatizadaTeste, ScriptsComOsValoresDaExecucao) {
  EXPECT_EQ(IndiceCategoriaDeclaracaoDCTFWeb(1), 5);
  EXPECT_EQ(IndiceCategoriaDeclaracaoDCTFWeb(2), 1);
  EXPECT_NE(ScriptPasso8DCTFWeb("01/03/2025", 2).find("$('#txtDataFinal').val(\"01/03/2025\");"), std::string::npos);
  EXPECT_NE(ScriptPasso4DCTFWeb("0").find("$('#txtNIPapel2').val(\"0\");"), std::string::npos);
  EXPECT_EQ(ScriptPasso4DCTFWeb("1'); x('").find("1'"), std::string::npos);
  // Transmit when the link is shown, else emit the guide.
  const std::string passo9 = ScriptPasso9DCTFWeb();
  const auto transmitir = passo9.find("lkbTransmitir')[0].click()");
  const auto guia = passo9.find("lnkImgEmitirGuiaPagamento')[0].click()");
  ASSERT_NE(transmitir, std::string::npos);
  ASSERT_NE(guia, std::string::npos);
  EXPECT_LT(passo9.find("is(':visible')"), transmitir);
  EXPECT_LT(passo9.find("} else {"), guia);
  EXPECT_LT(transmitir, passo9.find("} else {"));
}

}  // namespace
}  // namespace nRuvConstJSDCTFWebAutomatizada_U_test
}  // namespace corvane
