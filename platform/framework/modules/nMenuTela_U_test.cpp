#include "nMenuTela_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nMenuTela_U_test {
namespace {

TEST(MenuTela, CaminhoDigitadoComBarras) {
  struct Caso {
    std::string texto;
    std::vector<std::string> caminho;
  };
  for (const Caso& c : std::vector<Caso>{
           {"Configurações\\Lotações Tributárias", {"Configurações", "Lotações Tributárias"}},
           {"Eventos", {"Eventos"}},
           {"\\Facilitadores\\\\Auditorias\\", {"Facilitadores", "Auditorias"}},
           {"Demonstrativos\\DCTFWeb / Empregador", {"Demonstrativos", "DCTFWeb / Empregador"}},
           {"", {}},
       }) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(CaminhoDoMenu(c.texto), c.caminho);
  }
}

// An entry is found by the captions of its groups, in any case; a path
// that stops short names the group, one that goes past an entry names none.
TEST(MenuTela, EntradaPeloCaminho) {
  const std::vector<TnItemMenuTela> menu = {
      {"Eventos", "TnEventos", -1, 0, {}},
      {"Configurações", "", -1, 0,
       {{"Gerenciador", "TnGerenciador", -1, 0, {}},
        {"Processos", "", -1, 0, {{"Vincular", "TnVincular", -1, 0, {}}}}}},
  };
  EXPECT_EQ(EncontrarItemMenu(menu, {"CONFIGURAçõES", "processos", "VINCULAR"}), &menu[1].filhos[1].filhos[0]);
  EXPECT_EQ(EncontrarItemMenu(menu, {"Configurações"}), &menu[1]);
  EXPECT_EQ(EncontrarItemMenu(menu, {"Eventos", "Vincular"}), nullptr);
  EXPECT_EQ(EncontrarItemMenu(menu, {"Processos"}), nullptr);
  EXPECT_EQ(MenuEmTexto(menu),
            "Eventos -> TnEventos\nConfigurações\n  Gerenciador -> TnGerenciador\n  Processos\n"
            "    Vincular -> TnVincular\n");
}

}  // namespace
}  // namespace nMenuTela_U_test
}  // namespace fw
