#include "nUtileSocialErrosSolucoes_U.h"

#include <gtest/gtest.h>

#include <string>

namespace bookkeeping {
namespace nUtileSocialErrosSolucoes_U_test {
namespace {

TEST(UtileSocialErrosSolucoes, ChaveDoLocalOuDaDescricao) {
  const TnUtileSocialErrosSolucoes& s = TnUtileSocialErrosSolucoes::Instancia();
  struct Caso {
    const char* texto;
    const char* chave;
  };
  for (const Caso& c : {
           Caso{"/eSocial/evtInfoEmpregador/infoEmpregador[1]/inclusao/infoCadastro/classTrib",
                "evtInfoEmpregador.infoEmpregador.inclusao.infoCadastro.classTrib"},
           Caso{"/ns1:eSocial/ns1:evtTabRubrica", "evtTabRubrica"},
           Caso{"/raiz/no", "raiz.no"},
           Caso{"O CNPJ informado é inválido.", "o-cnpj-informado-e-invalido"},
           Caso{"  Ação não permitida!  ", "acao-nao-permitida"},
           Caso{"", ""},
           Caso{"?!", ""},
       }) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(s.MontarChaveApartirDoErro(c.texto), c.chave);
  }
  EXPECT_LE(s.MontarChaveApartirDoErro(std::string(500, 'a')).size(), TnUtileSocialErrosSolucoes::kTamanhoMaximoChave);
}

TEST(UtileSocialErrosSolucoes, ChaveNoPadrao) {
  const TnUtileSocialErrosSolucoes& s = TnUtileSocialErrosSolucoes::Instancia();
  for (const char* boa : {"evtTabRubrica.infoRubrica", "codigo-invalido", "a1"}) EXPECT_TRUE(s.ChaveEstaNoPadrao(boa)) << boa;
  for (const char* ma : {"", "-a", "a.", "a..b", "a b", "a/b", "a%2F", "ação"}) EXPECT_FALSE(s.ChaveEstaNoPadrao(ma)) << ma;
  EXPECT_FALSE(s.ChaveEstaNoPadrao(std::string(121, 'a')));
}

TEST(UtileSocialErrosSolucoes, EnderecoDaPaginaSoEmHttps) {
  EXPECT_EQ(EnderecoPaginaChave("https://ajuda.example/", "a.b"), "https://ajuda.example/docs/page/chave/a.b");
  EXPECT_EQ(EnderecoPaginaChave("https://ajuda.example", "a b/ç"), "https://ajuda.example/docs/page/chave/a%20b%2F%C3%A7");
  EXPECT_EQ(EnderecoPaginaChave("https://ajuda.example", ""), "https://ajuda.example/docs/page/chave/");
  for (const char* site : {"", "http://ajuda.example", "file:///etc", "javascript:alert(1)", "https://"})
    EXPECT_EQ(EnderecoPaginaChave(site, "a"), "") << site;
}

}  // namespace
}  // namespace nUtileSocialErrosSolucoes_U_test
}  // namespace bookkeeping
