/*
 * Checks the report settings pages against the demo data: which fields a step's ticked reports
 * require, when a page is closed, what becomes of the send fields with and without the portal, and
 * how a step page's button leads here. A test usually writes the step's report column by direct
 * SQL, loads a configuration, opens the page and then compares field states or the stored rows.
 * The loaded configuration, the portal and the host mode live outside the page, so they are set
 * before it opens, and the last two are put back afterwards.
 */
#include "nRuvDMCfgCalcAutoRR_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "nRuvDMCfgCalcAutoEtapa_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {
namespace nRuvDMCfgCalcAutoRR_U_test {

using namespace fw;
namespace {

class CfgCalcAutoRRTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base SetUp may mark the test as skipped, but that ends only the base call. Without the
  // check the demo selection would still run.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // A portal set by one test must not reach the next: SemPortalNadaSePublica expects none. The
  // reset comes before the base TearDown and has the same skip guard as SetUp.
  void TearDown() override {
    if (!IsSkipped()) payroll::ControleCalcAutoUteis().SetPortal(nullptr);
    TnTesteModulo::TearDown();
  }
  // A report settings page opened for a configuration, as its step page's
  // button opens it.
  template <class T>
  T& PaginaRelatorios(const char* classe, int config) {
    // The configuration is loaded before the page opens because the page prepares and stands on
    // the row of the loaded configuration. In the reverse order it would work on whichever one was
    // loaded before.
    payroll::ControleCalcAutoUteis().CarregarConfig(config);
    return Abrir<T>(classe);
  }
  // The fields of the module that are required now, among those named.
  static std::set<std::string> Requeridos(const TnDMClientDataSet& dm, const std::vector<std::string>& campos) {
    // Only the names passed in are looked at, so a field required by mistake shows up only if the
    // caller lists it. That is why most callers pass more fields than they expect back.
    std::set<std::string> requeridos;
    for (const std::string& campo : campos)
      if (dm.nClientDataSet().FieldByName(campo).Required) requeridos.insert(campo);
    return requeridos;
  }
};

TEST_P(CfgCalcAutoRRTeste, MenuDasSeteConfiguracoesDeRelatorios) {
  const std::vector<std::pair<const char*, const char*>> classes = {
      {"TnRuvDMCfgCalcAutoRRCalculo", "Configuração Geração Relatório Calculo"},
      {"TnRuvDMCfgCalcAutoRRGPS", "Configuração Geração Relatórios GPS"},
      {"TnRuvDMCfgCalcAutoRRGuiasFederais", "Configuração Geração Relatórios Guias Federais"},
      {"TnRuvDMCfgCalcAutoRRSEFIP", "Configuração Geração Relatórios SEFIP"},
      {"TnRuvDMCfgCalcAutoRRGerContabeis", "Configuração Geração Relatório Gerações Contábeis"},
      {"TnRuvDMCfgCalcAutoRRHolerite", "Configuração Geração Relatórios Holerite"}};
  for (const auto& [classe, caption] : classes)
    ConferirFatos({classe, "01 Cadastros", caption, 131, TnDireitoClasse::NaoControlado, 1, "CODIGOCONFIG"});
  // The union page is checked outside the loop because its menu order is 145, while the other six
  // share 131.
  ConferirFatos({"TnRuvDMCfgCalcAutoRRSindical", "01 Cadastros", "Configuração Geração Relatórios Sindical", 145,
                 TnDireitoClasse::NaoControlado, 1, "CODIGOCONFIG"});
}

// A report row is prepared for the configuration, never typed in: no new
// row, no deletion, the code closed.
TEST_P(CfgCalcAutoRRTeste, LinhaPreparadaSemIncluirNemExcluir) {
  // The table is emptied first, so the row found below can only come from opening the page.
  Esvaziar({"CFGCALCAUTORRGPS"});
  auto& dm = PaginaRelatorios<TnRuvDMCfgCalcAutoRRGPS>("TnRuvDMCfgCalcAutoRRGPS", 1);
  // Linhas joins columns with commas and ends each row with a semicolon: configuration 1,
  // PQUEBRARGPS 1, automatic sending 0. There is no WHERE, so a second prepared row would fail the
  // comparison, and the test has saved nothing yet at this point.
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIG, PQUEBRARGPS, PENVIOAUTOVANTA FROM CFGCALCAUTORRGPS"), "1,1,0;");
  EXPECT_TRUE(dm.nClientDataSet().EmEdicao());
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_FALSE(dm.CampoEditavel("CODIGOCONFIG"));
  DigitarCampo(dm, "PTOTAL", "3");
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT PTOTAL FROM CFGCALCAUTORRGPS WHERE CODIGOCONFIG = 1"), "3;");
}

// A configuration without the GPS step shows its report settings closed.
TEST_P(CfgCalcAutoRRTeste, EtapaForaDaConfiguracaoFechaAPagina) {
  auto& dm = PaginaRelatorios<TnRuvDMCfgCalcAutoRRGPS>("TnRuvDMCfgCalcAutoRRGPS", 2);
  EXPECT_FALSE(dm.AtendeEtapa());
  // Erro gives back the message of the failure, or an empty text when there was none, so this
  // expects the typing itself to be refused and not merely ignored.
  EXPECT_NE(Erro([&] { DigitarCampo(dm, "PTOTAL", "3"); }), "");
  dm.Cancelar();
  // The configuration that runs it opens it again.
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOCONFIG", {TnValor(std::int64_t{1})}));
  // Configuration 2 is still the loaded one; only the cursor has moved to the row of configuration
  // 1. The step check and the field rules must therefore follow the row and be applied again on
  // scroll.
  EXPECT_TRUE(dm.AtendeEtapa());
  EXPECT_TRUE(dm.CampoEditavel("PTOTAL"));
}

// The calculation's parameters required by the reports its step ticks.
TEST_P(CfgCalcAutoRRTeste, RequeridosPelosRelatoriosDoCalculo) {
  const std::vector<std::string> relatorio1 = {
      "PTIPOREL", "PSEPARARPROVDESC", "PIMPRIMIREVENTOFGTSPIS", "PQUEBRAPAGINA_GERAL", "PQUEBRAIMP",
      "PQUEBRAPAGINAANALITSINT", "PDETALHARMEMORIACALCINSS", "PEXIBIRUSUARIO", "PDETALHARSALARIOPORAULA",
      "PHORADIA", "PAJUSTARPAGINA", "PORDENARFUNC", "PTOTALIZAR"};
  // Fifteen fields are watched: the thirteen of report 1 alone, PORDENAREVENTO, which reports 1
  // and 5 both require, and PQUEBRA_LIQUIDOS, which only report 2 requires.
  std::vector<std::string> todos = relatorio1;
  todos.insert(todos.end(), {"PORDENAREVENTO", "PQUEBRA_LIQUIDOS"});
  std::set<std::string> comRelatorio1(relatorio1.begin(), relatorio1.end());
  comRelatorio1.insert("PORDENAREVENTO");
  struct Caso {
    const char* selecao;
    std::set<std::string> requeridos;
  };
  // A selection is a list of report numbers parted by semicolons, and the requirements add up:
  // "2;5" gives the field of report 2 plus that of report 5. With nothing ticked, none of the
  // fifteen is required.
  const std::vector<Caso> casos = {{"", {}},
                                   {"5", {"PORDENAREVENTO"}},
                                   {"2", {"PQUEBRA_LIQUIDOS"}},
                                   {"1", comRelatorio1},
                                   {"2;5", {"PORDENAREVENTO", "PQUEBRA_LIQUIDOS"}}};
  for (const Caso& caso : casos) {
    // The empty case is stored as NULL, not as an empty text, so it stands for a step where no
    // report was ever ticked.
    ExecutarSQLDireto(std::string("UPDATE CFGCALCAUTOCALCULO SET CFGCALCAUTOCALCULORR = ") +
                      (*caso.selecao ? "'" + std::string(caso.selecao) + "'" : std::string("NULL")) +
                      " WHERE CODIGOCONFIG = 1");
    auto& dm = PaginaRelatorios<TnRuvDMCfgCalcAutoRRCalculo>("TnRuvDMCfgCalcAutoRRCalculo", 1);
    // Show applies the row's rules again, so the selection just written by SQL is the one
    // compared, whatever an earlier pass of the loop left in the module.
    dm.Show();
    EXPECT_EQ(Requeridos(dm, todos), caso.requeridos) << caso.selecao;
    // The prepared row is left in edit mode, so each pass drops its edit before the next one
    // changes the step's table and opens the page again.
    dm.Cancelar();
  }
}

// Report 5 alone: only the events' order is asked for on save.
TEST_P(CfgCalcAutoRRTeste, RelatorioMarcadoRecusaParametroVazio) {
  ExecutarSQLDireto("UPDATE CFGCALCAUTOCALCULO SET CFGCALCAUTOCALCULORR = '5' WHERE CODIGOCONFIG = 1");
  auto& dm = PaginaRelatorios<TnRuvDMCfgCalcAutoRRCalculo>("TnRuvDMCfgCalcAutoRRCalculo", 1);
  TnClientDataSet& ds = dm.nClientDataSet();
  // Both fields are emptied, but only PORDENAREVENTO belongs to report 5. PTIPOREL belongs to
  // report 1, which is not ticked, so it must not hold up the save.
  ds.FieldByName("PTIPOREL").Clear();
  ds.FieldByName("PORDENAREVENTO").Clear();
  EXPECT_NE(Erro([&] { dm.Gravar(); }).find("PORDENAREVENTO"), std::string::npos);
  DigitarCampo(dm, "PORDENAREVENTO", "2");
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  // The nothing before the comma is PTIPOREL, stored as null; the 2 is the order typed after the
  // refusal.
  EXPECT_EQ(Linhas("SELECT PTIPOREL, PORDENAREVENTO FROM CFGCALCAUTORRCALCULO WHERE CODIGOCONFIG = 1"), ",2;");
}

// The other steps' reports, by the step's report column.
TEST_P(CfgCalcAutoRRTeste, RequeridosPelosRelatoriosDasEtapas) {
  struct Caso {
    const char* classe;
    const char* update;
    std::vector<std::string> campos;
    std::set<std::string> requeridos;
  };
  // Each case ticks one report and watches fields of other reports too. For GPS, report 2 requires
  // the last three of six, so the first three prove that the rest stay optional. The union case
  // ticks nothing and still expects all three fields, since that page's requirements do not depend
  // on the selection. These updates have no WHERE and so change every configuration's row.
  const std::vector<Caso> casos = {
      {"TnRuvDMCfgCalcAutoRRGPS", "UPDATE CFGCALCAUTOGPS SET CFGCALCAUTOGPSRR = '2'",
       {"PQUEBRAPAGINA", "PQUEBRA", "PORDENAR", "PTIPOGPSCOMBO", "PTIPO", "PIMPRIMIRDEBITO"},
       {"PTIPOGPSCOMBO", "PTIPO", "PIMPRIMIRDEBITO"}},
      {"TnRuvDMCfgCalcAutoRRGuiasFederais", "UPDATE CFGCALCAUTOGUIASFEDERAIS SET CFGCALCAUTOIRRFRR = '1'",
       {"PTIPO", "PQUEBRA", "PQUEBRAPAGINA", "PORDENACAO", "PFILTRAR"},
       {"PTIPO", "PQUEBRA", "PQUEBRAPAGINA", "PORDENACAO"}},
      {"TnRuvDMCfgCalcAutoRRSEFIP", "UPDATE CFGCALCAUTOSEFIP SET CFGCALCAUTOSEFIPRR = '3'",
       {"PQUEBRACATEG", "PTOTALIZAR", "PORDENAR_SEFIP", "PLISTAR"},
       {"PLISTAR"}},
      {"TnRuvDMCfgCalcAutoRRGerContabeis", "UPDATE CFGCALCAUTOGERCONTABEIS SET CFGCALCAUTOPROVISOESRR = '2'",
       {"PTIPO", "PLISTAROUTRASEMP", "PLISTARTERCEIROS"},
       {"PTIPO"}},
      {"TnRuvDMCfgCalcAutoRRSindical", "UPDATE CFGCALCAUTOSINDICAL SET CFGCALCAUTOSINDICALRR = NULL",
       {"PQUEBRAPAGINA", "PQUEBRA", "PORDENAR"},
       {"PQUEBRAPAGINA", "PQUEBRA", "PORDENAR"}}};
  for (const Caso& caso : casos) {
    ExecutarSQLDireto(caso.update);
    // The classes differ from case to case, so the page is taken by its common base, which is all
    // Requeridos needs.
    auto& dm = PaginaRelatorios<TnDMClientDataSet>(caso.classe, 1);
    EXPECT_EQ(Requeridos(dm, caso.campos), caso.requeridos) << caso.classe;
    dm.Cancelar();
  }
}

// The pay statement's default report (2) asks for the ten options; the
// apportionment order and the teachers' reference follow their switches.
TEST_P(CfgCalcAutoRRTeste, HoleriteRequeridosERegrasDosCampos) {
  const std::vector<std::string> dez = {"CONSIDERAEMITEENV",     "EVENTOFERIAS",
                                        "EXIBIREVENTOAUXDOENCA", "EXIBIREVENTOLIQUIDOZERADO",
                                        "EXIBIRFELICITACAOANIVERSARIO", "EXIBIREVENTOPLANOSAUDE",
                                        "DETALHAREVENTOPENSAOJUDICIAL", "DETALHARPROFESSORES",
                                        "QUEBRARATEIO",          "PUTILIZATRESSA"};
  ExecutarSQLDireto("UPDATE CFGCALCAUTOHOLERITE SET CFGCALCAUTOHOLERITERR = '2' WHERE CODIGOCONFIG = 1");
  auto& dm = PaginaRelatorios<TnRuvDMCfgCalcAutoRRHolerite>("TnRuvDMCfgCalcAutoRRHolerite", 1);
  EXPECT_EQ(Requeridos(dm, dez), std::set<std::string>(dez.begin(), dez.end()));
  // This relies on the demo row breaking by apportionment when opened; the next step types "0" to
  // close the order field.
  EXPECT_TRUE(dm.CampoEditavel("ORDEMRATEIO"));
  DigitarCampo(dm, "QUEBRARATEIO", "0");
  EXPECT_FALSE(dm.CampoEditavel("ORDEMRATEIO"));
  DigitarCampo(dm, "DETALHARPROFESSORES", "0");
  EXPECT_FALSE(dm.CampoEditavel("REFERENCIAPROFESSOR"));
  // "0" closes the teachers' reference and "2" opens it again, which shows that the rule runs on
  // each change and not just on opening.
  DigitarCampo(dm, "DETALHARPROFESSORES", "2");
  EXPECT_TRUE(dm.CampoEditavel("REFERENCIAPROFESSOR"));
  dm.Cancelar();
  ExecutarSQLDireto("UPDATE CFGCALCAUTOHOLERITE SET CFGCALCAUTOHOLERITERR = NULL WHERE CODIGOCONFIG = 1");
  auto& outra = PaginaRelatorios<TnRuvDMCfgCalcAutoRRHolerite>("TnRuvDMCfgCalcAutoRRHolerite", 1);
  // With the selection now NULL, Show must also take back requirements set earlier: the ten fields
  // go from all required to none.
  outra.Show();
  EXPECT_EQ(Requeridos(outra, dez), std::set<std::string>());
  outra.Cancelar();
}

// A portal that answers its two send types.
struct TnPortalDoisTipos : payroll::ITnTiposEnvioPortal {
  // Each entry pairs a label with a value. ComPortalOTipoEhExigido types and stores the "2" of
  // "Guias=2", not the label.
  std::vector<std::string> PegarTipos() override { return {"Holerite=1", "Guias=2"}; }
};

// Without the portal every report page's send type is empty and closed and
// its automatic sending "0"; the union guides only empty them.
TEST_P(CfgCalcAutoRRTeste, SemPortalNadaSePublica) {
  // The rows start with sending on and a type filled in, so the null and "0" expected below must
  // come from the portal rule and not from defaults of a freshly prepared row.
  ExecutarSQLDireto("UPDATE CFGCALCAUTORRSEFIP SET PENVIOAUTOVANTA = '1', PTIPOENVIOVANTA = 'X'");
  ExecutarSQLDireto("UPDATE CFGCALCAUTORRSINDICAL SET PENVIOAUTOVANTA = '1', PTIPOENVIOVANTA = 'X'");
  ExecutarSQLDireto("UPDATE CFGCALCAUTORRHOLERITE SET ENVIOAUTOVANTA = '1', TIPOENVIOVANTA = 'X'");
  struct Caso {
    const char* classe;
    const char* tipo;
    const char* envio;
    bool fechados;
  };
  // The pay statement names its two fields without the leading P, so each case carries its own
  // names. The union page alone is expected to stay open.
  const std::vector<Caso> casos = {{"TnRuvDMCfgCalcAutoRRSEFIP", "PTIPOENVIOVANTA", "PENVIOAUTOVANTA", true},
                                   {"TnRuvDMCfgCalcAutoRRHolerite", "TIPOENVIOVANTA", "ENVIOAUTOVANTA", true},
                                   {"TnRuvDMCfgCalcAutoRRSindical", "PTIPOENVIOVANTA", "PENVIOAUTOVANTA", false}};
  for (const Caso& caso : casos) {
    auto& dm = PaginaRelatorios<TnRuvDMCfgCalcAutoRR>(caso.classe, 1);
    const TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_FALSE(dm.UsaVanta());
    EXPECT_TRUE(ds.FieldByName(caso.tipo).EhNulo()) << caso.classe;
    EXPECT_EQ(ds.FieldByName(caso.envio).ComoString(), "0") << caso.classe;
    EXPECT_EQ(dm.CampoEditavel(caso.envio), !caso.fechados) << caso.classe;
    // The type has just been emptied and may be closed as well, so requiring it would make the row
    // impossible to save.
    EXPECT_FALSE(ds.FieldByName(caso.tipo).Required) << caso.classe;
    dm.Cancelar();
  }
}

// With the portal's send types the type is offered and required.
TEST_P(CfgCalcAutoRRTeste, ComPortalOTipoEhExigido) {
  // The portal is put in place before the page opens, as the send types have to be loaded before
  // the type can be offered and required.
  payroll::ControleCalcAutoUteis().SetPortal(std::make_shared<TnPortalDoisTipos>());
  auto& dm = PaginaRelatorios<TnRuvDMCfgCalcAutoRRGPS>("TnRuvDMCfgCalcAutoRRGPS", 1);
  EXPECT_TRUE(dm.UsaVanta());
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("PTIPOENVIOVANTA").Required);
  DigitarCampo(dm, "PTIPOENVIOVANTA", "2");
  DigitarCampo(dm, "PENVIOAUTOVANTA", "1");
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT PTIPOENVIOVANTA, PENVIOAUTOVANTA FROM CFGCALCAUTORRGPS WHERE CODIGOCONFIG = 1"), "2,1;");
}

// In the web executable the SEFIP and union-guides pages carry the portal
// rule in the fields' expressions: without the portal the automatic sending
// is "0" and closed; with it the send type is open and the sending required.
TEST_P(CfgCalcAutoRRTeste, ExpressoesDaWebDoPortal) {
  // The mode belongs to the shared context and TearDown does not restore it, so the test switches
  // it off itself at the end.
  ModosHost(Contexto()).httpExe = true;
  for (const char* classe : {"TnRuvDMCfgCalcAutoRRSEFIP", "TnRuvDMCfgCalcAutoRRSindical"}) {
    auto& dm = PaginaRelatorios<TnDMClientDataSet>(classe, 1);
    const TnFieldDefinicao& envio = dm.GetDefinicao("PENVIOAUTOVANTA");
    // Expressions are kept as text, hence "0" and "false" as strings. EhFixa then checks that the
    // send type's expressions were fixed as well.
    EXPECT_EQ(envio.Expressao(TnSlotExpressao::Valor), "0") << classe;
    EXPECT_EQ(envio.Expressao(TnSlotExpressao::Enabled), "false") << classe;
    EXPECT_EQ(envio.Expressao(TnSlotExpressao::Required), "false") << classe;
    EXPECT_TRUE(dm.GetDefinicao("PTIPOENVIOVANTA").EhFixa("Expressoes")) << classe;
    dm.Cancelar();
  }
  payroll::ControleCalcAutoUteis().SetPortal(std::make_shared<TnPortalDoisTipos>());
  // The SEFIP module opened in the loop was configured without a portal. Destroying it makes the
  // next opening configure a new one, which picks up the portal set above.
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMCfgCalcAutoRRSEFIP");
  auto& sefip = PaginaRelatorios<TnDMClientDataSet>("TnRuvDMCfgCalcAutoRRSEFIP", 1);
  EXPECT_EQ(sefip.GetDefinicao("PTIPOENVIOVANTA").Expressao(TnSlotExpressao::Enabled), "true");
  EXPECT_EQ(sefip.GetDefinicao("PENVIOAUTOVANTA").Expressao(TnSlotExpressao::Required), "true");
  sefip.Cancelar();
  // The other pages keep the rule in code.
  auto& calculo = PaginaRelatorios<TnDMClientDataSet>("TnRuvDMCfgCalcAutoRRGerContabeis", 1);
  // The accounting page does not override ExpressoesCloud, which is false by default, so it gets
  // no Enabled expression even in web mode.
  EXPECT_EQ(calculo.GetDefinicao("PENVIOAUTOVANTA").Expressao(TnSlotExpressao::Enabled), "");
  calculo.Cancelar();
  ModosHost(Contexto()).httpExe = false;
}

// The step page's button prepares the report row and asks for its screen
// on the configuration's row.
TEST_P(CfgCalcAutoRRTeste, BotaoDaEtapaAbreOsRelatorios) {
  // With the report table empty, the row found after Execute must have been prepared by the
  // button.
  Esvaziar({"CFGCALCAUTORRSEFIP"});
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& etapa = Abrir<TnRuvDMCfgCalcAutoSEFIP>("TnRuvDMCfgCalcAutoSEFIP");
  etapa.Show();
  TnAction* botao = etapa.ActionsDataSet().FindAction("actParamRelat");
  // ASSERT stops the test here because the pointer is used in the next lines; the optional request
  // and its key list are guarded the same way below.
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->Caption(), kCaptionParamRelat);
  EXPECT_TRUE(botao->Execute());
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIG FROM CFGCALCAUTORRSEFIP"), "1;");
  // The button does not open the screen itself. It leaves a request on the step page, holding
  // class, caption and key, and this call takes it off.
  const auto pedido = RetirarPedidoCadastro(etapa);
  ASSERT_TRUE(pedido.has_value());
  EXPECT_EQ(pedido->classe, "TnRuvDMCfgCalcAutoRRSEFIP");
  EXPECT_EQ(pedido->caption, "Configuração Geração Relatórios SEFIP");
  ASSERT_EQ(pedido->chave.size(), 1u);
  EXPECT_EQ(pedido->chave[0], (std::pair<std::string, std::string>{"CODIGOCONFIG", "1"}));
  etapa.Cancelar();
  // The bank export prints no report: no button.
  auto& exportacao = Abrir<TnRuvDMCfgCalcAutoExportSal>("TnRuvDMCfgCalcAutoExportSal");
  EXPECT_EQ(exportacao.ActionsDataSet().FindAction("actParamRelat"), nullptr);
}

// The stored selection of a step's reports, for the configuration only;
// a name that is not a step's report column is refused.
TEST_P(CfgCalcAutoRRTeste, SelecaoDosRelatoriosDaEtapa) {
  ExecutarSQLDireto("UPDATE CFGCALCAUTOGPS SET CFGCALCAUTOGPSRR = '1;2' WHERE CODIGOCONFIG = 1");
  EXPECT_EQ(payroll::TnRuvCalcAutoUteis::GetRRSelecionado("CFGCALCAUTOGPS", "CFGCALCAUTOGPSRR", 1), "1;2");
  // The update touched configuration 1 only, so asking for 2 must give an empty selection and not
  // the "1;2" of its neighbour.
  EXPECT_EQ(payroll::TnRuvCalcAutoUteis::GetRRSelecionado("CFGCALCAUTOGPS", "CFGCALCAUTOGPSRR", 2), "");
  // Table and column names cannot be bound as SQL parameters, so the function has to know them.
  // The first pair is not a step's report column; the second has a valid table with a text that is
  // no column of it.
  EXPECT_THROW(payroll::TnRuvCalcAutoUteis::GetRRSelecionado("FUNCIONARIO", "NOME", 1), std::invalid_argument);
  EXPECT_THROW(payroll::TnRuvCalcAutoUteis::GetRRSelecionado("CFGCALCAUTOGPS", "X; DROP", 1), std::invalid_argument);
}

// The tests are TEST_P and need the suite instantiated with its parameters, so this names the
// fixture after all of them.
TAVIREL_NOS_DOIS_MOTORES(CfgCalcAutoRRTeste);

}  // namespace
}  // namespace nRuvDMCfgCalcAutoRR_U_test
}  // namespace corvane
