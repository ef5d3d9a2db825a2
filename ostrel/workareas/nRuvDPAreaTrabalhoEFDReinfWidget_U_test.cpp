/*
 * Checks the two work areas from the outside in three steps: which actions exist for which running
 * modules, the exact text of the menus, and the behaviour of an opened area. The menu tests call
 * the static builders on a bare TnMenu and need no host. The tests on the fixture work with module
 * objects, where the order of set-up decides whether the home detail may load.
 */
#include "nRuvDPAreaTrabalhoEFDReinfWidget_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDPAreaTrabalhoEFDReinfWidget_U_test {

using namespace fw;
using namespace report;
namespace {

constexpr const char* kWidget = "TnRuvDPAreaTrabalhoEFDReinfWidget";
constexpr const char* kWidgetFolha = "TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv";

// The fiscal module's area with index 5, the payroll's twin with index 2;
// with both modules running both actions exist.
TEST(AreaTrabalhoEFDReinfWidgetAcao, UmaAcaoPorModuloDeProduto) {
  // The package is started before the loop because the classes are then looked up by name, and a
  // missing one ends the test at the ASSERT_NE.
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  struct Caso {
    TnModulos rodando;
    bool fiscal;
    bool folha;
  };
  const Caso casos[] = {{{kModuloFiscal}, true, false}, {{kModuloFolha}, false, true},
                        {{kModuloFolha, kModuloFiscal}, true, true}};
  for (const Caso& c : casos) {
    // Context and action list are new for each case; with a shared list the fiscal action of the
    // first case would still be found in the second, where none is expected.
    TnContextoHost contexto;
    TnEscopoContexto escopo(contexto);
    TnActionList lista;
    for (const char* classe : {kWidget, kWidgetFolha}) {
      const TnMetaClasse* meta = nFindClass(classe);
      ASSERT_NE(meta, nullptr) << classe;
      // Both classes are asked in every case, so a missing action can only come from c.rodando.
      meta->GerarPrincAction(lista, {}, c.rodando);
    }
    // An action is found under "act" followed by the class name.
    const TnAction* fiscal = lista.FindAction(std::string("act") + kWidget);
    const TnAction* folha = lista.FindAction(std::string("act") + kWidgetFolha);
    ASSERT_EQ(fiscal != nullptr, c.fiscal);
    ASSERT_EQ(folha != nullptr, c.folha);
    for (const auto& [a, ordem] : {std::pair{fiscal, 5}, std::pair{folha, 2}}) {
      // Presence was already compared above, so a null here is an expected absence; only the third
      // case checks both actions.
      if (!a) continue;
      EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho");
      EXPECT_EQ(a->Caption(), "EFD-Reinf");
      EXPECT_EQ(a->Ordem(), ordem);
      EXPECT_TRUE(a->ControlaDireito());
      // The facts hold the right as the number 56, the action gives it back as text.
      EXPECT_EQ(a->DireitoPadrao(), "56");
      EXPECT_TRUE(a->CriarHTTP());
    }
  }
}

// Two blanks of indent stand for one menu level, and "->" precedes the class an entry opens; a
// line without it is a menu or submenu heading. The web expectation is derived from this same
// text.
constexpr const char* kConfiguracoesDesktop =
    "Configurações\n"
    "  Informações do Contribuinte -> TnRuvDMeSocialCFG\n"
    "  Processos Judiciais/Administrativos -> TnRuvDMProcessoJudAdm\n"
    "  Entidades Ligadas -> TnPellDMEntidadeLigadaAreaTrabalhoEFDReinf\n"
    "  Natureza de Rendimentos -> TnHalmDCNaturezaRendimento\n"
    "  Organogramas -> TnRuvDMOrganograma\n"
    "  Serviço de Transmissão\n"
    "    Instância Serviço eSocial/Reinf -> TnRuvDMInstanciaServicoeSocialReinf\n"
    "    Configuração de Serviço do Monitor Transmissão de Eventos -> TnRuvDMeSocialCfgServico\n"
    "    Visualizar Log - Monitor Transmissão Eventos -> TnDPLogMonitorTransmissaoEvento\n"
    "    Reiniciar o Ambiente EFD-Reinf -> TnRuvDPEFDReinfReiniciarAmbiente\n";
constexpr const char* kGerarEventos =
    "Gerar Eventos\n"
    "  Eventos Iniciais -> TnRuvDPEFDReinfGerarEventosIniciais\n"
    "  Eventos Periódicos -> TnRuvDPEFDReinfGerarEventosPeriodicos\n"
    "  Eventos de Fechamento -> TnRuvDPEFDReinfFechamentoPeriodicos\n"
    "  Eventos de Reabertura -> TnRuvDPEFDReinfReaberturaPeriodicos\n";

TEST(AreaTrabalhoEFDReinfWidgetMenu, MenuCompletoNoDesktop) {
  TnMenu menu;
  TnRuvDPAreaTrabalhoEFDReinfWidget::MontarMenuCompleto(menu, false);
  // The std::string is needed because two plain character pointers cannot be joined with +.
  // Comparing the whole text also catches a changed order, an extra entry or a submenu closed in
  // the wrong place.
  EXPECT_EQ(menu.EmTexto(),
            std::string(kConfiguracoesDesktop) +
                "Lançamentos\n"
                "  Serviços Tomados -> TnHalmDMOutraEmpPgto\n"
                "  Serviços Prestados -> TnHalmDMRecebimento\n"
                "  Demais Rendimentos Pagos/Creditados\n"
                "    Demais Rendimentos Pagos -> TnHalmDMOutroRendimentoPago\n"
                "    Rendimentos Pagos a Residentes no Exterior -> TnHalmDMRendimentoPagoResidEXT\n"
                "    Pagamentos a Beneficiários não Identificados -> TnHalmDMPagamentoBenefNaoIdent\n"
                "  Retidos Entradas -> TnHalmDMLctoFisEntRetido\n"
                "  Outras Empresas -> TnRuvDMOutraEmpresa\n"
                "  Configurações Outras Empresas -> TnRuvDMOutraEmpEmp\n"
                "  Pessoa Exterior -> TnPellDMPessoaExterior\n"
                "  Facilitadores\n"
                "    Gerar Serviços Tomados ou Prestados -> TnHalmDPGerarServicoTomadoPrestado\n"
                "    Gerar Funrural Aquisição Produção Rural -> TnHalmDPGerarLancamentosAquisicaoProducaoRural\n"
                "    Gerar/Atualizar Impostos Retidos Entrada -> TnHalmDPGerarAtualizarImpostosRetidosEnt\n"
                "    Gerar/Atualizar Impostos Retidos Saída -> TnHalmDPGerarAtualizarImpostosRetidosSai\n" +
                kGerarEventos +
                "Demonstrativos\n"
                "  Demonstrativos EFD-Reinf -> TnRuvDPEFDReinfDemonstrativoCloud\n"
                "  Consulta Personalizada dos Retidos -> TnHalmDPConsultaLctoRetidoPersonalizada\n"
                "  Relatório Serviços Tomados -> nruvRROutraEmpPgto\n"
                "  Relatório Serviços Prestados -> nruvRRRecebimento\n"
                "  Relatório Aquisição Produção Rural -> nHalmRRAquisicaoProducaoRural\n"
                "  Conferência DIRF eSocial/EFD-Reinf -> nRuvRRConsultaIRRFTrabalhador\n");
}

// The payroll's short menu; in the web executable the natures of income
// open their editing module and the monitor's log is left out.
TEST(AreaTrabalhoEFDReinfWidgetMenu, MenuCurtoDaFolhaENoWeb) {
  TnMenu menu;
  TnRuvDPAreaTrabalhoEFDReinfWidget::MontarMenuFolha(menu, true);
  std::string configuracoes = kConfiguracoesDesktop;
  // The 26 is the length of the replaced class name; the new one differs in a single letter, DC to
  // DM. Should the name vanish from the desktop text, find returns npos and replace throws, so the
  // test cannot pass by accident.
  configuracoes.replace(configuracoes.find("TnHalmDCNaturezaRendimento"), 26, "TnHalmDMNaturezaRendimento");
  // Carries the indent and the line break, so that erasing it removes the whole line and leaves no
  // blank one. Its size counts bytes, as find and erase do, so the accented letters do no harm.
  const std::string log = "    Visualizar Log - Monitor Transmissão Eventos -> TnDPLogMonitorTransmissaoEvento\n";
  configuracoes.erase(configuracoes.find(log), log.size());
  EXPECT_EQ(menu.EmTexto(), configuracoes +
                                "Lançamentos\n"
                                "  Serviços Tomados -> TnHalmDMOutraEmpPgto\n"
                                "  Serviços Prestados -> TnHalmDMRecebimento\n"
                                "  Outras Empresas -> TnRuvDMOutraEmpresa\n"
                                "  Configurações Outras Empresas -> TnRuvDMOutraEmpEmp\n" +
                                kGerarEventos +
                                "Demonstrativos\n"
                                "  Demonstrativos EFD-Reinf -> TnRuvDPEFDReinfDemonstrativoCloud\n"
                                "  Relatório Serviços Tomados -> nruvRROutraEmpPgto\n"
                                "  Relatório Serviços Prestados -> nruvRRRecebimento\n"
                                "  Conferência DIRF eSocial/EFD-Reinf -> nRuvRRConsultaIRRFTrabalhador\n");
}

class AreaTrabalhoEFDReinfWidgetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // A skip in the base's SetUp only leaves that method; without this check the lines below would
    // still run in a skipped test.
    if (IsSkipped()) return;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
};

// Opened: title, colour, help setting, the home detail loaded; the home
// action brings it back; the payroll twin builds the short menu.
TEST_P(AreaTrabalhoEFDReinfWidgetTeste, AbreComAAreaDeTransacoesEmCasa) {
  // The setting exists only while the area opens. A value kept at opening would show in
  // GetEnderecoAjuda further down, and removing it also keeps it from later tests in the same
  // process.
  setenv(kVarAjudaAreaEFDReinf, "https://ajuda.example/efd-reinf", 1);
  auto& area = Abrir<TnRuvDPAreaTrabalhoEFDReinfWidget>(kWidget);
  unsetenv(kVarAjudaAreaEFDReinf);
  EXPECT_EQ(area.GetTituloArea(), "EFD-Reinf");
  // Blue sits in the high byte and red in the low one: 11927552 + 20992 + 88 = 11948632, the
  // constant in the header.
  EXPECT_EQ(area.GetMenuColor(), 182 << 16 | 82 << 8 | 88);
  EXPECT_EQ(area.GetEnderecoAjuda(), "");  // read when asked: the setting is gone
  EXPECT_EQ(area.CodigoEmpresa(), 1);
  EXPECT_TRUE(area.PodeCarregarDetalhe());
  // Must stop the test on null, since the next line dereferences the detail.
  ASSERT_NE(area.Detalhe(), nullptr);
  EXPECT_EQ(area.Detalhe()->NomeClasse(), kClasseHomeAreaEFDReinf);
  // This entry exists only in the full menu, so finding it here and missing it in the twin below
  // shows that each class built its own.
  EXPECT_NE(area.Menu().Encontrar({"Demonstrativos", "Consulta Personalizada dos Retidos"}), nullptr);
  area.ActionHomeExecute();
  ASSERT_NE(area.Detalhe(), nullptr);
  EXPECT_EQ(area.Detalhe()->NomeClasse(), kClasseHomeAreaEFDReinf);

  auto& folha = Abrir<TnRuvDPAreaTrabalhoEFDReinfWidgetnRuv>(kWidgetFolha);
  EXPECT_EQ(folha.Menu().Encontrar({"Demonstrativos", "Consulta Personalizada dos Retidos"}), nullptr);
  // Guards the absence checked just above: an empty menu would satisfy that one too.
  EXPECT_NE(folha.Menu().Encontrar({"Demonstrativos", "Demonstrativos EFD-Reinf"}), nullptr);
}

// Before the set-up ends the home action loads nothing.
TEST_P(AreaTrabalhoEFDReinfWidgetTeste, InicioAntesDeConfigurarNaoFazNada) {
  // Created directly and not through Abrir, so that DepoisConfigurar does not run and the area
  // stays in the state between creation and configuration.
  TnRuvDPAreaTrabalhoEFDReinfWidget area;
  area.DataModuleCreate();
  EXPECT_FALSE(area.PodeCarregarDetalhe());
  // Goes through the base's home action as well, which must also leave the area without a detail.
  area.ActionHomeExecute();
  EXPECT_EQ(area.Detalhe(), nullptr);
}

// TEST_P bodies run only for the parameters a suite is instantiated with, so the fixture needs
// this line after its tests.
TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoEFDReinfWidgetTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoEFDReinfWidget_U_test
}  // namespace ostrel
