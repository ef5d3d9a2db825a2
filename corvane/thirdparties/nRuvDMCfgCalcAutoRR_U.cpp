/*
 * Runs the pages that hold the report settings of each payroll step, one row per configuration. A
 * shared base class decides for the current row which fields are open, required or cleared; the
 * derived classes supply their step, their tables and the fields each report requires. Showing the
 * page or moving to another row runs the full pass in AplicarRegrasDaLinha, while a typed change
 * reruns only the page's own rules. The pass asks the context's run settings whether the
 * configuration runs the step, and a flag keeps it from starting again inside itself.
 */
#include "nRuvDMCfgCalcAutoRR_U.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// A report table's screen, its rows in the configurations' order.
constexpr TnFatosClasse FatosRelatoriosCalcAuto(std::string_view caption, int ordem, std::string_view tabela) {
  TnFatosClasse fatos = FatosCfgCalcAuto(caption, ordem, tabela, {});
  fatos.indice = "CODIGOCONFIG";
  return fatos;
}
// The position matters: the registration at the end of the file takes these entries by index 0 to
// 6, so moving one gives its caption and table to another class.
constexpr TnFatosClasse kFatosRelatoriosCalcAuto[] = {
    FatosRelatoriosCalcAuto("Configuração Geração Relatório Calculo", 131, "CFGCALCAUTORRCALCULO"),
    FatosRelatoriosCalcAuto("Configuração Geração Relatórios GPS", 131, "CFGCALCAUTORRGPS"),
    FatosRelatoriosCalcAuto("Configuração Geração Relatórios Guias Federais", 131, "CFGCALCAUTORRGUIASFEDERAIS"),
    FatosRelatoriosCalcAuto("Configuração Geração Relatórios Sindical", 145, "CFGCALCAUTORRSINDICAL"),
    FatosRelatoriosCalcAuto("Configuração Geração Relatórios SEFIP", 131, "CFGCALCAUTORRSEFIP"),
    FatosRelatoriosCalcAuto("Configuração Geração Relatório Gerações Contábeis", 131, "CFGCALCAUTORRGERCONTABEIS"),
    FatosRelatoriosCalcAuto("Configuração Geração Relatórios Holerite", 131, "CFGCALCAUTORRHOLERITE")};

// The report settings class of each step, in the steps' order.
constexpr std::array<std::string_view, payroll::kQuantidadePassosCalcAuto> kClassesRelatoriosCalcAuto = {
    "TnRuvDMCfgCalcAutoRRCalculo", "TnRuvDMCfgCalcAutoRRGPS",         "TnRuvDMCfgCalcAutoRRGuiasFederais",
    "TnRuvDMCfgCalcAutoRRSindical", "TnRuvDMCfgCalcAutoRRSEFIP",       "TnRuvDMCfgCalcAutoRRGerContabeis",
    "TnRuvDMCfgCalcAutoRRHolerite", ""};
}  // namespace

std::string_view ClasseRelatoriosDaEtapa(payroll::TnPassoCalcAuto passo) {
  // Steps count from 1, so step 1 reads entry 0. A value of 0 turns into a huge index and at()
  // throws std::out_of_range instead of reading outside the array.
  return kClassesRelatoriosCalcAuto.at(static_cast<std::size_t>(static_cast<int>(passo) - 1));
}

// ---------------------------------------------------------------- required by the ticked reports

const std::vector<TnRequeridosRelatorioCalcAuto>& TnRuvDMCfgCalcAutoRR::Requeridos() const {
  // A class without its own list requires nothing through its reports. The list is static because
  // callers receive a reference that must outlive the call.
  static const std::vector<TnRequeridosRelatorioCalcAuto> nenhum;
  return nenhum;
}

const std::vector<TnRequeridosRelatorioCalcAuto>& TnRuvDMCfgCalcAutoRRCalculo::Requeridos() const {
  // Each rule names the column of the step's row that holds the ticked reports, the reports that
  // trigger it and the fields they require. One ticked report is enough: with only report 5
  // ticked, PORDENAREVENTO is required and the long list of report 1 is not.
  static const std::vector<TnRequeridosRelatorioCalcAuto> regras = {
      {"CFGCALCAUTOCALCULORR",
       {1},
       {"PTIPOREL", "PSEPARARPROVDESC", "PIMPRIMIREVENTOFGTSPIS", "PQUEBRAPAGINA_GERAL", "PQUEBRAIMP",
        "PQUEBRAPAGINAANALITSINT", "PDETALHARMEMORIACALCINSS", "PEXIBIRUSUARIO", "PDETALHARSALARIOPORAULA", "PHORADIA",
        "PAJUSTARPAGINA", "PORDENARFUNC", "PTOTALIZAR"}},
      {"CFGCALCAUTOCALCULORR", {1, 5}, {"PORDENAREVENTO"}},
      {"CFGCALCAUTOCALCULORR", {2}, {"PQUEBRA_LIQUIDOS"}}};
  return regras;
}

const std::vector<TnRequeridosRelatorioCalcAuto>& TnRuvDMCfgCalcAutoRRGPS::Requeridos() const {
  // The rules add up: with reports 1 and 2 both ticked, the fields of both lists are required.
  static const std::vector<TnRequeridosRelatorioCalcAuto> regras = {
      {"CFGCALCAUTOGPSRR", {1}, {"PQUEBRAPAGINA", "PQUEBRA", "PORDENAR"}},
      {"CFGCALCAUTOGPSRR", {2}, {"PTIPOGPSCOMBO", "PTIPO", "PIMPRIMIRDEBITO"}}};
  return regras;
}

const std::vector<TnRequeridosRelatorioCalcAuto>& TnRuvDMCfgCalcAutoRRGuiasFederais::Requeridos() const {
  static const std::vector<TnRequeridosRelatorioCalcAuto> regras = {
      {"CFGCALCAUTOIRRFRR", {1}, {"PTIPO", "PQUEBRA", "PQUEBRAPAGINA", "PORDENACAO"}},
      {"CFGCALCAUTOIRRFRR", {2}, {"PFILTRAR"}}};
  return regras;
}

const std::vector<TnRequeridosRelatorioCalcAuto>& TnRuvDMCfgCalcAutoRRSEFIP::Requeridos() const {
  // Report 2 is named by no rule, so ticking it alone requires none of these fields.
  static const std::vector<TnRequeridosRelatorioCalcAuto> regras = {
      {"CFGCALCAUTOSEFIPRR", {1}, {"PQUEBRACATEG", "PTOTALIZAR", "PORDENAR_SEFIP"}},
      {"CFGCALCAUTOSEFIPRR", {3}, {"PLISTAR"}}};
  return regras;
}

const std::vector<TnRequeridosRelatorioCalcAuto>& TnRuvDMCfgCalcAutoRRGerContabeis::Requeridos() const {
  // The two rules read different columns, so a report 1 ticked among the provisions does not make
  // the accounting fields required.
  static const std::vector<TnRequeridosRelatorioCalcAuto> regras = {
      {"CFGCALCAUTOPROVISOESRR", {1, 2}, {"PTIPO"}},
      {"CFGCALCAUTOCONTABILIZACAORR", {1}, {"PLISTAROUTRASEMP", "PLISTARTERCEIROS"}}};
  return regras;
}

const std::vector<TnRequeridosRelatorioCalcAuto>& TnRuvDMCfgCalcAutoRRHolerite::Requeridos() const {
  // With no report numbers the rule holds as soon as the column's selection is not empty,
  // whichever report it is.
  static const std::vector<TnRequeridosRelatorioCalcAuto> regras = {
      {"CFGCALCAUTOHOLERITERR",
       {},
       {"CONSIDERAEMITEENV", "EVENTOFERIAS", "EXIBIREVENTOAUXDOENCA", "EXIBIREVENTOLIQUIDOZERADO",
        "EXIBIRFELICITACAOANIVERSARIO", "EXIBIREVENTOPLANOSAUDE", "DETALHAREVENTOPENSAOJUDICIAL", "DETALHARPROFESSORES",
        "QUEBRARATEIO", "PUTILIZATRESSA"}}};
  return regras;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMCfgCalcAutoRR::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Without a form Show is not called at creation; the row rules then still run when the dataset
  // scrolls.
  if (!SemForm()) Show();
}

// The send-type combo offers the portal's send types.
void TnRuvDMCfgCalcAutoRR::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  // The result is kept because RegraVanta later decides from it whether the send type is required
  // or cleared.
  usaVanta_ = payroll::ControleCalcAutoUteis().AtribuirTiposVantaAoCampo(GetDefinicao(CampoTipoEnvio()), Nome());
}

void TnRuvDMCfgCalcAutoRR::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // Repeated after the base has configured the field, so the code that ties the row to its
  // configuration stays closed.
  EdEnabledField("CODIGOCONFIG", false);
  // A null field means the whole record, so the send types are assigned again then as well as when
  // their own field is configured.
  if (!campo || campo->Nome() == CampoTipoEnvio())
    usaVanta_ = payroll::ControleCalcAutoUteis().AtribuirTiposVantaAoCampo(GetDefinicao(CampoTipoEnvio()), Nome());
  // Only a single field runs the page rules here. For the whole record AplicarRegrasDaLinha runs
  // them itself, after it has opened or closed all the fields; run earlier, that loop would undo
  // them.
  if (nClientDataSet().Active() && campo) RegrasDaPagina(campo, AtendeEtapa());
}

// A report row is neither created, deleted nor searched for by the person.
void TnRuvDMCfgCalcAutoRR::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  EdEnabledField("CODIGOCONFIG", false);
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir}, false);
  HabilitaDesabilitaActions(ActionsDataSet(), std::vector<std::string>{"ActConsultar"}, false);
  // Set once the fields' definitions stand, so that they keep them.
  if (EhHttpExe() && ExpressoesCloud()) ConfigurarExpressoesCloud();
}

void TnRuvDMCfgCalcAutoRR::Show() {
  payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  // The send fields are prepared first, because the row rules that follow may close or clear them.
  uteis.PreparCamposVanta(*this, "CODIGOCONFIG", CampoTipoEnvio(), CampoEnvioAuto());
  AplicarRegrasDaLinha();
}

void TnRuvDMCfgCalcAutoRR::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AplicarRegrasDaLinha();
}

void TnRuvDMCfgCalcAutoRR::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // Values written by the full pass do not run the page rules from here; the pass calls them
  // itself once the portal rule is done.
  if (!aplicando_) RegrasDaPagina(&campo, AtendeEtapa());
}

// ---------------------------------------------------------------- the row's rules

int TnRuvDMCfgCalcAutoRR::CodigoDaLinha() const {
  // Gives 0 when there is no usable code: dataset closed, no rows, or a null code. An empty
  // dataset in edit mode is let through, since its first row is then being typed.
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return 0;
  const TnField& codigo = ds.FieldByName("CODIGOCONFIG");
  return codigo.EhNulo() ? 0 : static_cast<int>(codigo.ComoInt64());
}

std::string TnRuvDMCfgCalcAutoRR::TextoCampo(std::string_view campo) const {
  // An absent field and a null one both give an empty text, so a comparison with "1" is false for
  // them without a separate test.
  const TnField* f = nClientDataSet().FindField(campo);
  return f && !f->EhNulo() ? f->ComoString() : std::string();
}

// The configuration loaded by the wizard is the row's when the step page
// opened it; any other row answers for its own configuration, without
// changing the one the wizard's pages read.
bool TnRuvDMCfgCalcAutoRR::AtendeEtapa() const {
  const int codigo = CodigoDaLinha();
  // A row without a code belongs to no configuration, so its fields stay closed.
  if (codigo <= 0) return false;
  const payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  if (uteis.CodigoConfig() == codigo) return uteis.AtendeEtapa(Passo());
  // A local object, dropped on return. If the configuration cannot be loaded the step counts as
  // not run, and the fields are closed.
  payroll::TnRuvCalcAutoUteis daLinha;
  return daLinha.CarregarConfig(codigo) && daLinha.AtendeEtapa(Passo());
}

void TnRuvDMCfgCalcAutoRR::AplicarRegrasDaLinha() {
  // Configuring and clearing fields below can lead back here through the dataset's events; the
  // inner call returns at once and the outer one finishes the work.
  if (aplicando_) return;
  aplicando_ = true;
  try {
    const bool atende = AtendeEtapa();
    // The order runs from general to particular. Configuration comes first, then every field is
    // opened or closed alike, and only then do the code, the portal and the page rules narrow that
    // down. With the loop later, it would reopen fields those rules had closed.
    if (atende) ConfigurarCampo(nullptr);
    TnClientDataSet& ds = nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i) EdEnabledField(ds.Fields(i).Nome(), atende);
    EdEnabledField("CODIGOCONFIG", false);
    RegraVanta();
    RegrasDaPagina(nullptr, atende);
    AplicarRequeridos();
  } catch (...) {
    // Reset before the exception goes on; left set, it would make every later call return without
    // applying anything.
    aplicando_ = false;
    throw;
  }
  aplicando_ = false;
}

// With the portal's send types a published report names its type; without
// them nothing is published.
void TnRuvDMCfgCalcAutoRR::RegraVanta() {
  // Set in both directions, so a field made required earlier is released when the send types are
  // gone.
  EdRequiredField(CampoTipoEnvio(), usaVanta_);
  if (usaVanta_) return;
  // Pages for which SoLimpaSemVanta holds keep their fields' enabled state; the values are still
  // cleared below.
  if (!SoLimpaSemVanta()) {
    EdEnabledField(CampoTipoEnvio(), false);
    EdEnabledField(CampoEnvioAuto(), false);
  }
  TnClientDataSet& ds = nClientDataSet();
  // Outside edit mode nothing is written, so merely scrolling through the rows does not change
  // them.
  if (!ds.EmEdicao()) return;
  if (!ds.FieldByName(CampoTipoEnvio()).EhNulo()) ds.FieldByName(CampoTipoEnvio()).Clear();
  // A null value reads as empty text and therefore also becomes "0". One that is already "0" is
  // not written again.
  if (TextoCampo(CampoEnvioAuto()) != "0") ds.FieldByName(CampoEnvioAuto()).DefinirValor(std::string("0"));
}

// Only the parameters of the reports the step prints are required, as the
// step's saved row ticks them; with no form to show them none is asked for.
void TnRuvDMCfgCalcAutoRR::AplicarRequeridos() {
  if (SemForm()) return;
  const int codigo = CodigoDaLinha();
  std::vector<std::pair<std::string, bool>> estados;
  for (const TnRequeridosRelatorioCalcAuto& regra : Requeridos()) {
    // Read from the step's own table, not from this page's, so ticks changed there count once they
    // are saved. Without a code the selection is empty and no rule holds.
    const std::string selecao = codigo > 0 ? payroll::TnRuvCalcAutoUteis::GetRRSelecionado(TabelaEtapa(), regra.coluna, codigo)
                                           : std::string();
    bool requer = regra.relatorios.empty() && !selecao.empty();
    // For reports {1, 5} with only 5 ticked, the first test gives false, the second true, and the
    // result stays true.
    for (int relatorio : regra.relatorios) requer = requer || payroll::BitLigado(selecao, relatorio);
    for (const std::string& campo : regra.campos) estados.emplace_back(campo, requer);
  }
  // A field two rules name is required when either holds.
  for (const auto& estado : estados) EdRequiredField(estado.first, false);
  // Done after every field has been released: in a single pass, a later rule that does not hold
  // would undo the requirement set by an earlier one.
  for (const auto& [campo, requer] : estados)
    if (requer) EdRequiredField(campo, true);
}

// In the web executable the field expressions carry the portal rule.
void TnRuvDMCfgCalcAutoRR::ConfigurarExpressoesCloud() {
  TnFieldDefinicao& tipo = GetDefinicao(CampoTipoEnvio());
  TnFieldDefinicao& envio = GetDefinicao(CampoEnvioAuto());
  tipo.SetDicLista("Expressoes");
  // With send types the type is open and automatic sending must be answered. Otherwise automatic
  // sending is fixed at 0, closed and not required, which matches what RegraVanta does to the row.
  if (payroll::ControleCalcAutoUteis().UsaVanta()) {
    tipo.SetExpressao(TnSlotExpressao::Enabled, "true");
    envio.SetExpressao(TnSlotExpressao::Required, "true");
    return;
  }
  envio.SetExpressao(TnSlotExpressao::Valor, "0");
  envio.SetExpressao(TnSlotExpressao::Enabled, "false");
  envio.SetExpressao(TnSlotExpressao::Required, "false");
}

// ---------------------------------------------------------------- pay statements

void TnRuvDMCfgCalcAutoRRHolerite::RegrasDaPagina(const TnField* campo, bool editavel) {
  // A null field checks both pairs; a named one checks only the pair it controls. The order of the
  // apportionment opens only when the break is "1" and the row is editable, so a step that is not
  // run keeps it closed.
  if (!campo || campo->Nome() == "QUEBRARATEIO")
    EdEnabledField("ORDEMRATEIO", editavel && TextoCampo("QUEBRARATEIO") == "1");
  if (!campo || campo->Nome() == "DETALHARPROFESSORES") {
    const std::string detalhar = TextoCampo("DETALHARPROFESSORES");
    // Both "1" and "2" open the reference on an editable row; "0" or an empty value closes it.
    EdEnabledField("REFERENCIAPROFESSOR", editavel && (detalhar == "1" || detalhar == "2"));
  }
}

}  // namespace corvane

namespace nRuvDMCfgCalcAutoRR_U {
namespace {
using corvane::kFatosRelatoriosCalcAuto;
// Each class is paired by index with its entry in the facts table, so a class added here needs its
// entry at the same position there.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCfgCalcAutoRRCalculo>(kFatosRelatoriosCalcAuto[0]),
                                   fw::Classe<corvane::TnRuvDMCfgCalcAutoRRGPS>(kFatosRelatoriosCalcAuto[1]),
                                   fw::Classe<corvane::TnRuvDMCfgCalcAutoRRGuiasFederais>(kFatosRelatoriosCalcAuto[2]),
                                   fw::Classe<corvane::TnRuvDMCfgCalcAutoRRSindical>(kFatosRelatoriosCalcAuto[3]),
                                   fw::Classe<corvane::TnRuvDMCfgCalcAutoRRSEFIP>(kFatosRelatoriosCalcAuto[4]),
                                   fw::Classe<corvane::TnRuvDMCfgCalcAutoRRGerContabeis>(kFatosRelatoriosCalcAuto[5]),
                                   fw::Classe<corvane::TnRuvDMCfgCalcAutoRRHolerite>(kFatosRelatoriosCalcAuto[6]));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgCalcAutoRR_U
