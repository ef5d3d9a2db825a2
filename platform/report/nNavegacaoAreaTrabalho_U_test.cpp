#include "nNavegacaoAreaTrabalho_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace report {
namespace nNavegacaoAreaTrabalho_U_test {

using namespace fw;

namespace {

class Navegacao : public ::testing::Test {
 protected:
  void SetUp() override {
    area.AdicionarPagina("Eventos");
    area.AdicionarPagina("Auditorias");
    area.AdicionarGrupo("g", "Transações", "Eventos");
    area.AdicionarAcao("nactAgendadas", "Agendadas", "Ctrl+Alt+D", "dica").SetOnExecute([this](TnAction&) { ++rodou; });
    area.AdicionarAcao("nacSemNada", "Sem Nada");
    area.AdicionarItem("g", "navBAgendadas", "nactAgendadas");
    area.AdicionarItem("g", "navBSemNada", "nacSemNada", "Sem &Nada");
  }
  TnNavegacaoAreaTrabalho area;
  int rodou = 0;
};

// An item runs by its name, its action's name or its caption (count and
// accelerator aside); one without handler is refused; an unknown one too.
TEST_F(Navegacao, ItensPorNomeAcaoOuCaption) {
  area.SetCaptionItem("navBAgendadas", "Agendadas (12)");
  for (const char* item : {"navBAgendadas", "nactagendadas", "Agendadas", "agendadas (3)"}) area.ExecutarItemNavegacao(item);
  EXPECT_EQ(rodou, 4);
  EXPECT_THROW(area.ExecutarItemNavegacao("Sem Nada"), EAction);
  EXPECT_THROW(area.ExecutarItemNavegacao("Outro"), std::out_of_range);
  const auto grupos = area.GruposNavegacao();
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0].itens[0].caption, "Agendadas (12)");
  EXPECT_EQ(grupos[0].itens[0].atalho, "Ctrl+Alt+D");
  EXPECT_EQ(grupos[0].itens[0].hint, "dica");
  EXPECT_TRUE(grupos[0].itens[0].habilitado);
  EXPECT_EQ(grupos[0].itens[1].caption, "Sem &Nada");
  EXPECT_FALSE(grupos[0].itens[1].habilitado);
}

// Several tabs open, one current; closing tells the handler before the tab
// goes and the last tab of its page becomes current; a fixed tab is not closed.
TEST_F(Navegacao, AbasFechamEAvisam) {
  std::vector<std::string> fechadas;
  area.AoFecharAba([&](const std::vector<TnNavegacaoAreaTrabalho::TnAba>& abas, int i) {
    fechadas.push_back(abas[static_cast<std::size_t>(i)].nome);
  });
  area.CriarAba("A", "Aba A");
  area.CriarAba("B", "Aba B").descrever = [](TnAbaArea& a) { a.origem = "origem B"; };
  area.CriarAba("C", "Aba C", false, "Auditorias");
  area.MostrarAba("A");
  EXPECT_EQ(area.AbaAtual(), "A");
  area.SelecionarAba("Aba B");
  EXPECT_EQ(area.AbaAtual(), "B");
  EXPECT_EQ(area.AbasArea()[1].origem, "origem B");
  area.FecharAba("b");
  EXPECT_EQ(fechadas, std::vector<std::string>{"B"});
  EXPECT_EQ(area.AbaAtual(), "A");
  EXPECT_THROW(area.FecharAba("C"), EAction);
  EXPECT_THROW(area.SelecionarAba("Z"), std::out_of_range);
  EXPECT_EQ(area.AbasArea().size(), 2u);
  const std::string texto = AreaNavegacaoEmTexto(area);
  EXPECT_NE(texto.find("Página: Eventos"), std::string::npos);
  EXPECT_NE(texto.find("  * Aba A [A]\n"), std::string::npos);
  EXPECT_NE(texto.find("    Aba C [C] (fixa)"), std::string::npos);
}

TEST(CaptionSemContagem, TiraContagemEAcelerador) {
  EXPECT_EQ(CaptionSemContagem("Agendadas (12)"), "Agendadas");
  EXPECT_EQ(CaptionSemContagem("&Todas as Empresas"), "Todas as Empresas");
  EXPECT_EQ(CaptionSemContagem("Rejeitadas c/ Interv."), "Rejeitadas c/ Interv.");
}

}  // namespace
}  // namespace nNavegacaoAreaTrabalho_U_test
}  // namespace report
