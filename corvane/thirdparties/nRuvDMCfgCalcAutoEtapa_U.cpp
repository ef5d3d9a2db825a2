/*
 * Runs the settings pages of an automated payroll's steps on one page protocol, which each step's
 * class extends with its own field rules. The loaded configuration and its calculation profile
 * come from the settings that payroll::ControleCalcAutoUteis returns, so pages and web calls all
 * work on that shared state. Showing a page selects or inserts the configuration's row, prepares
 * it, opens or closes its fields and then applies the step's rules; leaving it saves or cancels.
 * Rules write through one helper that acts only while the row is in edit and the value differs.
 * Three calls for the web client are registered when the unit starts and removed when it ends.
 */
#include "nRuvDMCfgCalcAutoEtapa_U.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "nRuvDMCfgCalcAutoRR_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCfgCalcAutoCalculo =
    FatosCfgCalcAuto("Configurações Iniciais", 131, "CFGCALCAUTOCALCULO",
                       "SELECT T.* FROM CFGCALCAUTOCALCULO T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoGPS = FatosCfgCalcAuto(
    "Configuração Geração GPS", 132, "CFGCALCAUTOGPS", "SELECT T.* FROM CFGCALCAUTOGPS T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoGuiasFederais =
    FatosCfgCalcAuto("Configurações Iniciais - Guias Federais", 131, "CFGCALCAUTOGUIASFEDERAIS",
                       "SELECT T.* FROM CFGCALCAUTOGUIASFEDERAIS T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoSindical =
    FatosCfgCalcAuto("Configuração Guias Sindical", 145, "CFGCALCAUTOSINDICAL",
                       "SELECT T.* FROM CFGCALCAUTOSINDICAL T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoSEFIP = FatosCfgCalcAuto(
    "Configuração Geração SEFIP", 131, "CFGCALCAUTOSEFIP", "SELECT T.* FROM CFGCALCAUTOSEFIP T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoGerContabeis =
    FatosCfgCalcAuto("Configuração Gerações Contábeis", 131, "CFGCALCAUTOGERCONTABEIS",
                       "SELECT T.* FROM CFGCALCAUTOGERCONTABEIS T ORDER BY T.CODIGOCONFIG");
// The pay-statement and bank-export pages publish calls to the web client:
// a call asks for its page's right, so these pages have one.
constexpr TnFatosClasse kFatosCfgCalcAutoHolerite =
    FatosCfgCalcAuto("Configuração Geração Holerite", 131, "CFGCALCAUTOHOLERITE",
                       "SELECT T.* FROM CFGCALCAUTOHOLERITE T ORDER BY T.CODIGOCONFIG", TnDireitoClasse::Proprio);
constexpr TnFatosClasse kFatosCfgCalcAutoExportSal =
    FatosCfgCalcAuto("Exportação de Holerites", 131, "CFGCALCAUTOEXPORTSAL",
                       "SELECT T.* FROM CFGCALCAUTOEXPORTSAL T ORDER BY T.CODIGOCONFIG", TnDireitoClasse::Proprio);
}  // namespace

namespace {
// A code field as a number, the fallback when empty or no number.
int NumeroCampoCalcAuto(const std::string& texto, int padrao) {
  // The whole text must be the number: "12" gives 12, while "12a" stops at position 2 of 3 and
  // gives the fallback. Both exceptions of std::stoi, for no digits and for a value out of range,
  // derive from std::logic_error, so the one catch covers them.
  try {
    std::size_t fim = 0;
    const int n = std::stoi(texto, &fim);
    return fim == texto.size() ? n : padrao;
  } catch (const std::logic_error&) {
    return padrao;
  }
}
}  // namespace

// ---------------------------------------------------------------- web calls

std::string EtapasNaoConfiguradasJSON(std::string_view argumentos) {
  // With exceptions switched off, malformed text parses to a discarded value that is no object, so
  // codigo stays 0 and the answer is "falhas".
  const nlohmann::json j = nlohmann::json::parse(argumentos.empty() ? std::string_view("{}") : argumentos, nullptr, false);
  std::int64_t codigo = 0;
  if (j.is_object() && j.contains("ACodigoConfig")) {
    const nlohmann::json& v = j["ACodigoConfig"];
    if (v.is_number_integer()) codigo = v.get<std::int64_t>();
    // std::atoll gives 0 for text that does not start with a number, and that 0 is refused below
    // like a missing code.
    if (v.is_string()) codigo = std::atoll(v.get<std::string>().c_str());
  }
  payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  if (codigo <= 0) return nlohmann::json("falhas").dump();
  // Loading replaces the configuration that the pages share, so it is done only when another code
  // is asked for. The outcome is read from CodigoConfig() on the next line, not from the call's
  // result.
  if (uteis.CodigoConfig() != codigo) uteis.CarregarConfig(static_cast<int>(codigo));
  if (uteis.CodigoConfig() <= 0) return nlohmann::json("falhas").dump();
  std::string lista;
  for (const std::string& etapa : payroll::TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(uteis.CodigoConfig())) {
    if (!lista.empty()) lista += ';';
    lista += etapa;
  }
  // Dumping a JSON string adds the quotes and escapes, so a configuration with nothing missing
  // answers a quoted empty text, which the client can tell from "falhas".
  return nlohmann::json(lista).dump();
}

namespace {
// The member of a JSON object as text, the fallback when absent or empty.
std::string TextoMembroCalcAuto(const nlohmann::json& j, const char* membro, const std::string& padrao) {
  // Values that are not strings are returned as their JSON text: 5 becomes "5", and a nested
  // object becomes text that can be parsed again. Null, an empty string and an absent member all
  // give the fallback.
  if (!j.is_object() || !j.contains(membro)) return padrao;
  const nlohmann::json& v = j[membro];
  std::string texto = v.is_string() ? v.get<std::string>() : (v.is_null() ? std::string() : v.dump());
  return texto.empty() ? padrao : texto;
}
// Malformed text comes back as a discarded value instead of an exception. TextoMembroCalcAuto sees
// no object in it and returns its fallback, so a bad argument behaves like an empty one.
nlohmann::json ObjetoJSONCalcAuto(std::string_view texto) {
  return nlohmann::json::parse(texto.empty() ? std::string_view("{}") : texto, nullptr, false);
}
// The portal sorts its send types by platform; this installation's portal
// offers one list, whichever the platform.
nlohmann::json TiposEnvioDaPlataforma(const std::string& plataforma) {
  (void)plataforma;
  return nlohmann::json(payroll::ControleCalcAutoUteis().TiposEnvioVanta());
}
}  // namespace

std::string TiposEnvioJSON(std::string_view argumentos) {
  const nlohmann::json j = ObjetoJSONCalcAuto(argumentos);
  return TiposEnvioDaPlataforma(TextoMembroCalcAuto(j, "APlataformaVanta", kPlataformaVanta)).dump();
}

std::string TiposEnvioAjaxJSON(std::string_view argumentos) {
  const nlohmann::json externo = ObjetoJSONCalcAuto(argumentos);
  // The parameters are JSON inside JSON: the outer member is taken as text and parsed a second
  // time. Since TextoMembroCalcAuto dumps an object back to text, AParams also works when it
  // arrives as a plain object.
  const nlohmann::json params = ObjetoJSONCalcAuto(TextoMembroCalcAuto(externo, "AParams", "{}"));
  nlohmann::json resposta = nlohmann::json::object();
  resposta["VALORESPOSSIVEIS"] = TiposEnvioDaPlataforma(TextoMembroCalcAuto(params, "PLATAFORMAVANTA", kPlataformaVanta));
  resposta["VALORSELECIONADO"] = TextoMembroCalcAuto(params, "TIPOENVIOVANTA", "");
  return resposta.dump();
}

// ---------------------------------------------------------------- page protocol

void TnRuvDMCfgCalcAutoEtapa::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // A step with no report class gets no button. ParametrizarRelatorios tests the class again
  // because it is public and can be called without the button.
  if (ClasseRelatoriosDaEtapa(Passo()).empty()) return;
  CriarToolButton(ActionsDataSet(), "ParamRelat", kCaptionParamRelat,
                  {.onExecute = [this](TnAction&) { ParametrizarRelatorios(); }});
}

void TnRuvDMCfgCalcAutoEtapa::ParametrizarRelatorios() {
  const std::string classe(ClasseRelatoriosDaEtapa(Passo()));
  // An empty or non-numeric code becomes 0 and is refused on the next line together with negative
  // ones.
  const int codigo = NumeroCampoCalcAuto(TextoCampo("CODIGOCONFIG"), 0);
  if (classe.empty() || codigo <= 0) throw EAction("Não há configuração para parametrizar os relatórios.");
  payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  // The load is tried only when the row's code is not the loaded one. A code that cannot be loaded
  // is reported as a configuration still to be saved.
  if (uteis.CodigoConfig() != codigo && !uteis.CarregarConfig(codigo))
    throw EAction("Grave a configuração antes de parametrizar os relatórios.");
  // Shown once, the report settings prepare the configuration's row.
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  // The module is created only for what its creation does to the row and is destroyed at once,
  // before the page is asked to open. The reference relatorios must not be used after that.
  TnDM& relatorios = instancias.CriarDMNovo(classe, nullptr, "ParamRelat");
  instancias.DestruirDM(&relatorios);
  // The caption is taken from the menu action named "act" plus the class. Without such an action,
  // or with an empty caption, the class name itself is shown.
  const TnAction* acao = MontarActionsDoContexto(Contexto()).FindAction("act" + classe);
  PedirAberturaCadastro(*this, {.classe = classe,
                                .caption = acao && !acao->Caption().empty() ? acao->Caption() : classe,
                                .chave = {{"CODIGOCONFIG", std::to_string(codigo)}},
                                .campoFoco = {}});
}

// The base configuration runs first, so closing CODIGOCONFIG comes after it. The step's rules read
// the row's values, so they wait until the dataset is open.
void TnRuvDMCfgCalcAutoEtapa::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  EdEnabledField("CODIGOCONFIG", false);
  if (nClientDataSet().Active()) RegrasDaPagina(campo);
}

bool TnRuvDMCfgCalcAutoEtapa::Configura(const TnField* campo, std::initializer_list<std::string_view> nomes) {
  // A null field stands for the whole record, so every rule guarded by this test runs then. A rule
  // that must run only for the whole record tests campo itself.
  if (!campo) return true;
  for (std::string_view nome : nomes)
    if (campo->Nome() == nome) return true;
  return false;
}

std::string TnRuvDMCfgCalcAutoEtapa::TextoCampo(std::string_view campo) const {
  // A field the table lacks and a null field both read as empty, so a caller cannot tell them
  // apart here.
  const TnField* f = nClientDataSet().FindField(campo);
  return f && !f->EhNulo() ? f->ComoString() : std::string();
}

std::unique_ptr<payroll::TnControleImposto> TnRuvDMCfgCalcAutoEtapa::ControleImpostoDaEtapa(std::string_view codigo,
                                                                                   std::string_view variacao,
                                                                                   const char* grupo) {
  TnClientDataSet& ds = nClientDataSet();
  auto controle = std::make_unique<payroll::TnControleImposto>(this);
  controle->SetCodigoImposto(ds.FindField(codigo));
  controle->SetVariacaoImposto(ds.FindField(variacao));
  // The groups are cleared before the one wanted is added, so grupo is the only one this code
  // leaves on the control. The two fields are set before CriarControleImposto is called.
  controle->LimparImpostoGrupo();
  controle->CriarControleImposto();
  controle->AddImpostoGrupo(grupo);
  return controle;
}

void TnRuvDMCfgCalcAutoEtapa::TrocarTexto(std::string_view campo, const std::string& valor) {
  TnClientDataSet& ds = nClientDataSet();
  // Outside edit or insert this returns silently, so rules may call it without testing the state
  // themselves. It also means that a rule run on a row that is only being viewed changes nothing.
  if (!ds.EmEdicao() || TextoCampo(campo) == valor) return;
  // Empty text is stored as null. TextoCampo reads that null back as empty, so a second call with
  // "" finds nothing to change.
  if (valor.empty()) {
    ds.FieldByName(campo).Clear();
  } else {
    ds.FieldByName(campo).DefinirValor(valor);
  }
}

bool TnRuvDMCfgCalcAutoEtapa::PaginaNaWeb() const { return EhCloud(); }

bool TnRuvDMCfgCalcAutoEtapa::AtendeEtapa() const { return payroll::ControleCalcAutoUteis().AtendeEtapa(Passo()); }

void TnRuvDMCfgCalcAutoEtapa::SetWizardControl(IWizardControl* controle) {
  wizard_ = controle;
  // The callback keeps a pointer to this page, so the page must outlive its registration with the
  // wizard. A page served to the web registers none, and Concluir is then not run through this
  // path.
  if (wizard_ && !PaginaNaWeb()) wizard_->RegistrarGravacao(*this, [this] { Concluir(); });
}

void TnRuvDMCfgCalcAutoEtapa::Show() {
  // In cloud mode the wizard carries the configuration's code from page to page, so it is loaded
  // before a row is selected. SelecionarLinhaDaConfig filters by whatever configuration is loaded
  // at that moment.
  if (EhCloud() && wizard_ && wizard_->TemValor("CODIGOCONFIG")) {
    try {
      payroll::ControleCalcAutoUteis().CarregarConfig(std::stoi(wizard_->GetValor("CODIGOCONFIG")));
    } catch (const std::logic_error&) {
      // No number: the configuration already loaded stays.
    }
  }
  // A row still being inserted is kept as it is; selecting would put a filter on the dataset and
  // could start another row.
  if (nClientDataSet().State() != TnDataSetState::dsInsert) SelecionarLinhaDaConfig();
  // This must come before HabilitarPagina, because PrepararVanta sets usaVanta_ here and
  // HabilitarPagina reads it to decide on the portal fields.
  PrepararPagina();
  // Pages that answer false to HabilitaNaWeb stop here in cloud mode: the row is selected and
  // prepared, but no field is opened or closed by step.
  if (EhCloud() && !HabilitaNaWeb()) return;
  const bool atende = AtendeEtapa();
  if (atende) ConfigurarCampo(nullptr);
  HabilitarPagina(atende);
  // HabilitarPagina has just opened every field except the code and perhaps the portal ones, which
  // undoes what the rules closed during ConfigurarCampo. Running the rules again closes those
  // fields once more.
  if (atende) RegrasDaPagina(nullptr);
}

// The loaded configuration's row, inserted with its code when missing.
void TnRuvDMCfgCalcAutoEtapa::SelecionarLinhaDaConfig() {
  TnClientDataSet& ds = nClientDataSet();
  const int codigo = payroll::ControleCalcAutoUteis().CodigoConfig();
  ds.SetFilter("CODIGOCONFIG = " + std::to_string(codigo));
  ds.SetFiltered(true);
  if (ds.IsEmpty()) {
    ds.Append();
    // The person cannot type the code, since CODIGOCONFIG is closed on these pages, so a new row
    // must receive it here.
    ds.FieldByName("CODIGOCONFIG").DefinirValor(static_cast<std::int64_t>(codigo));
  } else if (!ds.EmEdicao()) {
    // The row goes into edit at once because TrocarTexto and PrepararVanta write only in that
    // state, and PrepararPagina runs right after this.
    ds.Edit();
  }
}

void TnRuvDMCfgCalcAutoEtapa::PrepararVanta(bool avisar, bool logar) {
  payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  TnFieldDefinicao& def = GetDefinicao("TIPOENVIOVANTA");
  // The result is kept in usaVanta_ for HabilitarPagina and UsaVanta, so both answer for the last
  // time the types were loaded, not for the portal's state now.
  usaVanta_ = uteis.AtribuirTiposVantaAoCampo(def, logar ? std::string_view(Nome()) : std::string_view());
  // Three cases are told apart: a portal not in use stays silent, one in use whose types did not
  // load is reported if avisar is set, and one that loaded makes the send type required.
  if (uteis.UsaVanta() && !usaVanta_ && avisar) nShowMessage(kMsgVantaSemConexao);
  def.SetRequired(usaVanta_);
  TnClientDataSet& ds = nClientDataSet();
  // The definition above is updated in every state, but the row's own values can change only while
  // it is in edit.
  if (!ds.EmEdicao()) return;
  if (!usaVanta_) {
    ds.FieldByName("TIPOENVIOVANTA").Clear();
    ds.FieldByName("ENVIOAUTOVANTA").DefinirValor(std::string("0"));
  }
}

void TnRuvDMCfgCalcAutoEtapa::HabilitarPagina(bool habilitada) {
  TnClientDataSet& ds = nClientDataSet();
  // Every field is set first and the exceptions are closed afterwards; in the opposite order this
  // loop would open them again.
  for (int i = 0; i < ds.FieldCount(); ++i) EdEnabledField(ds.Fields(i).Nome(), habilitada);
  EdEnabledField("CODIGOCONFIG", false);
  if (!habilitada || !ds.FindField("TIPOENVIOVANTA") || usaVanta_) return;
  EdEnabledField("TIPOENVIOVANTA", false);
  EdEnabledField("ENVIOAUTOVANTA", false);
  // PLATAFORMAVANTA is looked up separately because a page can have the send type without having a
  // platform field.
  if (ds.FindField("PLATAFORMAVANTA")) EdEnabledField("PLATAFORMAVANTA", false);
}

// A step the configuration does not run never saves its row.
void TnRuvDMCfgCalcAutoEtapa::Hide() {
  // On the web the wizard saves the page, so leaving it must neither save nor cancel here.
  if (PaginaNaWeb()) return;
  if (AtendeEtapa()) {
    Gravar();
  } else {
    // Show puts the row in edit or insert even when the step is not run, so that pending change is
    // dropped here.
    Cancelar();
  }
}

void TnRuvDMCfgCalcAutoEtapa::Concluir() {
  if (AtendeEtapa() && nClientDataSet().EmEdicao()) {
    Gravar();
    Cancelar();
  }
  // The completion hook runs even when there was nothing to save. If Gravar throws, it is not
  // reached.
  AoConcluir();
}

// ---------------------------------------------------------------- GPS

// The bar-code model only where the installation's switch offers it.
void TnRuvDMCfgCalcAutoGPS::ConfigurarCampo(TnField* campo) {
  TnRuvDMCfgCalcAutoEtapa::ConfigurarCampo(campo);
  TnField* modelo = nClientDataSet().FindField("MODELOIMP");
  // The list is rebuilt for the whole record or for MODELOIMP itself; configuring another field
  // leaves it alone.
  if (!modelo || (campo && campo != modelo)) return;
  std::vector<TnNomeValor> modelos = {{"Gráfico", "1"}, {"Pré-Impresso", "2"}, {"Contínuo", "3"}};
  if (ChaveLigadaNoAmbiente(kChaveTabelasLegaisINSS)) modelos.push_back({"Código de Barras", "4"});
  TnFieldDefinicao& def = GetDefinicao("MODELOIMP");
  // An unchanged list ends here, so the field is configured a second time only when the switch has
  // changed what is offered.
  if (def.NomesValores() == TnNomesValores(modelos)) return;
  def.SetNomesValores(TnNomesValores(std::move(modelos)));
  // The framework's version is called directly to hand the new list to the field. Calling this
  // override instead would run the page's rules and this method again.
  TnDMClientDataSet::ConfigurarCampo(modelo);
}

void TnRuvDMCfgCalcAutoGPS::ValidarDado() {
  TnRuvDMCfgCalcAutoEtapa::ValidarDado();
  const TnField& modelo = nClientDataSet().FieldByName("MODELOIMP");
  // This only warns: nothing is thrown, so validation goes on and model 4 can be saved.
  if (!modelo.EhNulo() && modelo.ComoString() == "4") nShowMessage(kMsgGPSCodigoBarrasManual);
}

// ---------------------------------------------------------------- step rules

namespace {
constexpr int kPerfilFolhaMensalCompleta = 2;
// Profiles 3, 4 and 5 have no provisions, the same three that the constants of the calculation
// page name. Changing one of those numbers means checking this range too.
bool PerfilCalcAutoSemProvisoes(int perfil) { return perfil >= 3 && perfil <= 5; }
}  // namespace

// ---------------------------------------------------------------- calculation

namespace {
// The ";"-joined list without the value.
std::string SemItemListaCalcAuto(const std::string& lista, std::string_view item) {
  // Items are compared whole: "1200;1210;1299" without "1210" gives "1200;1299", while an item
  // "12100" would stay. Empty items are dropped, so ";;1" comes back as "1".
  std::string resto;
  std::size_t inicio = 0;
  while (inicio <= lista.size()) {
    // When no separator is left, find returns npos and std::min cuts it to the list's size. The
    // last item then ends at the size, and inicio becomes size + 1, which ends the loop.
    const std::size_t fim = std::min(lista.find(';', inicio), lista.size());
    const std::string_view valor(lista.data() + inicio, fim - inicio);
    if (!valor.empty() && valor != item) {
      if (!resto.empty()) resto += ';';
      resto += valor;
    }
    inicio = fim + 1;
  }
  return resto;
}
constexpr int kPerfilFolhaSemGuias = 3;
constexpr int kPerfilSemGuiasFederaisESindicais = 4;
constexpr int kPerfilSemGuiasEExportacao = 5;
}  // namespace

void TnRuvDMCfgCalcAutoCalculo::RegrasDaPagina(const TnField* campo) {
  const int perfil = payroll::ControleCalcAutoUteis().PerfilCalculo();
  if (Configura(campo, {"EVENTOSCALCAUTOGERAR"})) {
    // Profiles 3 and 5 close the event list and empty it. Profile 4 leaves it open and only takes
    // out "1210", again each time the rule runs, so ticking that event does not last.
    const bool semEventos = perfil == kPerfilFolhaSemGuias || perfil == kPerfilSemGuiasEExportacao;
    EdEnabledField("EVENTOSCALCAUTOGERAR", !semEventos);
    if (semEventos) TrocarTexto("EVENTOSCALCAUTOGERAR", "");
    if (perfil == kPerfilSemGuiasFederaisESindicais)
      TrocarTexto("EVENTOSCALCAUTOGERAR", SemItemListaCalcAuto(TextoCampo("EVENTOSCALCAUTOGERAR"), "1210"));
  }
  if (Configura(campo, {"CFGCALCAUTOCALCULORR"}) && perfil == kPerfilFolhaSemGuias)
    TrocarTexto("CFGCALCAUTOCALCULORR", SemItemListaCalcAuto(TextoCampo("CFGCALCAUTOCALCULORR"), "2"));
}

// ---------------------------------------------------------------- federal guides

void TnRuvDMCfgCalcAutoGuiasFederais::DepoisConfigurar() {
  TnRuvDMCfgCalcAutoEtapa::DepoisConfigurar();
  // The assignment frees the control of an earlier configuration, so each pass leaves exactly one,
  // built on the fields as they are now.
  controleImposto_ = ControleImpostoDaEtapa("CODIGOIMPOSTOPIS", "VARIACAOIMPOSTOPIS", payroll::TnControleImpostoConst::GrupoPIS);
}

void TnRuvDMCfgCalcAutoGuiasFederais::ValidarDado() {
  TnRuvDMCfgCalcAutoEtapa::ValidarDado();
  // Before DepoisConfigurar has run there is no control, and the tax group is then not checked.
  if (controleImposto_ && !controleImposto_->ValidarImpostoGrupo())
    throw EnField("CODIGOIMPOSTOPIS", payroll::kMsgImpostoIncorreto);
}

void TnRuvDMCfgCalcAutoGuiasFederais::RegrasDaPagina(const TnField* campo) {
  if (!Configura(campo, {"CODIGOIMPOSTOPIS"})) return;
  if (payroll::ControleCalcAutoUteis().PerfilCalculo() != payroll::TnRuvCalcAutoUteis::GetPerfilCalculoProLabore())
    return;
  // Code and variation are written together, since the pair identifies the tax. Each write is
  // skipped when the field already holds the default.
  TrocarTexto("CODIGOIMPOSTOPIS", payroll::TnRuvCalcAutoUteis::GetCodigoImpostoGuiasFederaisDefault());
  TrocarTexto("VARIACAOIMPOSTOPIS", payroll::TnRuvCalcAutoUteis::GetVariacaoImpostoGuiasFederaisDefault());
  TrocarTexto("CFGCALCAUTOPISRR", "");
}

// Shown, a Pró-Labore configuration is put back to the default PIS tax.
void TnRuvDMCfgCalcAutoGuiasFederais::PrepararPagina() {
  PrepararVanta(false);
  // Passing the tax field runs only its rule; if the field were missing, the null would count as
  // the whole record and the rule would run as well. This happens before Show asks whether the
  // step is run, and Hide cancels the change if it is not.
  RegrasDaPagina(nClientDataSet().FindField("CODIGOIMPOSTOPIS"));
}

// ---------------------------------------------------------------- SEFIP

void TnRuvDMCfgCalcAutoSEFIP::nClientDataSetNewRecord() {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetNewRecord();
  // A new row starts with file type "1", from which ModalidadeDoTipoArquivo below derives modality
  // "0".
  nClientDataSet().FieldByName("TIPOARQUIVO").DefinirValor(std::string("1"));
  TrocarTexto("CODIGOIMPOSTO", payroll::TnRuvCalcAutoUteis::GetCodigoImpostoSEFIPDefault());
  TrocarTexto("VARIACAOIMPOSTO", payroll::TnRuvCalcAutoUteis::GetVariacaoImpostoSEFIPDefault());
  ModalidadeDoTipoArquivo();
}

void TnRuvDMCfgCalcAutoSEFIP::nClientDataSetChange(TnField& campo) {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetChange(campo);
  // The state test keeps the modality from being written when the dataset is not in edit or
  // insert.
  if (campo.Nome() == "TIPOARQUIVO" && nClientDataSet().EmEdicao()) ModalidadeDoTipoArquivo();
}

void TnRuvDMCfgCalcAutoSEFIP::DepoisConfigurar() {
  TnRuvDMCfgCalcAutoEtapa::DepoisConfigurar();
  controleImposto_ = ControleImpostoDaEtapa("CODIGOIMPOSTO", "VARIACAOIMPOSTO", payroll::TnControleImpostoConst::GrupoFGTS);
}

void TnRuvDMCfgCalcAutoSEFIP::RegrasDaPagina(const TnField* campo) {
  // The field is only hidden; its value still follows the file type through
  // ModalidadeDoTipoArquivo.
  if (Configura(campo, {"MODALIDADEARQUIVO"}) &&
      payroll::ControleCalcAutoUteis().PerfilCalculo() == kPerfilFolhaMensalCompleta)
    EdVisibleField("MODALIDADEARQUIVO", false);
}

void TnRuvDMCfgCalcAutoSEFIP::ModalidadeDoTipoArquivo() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& tipo = ds.FieldByName("TIPOARQUIVO");
  const std::string texto = tipo.EhNulo() ? std::string() : tipo.ComoString();
  // Only types "1" and "2" write the modality, as "0" and "1". With another type, or an empty one,
  // the value already there stays.
  if (texto == "1") ds.FieldByName("MODALIDADEARQUIVO").DefinirValor(std::string("0"));
  if (texto == "2") ds.FieldByName("MODALIDADEARQUIVO").DefinirValor(std::string("1"));
}


// ---------------------------------------------------------------- accounting

void TnRuvDMCfgCalcAutoGerContabeis::RegrasDaPagina(const TnField* campo) {
  // The report list is emptied before the profile rules run. For the whole record,
  // ProvisoesDoPerfil then fills it with "1;2" where the profile has provisions; under Pró-Labore
  // that method returns early and the list stays empty.
  if (Configura(campo, {"CALCULOPROVISOES"})) TrocarTexto("CFGCALCAUTOPROVISOESRR", "");
  if (Configura(campo, {"UTILIZACONTABILIZACAO", "TIPOCONTABILIZACAO", "REGRADATALANCAMENTO"})) RegrasDaContabilizacao();
  if (Configura(campo, {"CALCULOPROVISOES"})) ProvisoesDoPerfil("CALCULOPROVISOES");
  if (Configura(campo, {"CFGCALCAUTOPROVISOESRR"})) ProvisoesDoPerfil("CFGCALCAUTOPROVISOESRR");
  // This has to follow RegrasDaContabilizacao, which opens CFGCALCAUTOCONTABILIZACAORR when
  // accounting is used; Pró-Labore closes it again here.
  if (!campo) RelatoriosDoProLabore();
}

void TnRuvDMCfgCalcAutoGerContabeis::RegrasDaContabilizacao() {
  const bool utiliza = TextoCampo("UTILIZACONTABILIZACAO") == "1";
  // An empty or unreadable rule counts as 1, so the posting day stays closed until rule 2 is
  // chosen.
  const bool personalizado = NumeroCampoCalcAuto(TextoCampo("REGRADATALANCAMENTO"), 1) == 2;
  for (const char* nome : {"REGRADATALANCAMENTO", "TIPOCONTABILIZACAO", "CFGCALCAUTOCONTABILIZACAORR"})
    EdEnabledField(nome, utiliza);
  // An empty accounting type counts as 1 and keeps the file layout closed. With accounting in use
  // and type "2", the layout opens.
  EdEnabledField("TIPOARQTEXTO", utiliza && NumeroCampoCalcAuto(TextoCampo("TIPOCONTABILIZACAO"), 1) != 1);
  EdEnabledField("DIAMESLANCAMENTO", utiliza && personalizado);
  // Required and enabled follow the same condition, so a closed field cannot block the save. The
  // day is emptied only when the rule is not 2; switching accounting off under rule 2 keeps it.
  EdRequiredField("DIAMESLANCAMENTO", utiliza && personalizado);
  if (!personalizado) TrocarTexto("DIAMESLANCAMENTO", "");
}

// Both items offered and ticked under the full monthly payroll and the
// profiles that keep them; closed and unticked under the profiles without
// provisions.
void TnRuvDMCfgCalcAutoGerContabeis::ProvisoesDoPerfil(std::string_view lista) {
  const int perfil = payroll::ControleCalcAutoUteis().PerfilCalculo();
  if (perfil == payroll::TnRuvCalcAutoUteis::GetPerfilCalculoProLabore()) return;
  const bool oferecidas = !PerfilCalcAutoSemProvisoes(perfil);
  EdEnabledField(lista, oferecidas);
  // TrocarTexto replaces the whole list: profile 4 closes it and leaves null, while a profile that
  // keeps provisions gets "1;2".
  TrocarTexto(lista, oferecidas ? "1;2" : "");
}

void TnRuvDMCfgCalcAutoGerContabeis::DepoisConfigurar() {
  TnRuvDMCfgCalcAutoEtapa::DepoisConfigurar();
  RelatoriosDoProLabore();
}

// Pró-Labore prints neither report list.
void TnRuvDMCfgCalcAutoGerContabeis::RelatoriosDoProLabore() {
  if (payroll::ControleCalcAutoUteis().PerfilCalculo() != payroll::TnRuvCalcAutoUteis::GetPerfilCalculoProLabore())
    return;
  EdEnabledField("CFGCALCAUTOCONTABILIZACAORR", false);
  EdEnabledField("CFGCALCAUTOPROVISOESRR", false);
}

// Pró-Labore has no provisions.
void TnRuvDMCfgCalcAutoGerContabeis::PrepararPagina() {
  payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  // The lists are emptied only if the configuration runs this step. ProvisoesDoPerfil returns
  // early for this profile, so the later rules do not fill them again.
  if (!AtendeEtapa() || uteis.PerfilCalculo() != payroll::TnRuvCalcAutoUteis::GetPerfilCalculoProLabore()) return;
  TrocarTexto("CALCULOPROVISOES", "");
  TrocarTexto("CFGCALCAUTOPROVISOESRR", "");
}

void TnRuvDMCfgCalcAutoGerContabeis::nClientDataSetChange(TnField& campo) {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetChange(campo);
  // These are the three fields whose values RegrasDaContabilizacao reads, so a change in one of
  // them can alter which of the others are open.
  if (Configura(&campo, {"REGRADATALANCAMENTO", "TIPOCONTABILIZACAO", "UTILIZACONTABILIZACAO"}))
    ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- pay statements

void TnRuvDMCfgCalcAutoHolerite::RelatorioPadrao() {
  // A report already chosen is kept; "2" is written only over an empty field, and only while the
  // row is in edit.
  if (TextoCampo("CFGCALCAUTOHOLERITERR").empty()) TrocarTexto("CFGCALCAUTOHOLERITERR", "2");
}

void TnRuvDMCfgCalcAutoHolerite::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCfgCalcAutoEtapa::ConfigurarAutoValor(campo);
  if (!campo) RelatorioPadrao();
}

void TnRuvDMCfgCalcAutoHolerite::nClientDataSetNewRecord() {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetNewRecord();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("TIPOENVIOVANTA").Clear();
  ds.FieldByName("ENVIOAUTOVANTA").DefinirValor(std::string("0"));
  ds.FieldByName("PLATAFORMAVANTA").DefinirValor(std::string(kPlataformaVanta));
}

// A row saved without a report prints the pay statement all the same.
void TnRuvDMCfgCalcAutoHolerite::nClientDataSetBeforePost() {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetBeforePost();
  // Before the post the row is still in edit, the state TrocarTexto needs in order to write the
  // default report.
  RelatorioPadrao();
}

// Another platform offers other send types: the chosen one no longer holds.
void TnRuvDMCfgCalcAutoHolerite::nClientDataSetChange(TnField& campo) {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetChange(campo);
  if (campo.Nome() != "PLATAFORMAVANTA" || !nClientDataSet().EmEdicao()) return;
  // The platform is compared as text with the field's old value, a null counting as empty. With
  // old value "V", choosing "T" empties the send type, while a change event that leaves "V" does
  // not.
  const TnValor gravado = campo.OldValue();
  const std::string antes = gravado.EhNulo() ? std::string() : gravado.ComoString();
  if (antes != TextoCampo("PLATAFORMAVANTA")) nClientDataSet().FieldByName("TIPOENVIOVANTA").Clear();
  // The types are loaded again before the fields are set, because UsaVanta() on the next line
  // returns what this call found.
  PrepararVanta(false);
  for (const char* nome : {"TIPOENVIOVANTA", "ENVIOAUTOVANTA", "PLATAFORMAVANTA"}) EdEnabledField(nome, UsaVanta());
}

// ---------------------------------------------------------------- bank export

int BancoDoLeiaute(std::int64_t leiaute) {
  constexpr std::int64_t kCecredVariavel2 = 1020999;
  // Above 50000 one range is taken off, so 50409 gives 409. The single exception is 1020999, where
  // 1020000 is taken off and 999 remains.
  if (leiaute > 50000) return static_cast<int>(leiaute - (leiaute == kCecredVariavel2 ? 1020000 : 50000));
  // The ranges must run from high to low, as the first one exceeded is taken off: 20033 passes
  // over 40000 and 30000, exceeds 20000 and gives 33. A code such as 409 exceeds none and is
  // already the bank.
  for (const std::int64_t faixa : {40000, 30000, 20000, 10000})
    if (leiaute > faixa) return static_cast<int>(leiaute - faixa);
  return static_cast<int>(leiaute);
}

void TnRuvDMCfgCalcAutoExportSal::RegrasDaPagina(const TnField* campo) {
  if (Configura(campo, {"BANCO", "CODIGOCONFIG"})) RegrasDoBanco();
  if (Configura(campo, {"QUALBANCO", "CODIGOCONFIG"})) RegrasDaEscolhaDoBanco();
  // This runs whichever field is configured and comes last, because RegrasDoBanco can set
  // EXPORTHOLERIT, the value it reads.
  RegrasDoHolerite();
}

namespace {
constexpr int kBancoComTipoOperacao = 409;
// The layout code is compared, not the bank: 33 and 30033 also belong to bank 33 but are not
// treated as pay-statement layouts.
bool LeiauteHoleriteBanco033(int leiaute) { return leiaute == 10033 || leiaute == 20033; }
}  // namespace

void TnRuvDMCfgCalcAutoExportSal::RegrasDoBanco() {
  const int leiaute = NumeroCampoCalcAuto(TextoCampo("BANCO"), 0);
  // The bank is compared without its layout range, so 409, 10409 and 20409 all open the operation
  // type.
  EdEnabledField("TIPOOPERACAO", BancoDoLeiaute(leiaute) == kBancoComTipoOperacao);
  const bool holerite033 = LeiauteHoleriteBanco033(leiaute);
  if (holerite033) {
    // Both values are forced for these layouts. Only PENSAOJUD is closed here; EXPORTHOLERIT stays
    // open but returns to "1" each time the rule runs.
    TrocarTexto("EXPORTHOLERIT", "1");
    TrocarTexto("PENSAOJUD", "0");
  }
  EdEnabledField("PENSAOJUD", !holerite033);
}

void TnRuvDMCfgCalcAutoExportSal::RegrasDaEscolhaDoBanco() {
  const bool mesmoDaEmpresa = TextoCampo("QUALBANCO") == "1";
  EdEnabledField("IGNORABANCO", !mesmoDaEmpresa);
  // The excluded bank is emptied as well as closed, so that a bank chosen earlier is not saved in
  // a field the person can no longer reach.
  if (mesmoDaEmpresa) TrocarTexto("IGNORABANCO", "");
}

void TnRuvDMCfgCalcAutoExportSal::RegrasDoHolerite() {
  const bool exporta = TextoCampo("EXPORTHOLERIT") == "1";
  for (const char* nome : {"SALARIOPROFESSOR", "TIPOEVENTOOUTROS", "DETPLANOSAUDE"}) EdEnabledField(nome, exporta);
  // TIPOEVENTOOUTROS opens with the other two but is left optional. The two required fields lose
  // that mark when pay statements are not exported, since they are closed then.
  EdRequiredField("SALARIOPROFESSOR", exporta);
  EdRequiredField("DETPLANOSAUDE", exporta);
}

void TnRuvDMCfgCalcAutoExportSal::nClientDataSetChange(TnField& campo) {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetChange(campo);
  // BANCO, QUALBANCO and EXPORTHOLERIT are the fields the three rule methods read to open, close
  // or fill others.
  if (Configura(&campo, {"BANCO", "EXPORTHOLERIT", "QUALBANCO"})) ChecarConfigurarCampo(campo);
}

bool TnRuvDMCfgCalcAutoExportSal::PaginaNaWeb() const { return EhHttpExe(); }

// The wizard's last page: the whole configuration is checked for steps
// still without their settings.
void TnRuvDMCfgCalcAutoExportSal::AoConcluir() {
  const int codigo = payroll::ControleCalcAutoUteis().CodigoConfig();
  // With no configuration loaded there is nothing to check, and the wizard ends without a message.
  if (codigo <= 0) return;
  std::string faltam;
  for (const std::string& etapa : payroll::TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(codigo)) {
    if (!faltam.empty()) faltam += ';';
    faltam += etapa;
  }
  // The missing steps are only reported; the row was handled before this point and nothing is
  // undone.
  if (!faltam.empty()) nShowMessage(std::string(kMsgEtapasSemConfiguracao) + faltam);
}

}  // namespace corvane

namespace nRuvDMCfgCalcAutoEtapa_U {
namespace {
// The calls are registered and removed by these names, so they must stay equal to the classes
// listed in kUnidade.
constexpr const char* kClasseExportSal = "TnRuvDMCfgCalcAutoExportSal";
constexpr const char* kClasseHolerite = "TnRuvDMCfgCalcAutoHolerite";
void RegistrarMetodosCalcAutoEtapa() {
  // The lambdas ignore the module they receive and pass on only the arguments. Even so, this call
  // can load another configuration into the shared settings when the code asked for is not the
  // loaded one.
  fw::RegistrarMetodoCloud(kClasseExportSal, "GetEtapasNaoConfiguradasAjax", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view argumentos) { return corvane::EtapasNaoConfiguradasJSON(argumentos); });
  fw::RegistrarMetodoCloud(kClasseHolerite, "CarregarTiposEnvio", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view argumentos) { return corvane::TiposEnvioJSON(argumentos); });
  fw::RegistrarMetodoCloud(kClasseHolerite, "ExecutarAjaxCarregarTiposEnvio", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view argumentos) { return corvane::TiposEnvioAjaxJSON(argumentos); });
}
void RemoverMetodosCalcAutoEtapa() {
  // Each registration above needs its counterpart here with the same class and method name; a call
  // left out would stay registered after the unit ends, its lambda still pointing into this unit.
  fw::DesregistrarMetodoCloud(kClasseExportSal, "GetEtapasNaoConfiguradasAjax");
  fw::DesregistrarMetodoCloud(kClasseHolerite, "CarregarTiposEnvio");
  fw::DesregistrarMetodoCloud(kClasseHolerite, "ExecutarAjaxCarregarTiposEnvio");
}
// Pairs each page class with its title, table and query. A new step page needs its entry here as
// well as its facts above.
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = RegistrarMetodosCalcAutoEtapa, .aoFinalizar = RemoverMetodosCalcAutoEtapa},
    fw::Classe<corvane::TnRuvDMCfgCalcAutoCalculo>(corvane::kFatosCfgCalcAutoCalculo),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoGPS>(corvane::kFatosCfgCalcAutoGPS),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoGuiasFederais>(corvane::kFatosCfgCalcAutoGuiasFederais),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoSindical>(corvane::kFatosCfgCalcAutoSindical),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoSEFIP>(corvane::kFatosCfgCalcAutoSEFIP),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoGerContabeis>(corvane::kFatosCfgCalcAutoGerContabeis),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoHolerite>(corvane::kFatosCfgCalcAutoHolerite),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoExportSal>(corvane::kFatosCfgCalcAutoExportSal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgCalcAutoEtapa_U
