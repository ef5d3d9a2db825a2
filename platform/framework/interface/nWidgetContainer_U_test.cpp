/*
 * Checks that each rebuild reads the owner's state afresh, that a failed one keeps the earlier
 * widgets, and that published cards last as long as their container. The layout functions capture
 * local variables by reference, so changing a variable between rebuilds plays the part of a change
 * in the owner's state.
 */
#include "nWidgetContainer_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fw {
namespace nWidgetContainer_U_test {
namespace {

using W = TnWidgetContainer::TnWidget;

TEST(WidgetContainer, ReconstroiDoEstadoAtualEGuardaOAnteriorQuandoFalha) {
  TnWidgetContainer cabecalho;
  EXPECT_EQ(cabecalho.Posicao(), TnWidgetContainer::TnPosicao::Cabecalho);
  EXPECT_FALSE(cabecalho.TryRebuild()) << "sem montagem não há o que mostrar";

  std::string detalhe = "A";
  bool falhar = false;
  cabecalho.DefinirMontagem([&] {
    if (falhar) throw std::runtime_error("sem detalhe");
    return std::vector<W>{{"Área", detalhe, 7}};
  });
  ASSERT_TRUE(cabecalho.TryRebuild());
  detalhe = "B";
  ASSERT_TRUE(cabecalho.TryRebuild());
  EXPECT_EQ(cabecalho.Widgets(), (std::vector<W>{{"Área", "B", 7}})) << "lido de novo a cada reconstrução";

  falhar = true;
  EXPECT_FALSE(cabecalho.TryRebuild());
  EXPECT_EQ(cabecalho.Widgets(), (std::vector<W>{{"Área", "B", 7}})) << "a falha deixa o que estava";
}

// Every face shows the widgets as the screen's cards, kept up to date.
TEST(WidgetContainer, PublicadoComoCartoesDaTela) {
  const int tela = 0;
  std::string detalhe = "A";
  {
    // The inner scope destroys the container before the last check, while tela, whose address
    // identifies the screen, still exists.
    TnWidgetContainer cabecalho;
    cabecalho.DefinirMontagem([&] { return std::vector<W>{{"Área", detalhe, 7}}; });
    cabecalho.PublicarNaTela(&tela);
    ASSERT_TRUE(cabecalho.TryRebuild());
    detalhe = "B";
    ASSERT_TRUE(cabecalho.TryRebuild());
    const TnCartoesTela* cartoes = CartoesDaTela(&tela);
    ASSERT_NE(cartoes, nullptr);
    // One entry and not two: the second rebuild finds the card named "Área" and replaces its value
    // A with B.
    EXPECT_EQ(DescreverCartoes(*cartoes), std::vector<std::string>{"[Área] Área: B"});
    EXPECT_EQ(cartoes->Cartoes().front().corValor, 7);
  }
  EXPECT_EQ(CartoesDaTela(&tela), nullptr) << "gone with the container";
}

}  // namespace
}  // namespace nWidgetContainer_U_test
}  // namespace fw
