/*
 * Checks the domestic work area from its registered class: the menu action with the host setting
 * off and on, then the opened screen's items and texts. A second test follows the link between the
 * transmission control and the closing by hand, which share one right.
 */
#include "nRuvDPAreaTrabalhoESocialDomestico_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPAreaTrabalhoESocialDomestico_U_test {

using namespace fw;
using namespace report;
namespace {

class AreaTrabalhoDomesticasTeste : public fw::teste::TnTesteModulo {};

TEST_P(AreaTrabalhoDomesticasTeste, InTheMenuOnlyWithTheHostSettingAndItsThreeItemsInOrder) {
  const TnMetaClasse* meta = nFindClass("TnRuvDPAreaTrabalhoESocialDomestico");
  ASSERT_NE(meta, nullptr);
  // This is a reference to the context's own modes, so the change made in the loop is what the
  // next action list sees.
  TnModosHost& modos = ModosHost(Contexto());
  for (bool ligada : {false, true}) {
    SCOPED_TRACE(ligada);
    modos.opcoes.habilitaAreaTrabalhoDomesticas = ligada;
    // A new list for each turn keeps the action of the turn before from being the one found.
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction("actTnRuvDPAreaTrabalhoESocialDomestico");
    // The action must exist in both turns. The setting decides just whether it makes a menu entry,
    // which the last check of the loop compares.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho\\09 eSocial Domésticas");
    EXPECT_EQ(a->Caption(), "Área de Trabalho - eSocial Domésticas (Beta)");
    EXPECT_EQ(a->Ordem(), 9);
    EXPECT_TRUE(a->ControlaDireito());
    EXPECT_EQ(a->DireitoPadrao(), "56");
    EXPECT_EQ(a->CriarMenu(), ligada);
  }
  // The loop ended with the setting on, and the screen is opened in that state.
  auto& area = Abrir<TnRuvDPAreaTrabalhoESocialDomestico>("TnRuvDPAreaTrabalhoESocialDomestico");
  EXPECT_EQ(area.Menu().EmTexto(),
            "Configuração -> TnRuvDMCfgESocialDom\n"
            "Execução -> TnRuvDPExecucaoESocialDomesticas\n"
            "Controle de Transmissão -> TnRuvDPControleTransmissaoESocialDomesticas\n");
  EXPECT_EQ(area.GetTituloArea(), "ESocial Domésticas");
  EXPECT_EQ(area.GetMenuColor(), 11948632);
  EXPECT_EQ(area.GetDescricaoArea(),
            "Aqui você pode realizar o envio dos dados das domésticas para o portal do eSocial.");
  EXPECT_TRUE(area.CriadoComoAreaTrabalho());
}

// The closing by hand and the control screen's actions run under the
// control's right; both are in the domestic area, owned by the work area.
TEST_P(AreaTrabalhoDomesticasTeste, TheClosingByHandTakesTheControlsRight) {
  TnActionList lista;
  for (const char* classe : {"TnRuvDPControleTransmissaoESocialDomesticas", "TnRuvDPDomesticasConcluidaIntervencao"})
    nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* controle = lista.FindAction("actTnRuvDPControleTransmissaoESocialDomesticas");
  const TnAction* conclusao = lista.FindAction("actTnRuvDPDomesticasConcluidaIntervencao");
  ASSERT_NE(controle, nullptr);
  ASSERT_NE(conclusao, nullptr);
  EXPECT_EQ(controle->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoESocialDomestico");
  EXPECT_TRUE(controle->ControlaDireito());
  EXPECT_TRUE(conclusao->CriarMenu());
  EXPECT_EQ(conclusao->NomeDireitoEmprestado(), "actTnRuvDPControleTransmissaoESocialDomesticas");
  // Equal hashes show that the loan takes effect: granting or refusing the control's right decides
  // for the closing as well.
  EXPECT_EQ(conclusao->HashDireito(), controle->HashDireito());
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoDomesticasTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoESocialDomestico_U_test
}  // namespace corvane
