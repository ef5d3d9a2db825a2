#include "nRuvDPWizardImpXMLGravarDados_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPWizardImpXMLGravarDados_U_test {

using namespace fw;

namespace {

class WizardGravarDadosTeste : public fw::teste::TnTesteModulo {};

// Six pages in the order the alterations are reviewed, no title, and its
// menu item in the import's work area.
TEST_P(WizardGravarDadosTeste, SixPagesInReviewOrderAndItsMenuItem) {
  auto& w = Abrir<TnRuvDPWizardImpXMLGravarDados>("TnRuvDPWizardImpXMLGravarDados");
  std::vector<std::string> paginas;
  for (int i = 0; i < w.QuantidadePassos(); ++i) paginas.push_back(w.ClassePasso(i) + "=" + w.CaptionPasso(i));
  EXPECT_EQ(paginas, (std::vector<std::string>{"TnRuvDMImpXMLCargoGravar=Cargo - Histórico",
                                               "TnRuvDMImpXMLEscalaGravar=Escala - Histórico",
                                               "TnRuvDMImpXMLSindicatoGravar=Sindicato - Histórico",
                                               "TnRuvDMImpXMLSalarioGravar=Salário - Histórico",
                                               "TnRuvDMImpXMLAltFuncGravar=Alt. Cadastral Funcionário",
                                               "TnRuvDMImpXMLAltDepGravar=Alt. Cadastral Dependente"}));
  EXPECT_EQ(w.GetTituloWizard(), "");
  TnActionList lista;
  nFindClass("TnRuvDPWizardImpXMLGravarDados")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPWizardImpXMLGravarDados");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho\\07 Importação XML eSocial");
  EXPECT_EQ(a->Caption(), "Gravar Dados");
  // Only where the payroll runs.
  TnActionList semFolha;
  nFindClass("TnRuvDPWizardImpXMLGravarDados")->GerarPrincAction(semFolha, {}, {});
  EXPECT_EQ(semFolha.FindAction("actTnRuvDPWizardImpXMLGravarDados"), nullptr);
}

// "GRAVAR DADOS" of the work area opens the wizard, not modal.
TEST_P(WizardGravarDadosTeste, TheWorkAreaOpensIt) {
  std::vector<std::string> abertos;
  InstanciasDM(Contexto()).DefinirApresentador(
      [&](TnDM& dm, bool modal) { abertos.push_back(dm.NomeClasse() + (modal ? " modal" : "")); });
  ExecutarAcaoModulo(Abrir("TnRuvDMImpXML"), "GravarDados");
  EXPECT_EQ(abertos, std::vector<std::string>{"TnRuvDPWizardImpXMLGravarDados"});
}

TAVIREL_NOS_DOIS_MOTORES(WizardGravarDadosTeste);

}  // namespace
}  // namespace nRuvDPWizardImpXMLGravarDados_U_test
}  // namespace corvane
