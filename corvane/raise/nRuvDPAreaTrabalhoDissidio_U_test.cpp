/*
 * Checks the work area from outside: its action in the host's menu, its own menu, texts and help
 * page on the desktop and on the web-server executable, and the opening of its items by class
 * name. The fixture closes an area left open and opens a new one, so a test reads a menu built
 * under the mode it has set.
 */
#include "nRuvDPAreaTrabalhoDissidio_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPAreaTrabalhoDissidio_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
namespace {

TEST(AreaTrabalhoDissidioMenu, AcaoNasAreasDeTrabalho) {
  // The package is started first: the class lookup and the action below rely on its units having
  // registered their classes.
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass(kClasseAreaTrabalhoDissidio);
  ASSERT_NE(meta, nullptr);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  // The action is named after the class: "act" followed by the class name.
  const TnAction* a = lista.FindAction(std::string("act") + kClasseAreaTrabalhoDissidio);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho");
  EXPECT_EQ(a->Caption(), "Dissídio");
  EXPECT_EQ(a->Ordem(), 1);
  EXPECT_TRUE(a->ControlaDireito());
  // The class facts hold the right as the number 56; the action gives it back as text.
  EXPECT_EQ(a->DireitoPadrao(), "56");
}

constexpr const char* kMenuDesktop =
    "Cadastro -> TnRuvDPWizardDissidio\n"
    "Cálculo -> TnRuvDPWizardDissidioCalculo\n"
    "Arquivos\n"
    "  Gerar SEFIP -> TnRuvDPSefip\n"
    "  Gerar GRRF -> TnruvDPGerarGRRF\n"
    "  Exportação Bancária de Salários -> TnruvDPExportSal\n";

class AreaTrabalhoDissidioTeste : public TnTesteModulo {
 protected:
  TnRuvDPAreaTrabalhoDissidio& AbrirArea() {
    // Open modules are looked up by class name without its leading T, hence substr(1):
    // "TnRuvDPAreaTrabalhoDissidio" becomes "nRuvDPAreaTrabalhoDissidio". An instance found is
    // destroyed, as its menu may have been built under another mode.
    if (auto* aberta = FindGlobalDataModule(std::string(kClasseAreaTrabalhoDissidio).substr(1)))
      InstanciasDM(Contexto()).DestruirDM(aberta);
    return Abrir<TnRuvDPAreaTrabalhoDissidio>(kClasseAreaTrabalhoDissidio);
  }
};

TEST_P(AreaTrabalhoDissidioTeste, MenuTituloCorEDescricao) {
  auto& area = AbrirArea();
  EXPECT_EQ(area.Menu().EmTexto(), kMenuDesktop);
  EXPECT_EQ(area.GetTituloArea(), "Dissídio Coletivo");
  // The header's decimal 11948632 in hexadecimal. Blue sits in the high byte: B6 is 182, 52 is 82
  // (green) and 58 is 88 (red).
  EXPECT_EQ(area.GetMenuColor(), 0xB65258);
  EXPECT_EQ(area.GetDescricaoArea(),
            "Aqui você encontra todos os processos pertinentes a rotina das Folhas Complementares, tais como: \n"
            "Cadastrar o Dissídio uma única vez e processar em Múltiplas Empresas, Efetivar Alterações Salariais, "
            "Calcular e Integrar o Rascunho para Pagamento, Conferir as Rescisões Complementares e os impostos "
            "recorrentes INSS, FGTS e IRRF, Gerar holerites e relatórios.");
  EXPECT_TRUE(area.CriadoComoAreaTrabalho());
  EXPECT_EQ(area.GetEnderecoAjuda(), kAjudaDissidioPadrao);
}

// The web-server executable has no bank export; the group stays, and the
// help page is the web client's.
TEST_P(AreaTrabalhoDissidioTeste, ExecutavelWebSemExportacaoBancaria) {
  // The mode is set before the area opens because CreateMenuItems reads it while adding items; a
  // later change would not take the bank export out of a menu already built.
  ModosHost(Contexto()).httpExe = true;
  auto& area = AbrirArea();
  EXPECT_EQ(area.Menu().EmTexto(),
            "Cadastro -> TnRuvDPWizardDissidio\n"
            "Cálculo -> TnRuvDPWizardDissidioCalculo\n"
            "Arquivos\n"
            "  Gerar SEFIP -> TnRuvDPSefip\n"
            "  Gerar GRRF -> TnruvDPGerarGRRF\n");
  EXPECT_EQ(area.GetEnderecoAjuda(), kAjudaDissidioWebPadrao);
  ModosHost(Contexto()).httpExe = false;
}

// The wizards and the GRRF open by name; the pages outside this
// installation answer as any unregistered class, the detail kept.
TEST_P(AreaTrabalhoDissidioTeste, ItensAbremSuaClassePorNome) {
  SelecionarDemo();
  auto& area = AbrirArea();
  EXPECT_EQ(area.AbrirItem({"Cadastro"}).NomeClasse(), "TnRuvDPWizardDissidio");
  TnDM& calculo = area.AbrirItem({"Cálculo"});
  EXPECT_EQ(calculo.NomeClasse(), "TnRuvDPWizardDissidioCalculo");
  for (const std::vector<std::string>& ausente : {std::vector<std::string>{"Arquivos", "Gerar SEFIP"},
                                                  {"Arquivos", "Exportação Bancária de Salários"}}) {
    SCOPED_TRACE(ausente.back());
    EXPECT_THROW(area.AbrirItem(ausente), ERegistroClasse);
    // Compares addresses: a failed opening must leave the calculation wizard opened above as the
    // detail, not close or replace it.
    EXPECT_EQ(area.Detalhe(), &calculo);
  }
  EXPECT_EQ(area.AbrirItem({"Arquivos", "Gerar GRRF"}).NomeClasse(), "TnruvDPGerarGRRF");
}

// The TEST_P cases need an instantiation to run; this macro supplies their parameters.
TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoDissidioTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoDissidio_U_test
}  // namespace corvane
