#include "nRuvDpAreaTrabalhoDomesticoMei_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {
namespace nRuvDpAreaTrabalhoDomesticoMei_U_test {

using namespace fw;
namespace {

class AreaTrabalhoDomesticoTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  TnRuvDpAreaTrabalhoDomesticoMei& Area() {
    Responder();
    return Abrir<TnRuvDpAreaTrabalhoDomesticoMei>("TnRuvDpAreaTrabalhoDomesticoMei");
  }
  static const TnAbaArea* Aba(const TnRuvDpAreaTrabalhoDomesticoMei& area, const std::string& nome) {
    static std::vector<TnAbaArea> abas;
    abas = area.AbasArea();
    for (const TnAbaArea& a : abas)
      if (a.nome == nome) return &a;
    return nullptr;
  }
};

// The groups of the form, the charts' hidden; the scheduled list first, with
// the browser panel below it telling why the portal did not open.
TEST_P(AreaTrabalhoDomesticoTeste, AbreNasAgendadasComOPainelDoPortal) {
  auto& area = Area();
  std::vector<std::string> grupos, itens;
  for (const TnGrupoNavegacao& g : area.GruposNavegacao()) {
    if (g.pagina != "Eventos") continue;
    grupos.push_back(g.caption);
    for (const auto& i : g.itens) itens.push_back(i.caption);
  }
  EXPECT_EQ(grupos, (std::vector<std::string>{"Opções", "Transações", "Processadas", "Carga Inicial"}));
  EXPECT_EQ(itens, (std::vector<std::string>{"&Todas as Empresas", "Excluir Transações Não Processadas", "Agendadas",
                                             "Rejeitadas", "Processadas", "Gerar Eventos Iniciais", "Eventos Tabela",
                                             "Eventos Não Periódicos", "Eventos Periódicos"}));
  EXPECT_EQ(area.AbaAtual(), "TnRuvDMDomesticoMeiTransacao");
  EXPECT_FALSE(area.ProgressoVisivel());
  EXPECT_EQ(area.Controle().PegarEscrituracao(), 3);
  const TnAbaArea* agendadas = Aba(area, "TnRuvDMDomesticoMeiTransacao");
  ASSERT_NE(agendadas, nullptr);
  EXPECT_TRUE(agendadas->painelOrigem);
  EXPECT_EQ(agendadas->legendaOrigem, kCaptionPainelFundoDomesticoMei);
  EXPECT_EQ(agendadas->origem, report::kMsgNavegadorPortalIndisponivel);
  EXPECT_NE(agendadas->subDetalhe, nullptr);
  auto* tela = dynamic_cast<TnRuvControleTelaDomesticoMei*>(area.Controle().Tela("TnRuvDMDomesticoMeiTransacao"));
  ASSERT_NE(tela, nullptr);
  EXPECT_TRUE(tela->Layout().topo);
  EXPECT_EQ(tela->Layout().altura, 150);
}

// The processed and rejected lists take half the window, with no browser panel.
TEST_P(AreaTrabalhoDomesticoTeste, ProcessadasERejeitadasSemPainel) {
  auto& area = Area();
  for (const char* item : {"Processadas", "Rejeitadas"}) {
    area.ExecutarItemNavegacao(item);
    const std::string classe =
        std::string(item) == "Processadas" ? kClasseDomesticoProcessadas : kClasseDomesticoRejeitadas;
    EXPECT_EQ(area.AbaAtual(), classe);
    auto* tela = dynamic_cast<TnRuvControleTelaDomesticoMei*>(area.Controle().Tela(classe));
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->Layout().metadeJanela);
    EXPECT_FALSE(tela->TemPainelNavegador());
    EXPECT_FALSE(Aba(area, classe)->painelOrigem);
  }
}

// Closing the area releases the portal controller.
TEST_P(AreaTrabalhoDomesticoTeste, FecharLiberaOControle) {
  auto& area = Area();
  EXPECT_TRUE(TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::TemInstancia());
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDpAreaTrabalhoDomesticoMei");
  (void)area;
  EXPECT_FALSE(TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::TemInstancia());
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoDomesticoTeste);

}  // namespace
}  // namespace nRuvDpAreaTrabalhoDomesticoMei_U_test
}  // namespace ostrel
