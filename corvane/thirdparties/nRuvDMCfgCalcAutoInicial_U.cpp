/*
 * Runs the wizard's first page, which keeps a configuration's code, description, profile, steps
 * and folder. The profile governs the steps: changing it narrows the ones offered and rewrites the
 * ticked ones, and the checks before a save refuse what the rules forbid. Outside the web
 * executable, leaving the page and the wizard's own save both go through GravarECarregar, which
 * saves, then hands the code to the wizard and loads the configuration for the later pages. The
 * web executable skips that path and stores a fixed folder value.
 */
#include "nRuvDMCfgCalcAutoInicial_U.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFuncoesCalcAuto_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using payroll::TnPassoCalcAuto;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCfgCalcAutoInicial{.categoria = menu::kCadastros,
                                                 .caption = "Configurações Iniciais",
                                                 .ordem = 131,
                                                 .direito = TnDireitoClasse::NaoControlado,
                                                 .tabela = "CFGCALCAUTOINICIAL",
                                                 .sql = "SELECT T.* FROM CFGCALCAUTOINICIAL T ORDER BY T.CODIGOCONFIG"};

constexpr const char* kSQLDescricoesConfig = "SELECT CODIGOCONFIG, DESCRICAOCONFIG FROM CFGCALCAUTOINICIAL";

// The pages of a configuration, in the order the wizard shows them.
constexpr std::array<std::string_view, 9> kPaginasCalcAuto = {
    "TnRuvDMCfgCalcAutoInicial",       "TnRuvDMCfgCalcAutoCalculo", "TnRuvDMCfgCalcAutoGPS",
    "TnRuvDMCfgCalcAutoGuiasFederais", "TnRuvDMCfgCalcAutoSindical", "TnRuvDMCfgCalcAutoSEFIP",
    "TnRuvDMCfgCalcAutoGerContabeis",  "TnRuvDMCfgCalcAutoHolerite", "TnRuvDMCfgCalcAutoExportSal"};

// A description as two are compared: upper case, without accents, blanks kept.
std::string DescricaoComparavelCfgCalcAuto(std::string_view texto) {
  // Both sides of a comparison must pass through here: "Férias" and "FERIAS" then count as the
  // same description.
  return EmMaiusculas(LimparString(texto, true, false, false));
}

// A null reads as empty text, so the callers compare and search without testing for null first.
std::string TextoDoCampoCfgCalcAuto(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }
}  // namespace

// Tells whether another configuration already has the description. Rows are compared here and not
// in the SQL, because both texts must first lose case and accents. The row whose code equals
// codigo is passed over, or saving a record unchanged would clash with itself: editing code 3,
// "Férias" is free if only row 3 has it, and taken if row 1 holds "FERIAS".
bool DescricaoConfigCalcAutoEmUso(const std::string& descricao, const std::string& codigo) {
  const std::string procurada = DescricaoComparavelCfgCalcAuto(descricao);
  auto linhas = ExecutarSQL(kSQLDescricoesConfig);
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    if (TextoDoCampoCfgCalcAuto(linhas->FieldByName("CODIGOCONFIG")) == codigo) continue;
    if (DescricaoComparavelCfgCalcAuto(TextoDoCampoCfgCalcAuto(linhas->FieldByName("DESCRICAOCONFIG"))) == procurada)
      return true;
  }
  return false;
}

// Refreshes the page instances opened under the wizard's suffix, the first page included.
void AtualizarPaginasCalcAuto() {
  for (std::string_view classe : kPaginasCalcAuto) AtualizarDM(classe, kSufixoWizardCalcAuto);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMCfgCalcAutoInicial::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CriarToolButton(ActionsDataSet(), "DuplicarConfig", "Duplicar Configuração",
                  {.imageIndex = 316, .shortCut = "F4", .hint = "Duplicar Configuração",
                   .onExecute = [this](TnAction&) { DuplicarConfig(); }});
  if (EhHttpExe()) {
    TnFieldDefinicao& pasta = GetDefinicao("PASTAARQUIVOS");
    // A hidden field cannot be filled by the user, so it may not be required either;
    // nClientDataSetBeforePost gives it its value.
    pasta.SetRequired(false);
    pasta.SetVisible(false);
  }
}

// The web executable takes the steps as the wizard hands them, under any
// profile: their expressions go once the fields' definitions stand.
void TnRuvDMCfgCalcAutoInicial::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (!EhHttpExe()) return;
  TnFieldDefinicao& passos = GetDefinicao("PASSOSEXECUCAO");
  // An empty expression goes into each slot, so none is left to restrict the steps by profile.
  for (int i = 0; i < kQuantidadeSlots; ++i) passos.SetExpressao(static_cast<TnSlotExpressao>(i), {});
}

// A null campo stands for the whole record. The offered steps are then rebuilt but the ticked ones
// stay, or configuring a record would replace its saved steps with the profile's. On a profile
// change the offer is rebuilt first, so the list written next meets the items it must fit.
void TnRuvDMCfgCalcAutoInicial::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || campo->Nome() == "PERFILCALCULO") AtualizarItensEtapas();
  // Only a profile change writes the list, never the whole record's configuration.
  if (campo && campo->Nome() == "PERFILCALCULO") EscreverEtapasDoPerfil();
}

void TnRuvDMCfgCalcAutoInicial::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // Outside an edit there is nothing to rewrite, so only a profile changed while editing goes on
  // to the field's configuration.
  if (campo.Nome() == "PERFILCALCULO" && nClientDataSet().EmEdicao()) ChecarConfigurarCampo(campo);
}

void TnRuvDMCfgCalcAutoInicial::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  // The record moved to may have another profile, so the offered steps have to follow it.
  AtualizarItensEtapas();
}

void TnRuvDMCfgCalcAutoInicial::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  // Tells a bad folder as soon as the field is left. ValidarDado checks it again, since a save can
  // come without leaving the field.
  if (campo.Nome() == "PASTAARQUIVOS") ChecarPastaArquivos();
}

int TnRuvDMCfgCalcAutoInicial::PerfilAtual() const {
  const TnField* perfil = nClientDataSet().FindField("PERFILCALCULO");
  // A missing field and a null profile both give 0, which the step rules then receive as the
  // profile.
  return perfil && !perfil->EhNulo() ? static_cast<int>(perfil->ComoInt64()) : 0;
}

// The steps the profile lets be ticked are the ones the list offers: the
// others can neither be ticked on a face nor saved.
void TnRuvDMCfgCalcAutoInicial::AtualizarItensEtapas() {
  TnField* passos = nClientDataSet().FindField("PASSOSEXECUCAO");
  if (!passos) return;
  TnFieldDefinicao& def = GetDefinicao("PASSOSEXECUCAO");
  // The full list is kept the first time, because the definition is narrowed further down.
  // Filtering the narrowed list instead would lose for good any step that one profile had removed.
  if (itensEtapas_.Vazia()) itensEtapas_ = def.NomesValores();
  const int perfil = PerfilAtual();
  std::vector<TnNomeValor> itens;
  for (const TnNomeValor& item : itensEtapas_.Itens()) {
    // An item whose value matches no known step key stays offered; only a matched step can be
    // refused by the profile.
    bool permitido = true;
    for (int p = 1; p <= payroll::kQuantidadePassosCalcAuto; ++p)
      if (payroll::ChavePassoCalcAuto(static_cast<TnPassoCalcAuto>(p)) == item.valor)
        permitido = payroll::PassoPermitidoNoPerfil(perfil, static_cast<TnPassoCalcAuto>(p));
    if (permitido) itens.push_back(item);
  }
  // An unchanged list ends here, so scrolling between records of like profiles does not configure
  // the field again.
  if (def.NomesValores() == TnNomesValores(itens)) return;
  def.SetNomesValores(TnNomesValores(std::move(itens)));
  // The base version is enough: for this field the override would add nothing.
  TnDMClientDataSet::ConfigurarCampo(passos);
}

void TnRuvDMCfgCalcAutoInicial::EscreverEtapasDoPerfil() {
  if (!nClientDataSet().EmEdicao()) return;
  const std::optional<std::string> lista = payroll::PassosDoPerfil(PerfilAtual());
  // When the profile has no list of its own, the steps already ticked are left as they are.
  if (lista) nClientDataSet().FieldByName("PASSOSEXECUCAO").DefinirValor(*lista);
}

void TnRuvDMCfgCalcAutoInicial::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  // The bounds are those DuplicarConfig uses too, so new and copied configurations draw their
  // codes from the same range.
  nClientDataSet().FieldByName("CODIGOCONFIG").DefinirValor(
      PegarProximoCodigoSomente("CFGCALCAUTOINICIAL", "CODIGOCONFIG", {}, {}, 1, 999999999));
}

void TnRuvDMCfgCalcAutoInicial::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // Written just before the post, since the field is hidden on the web and ChecarPastaArquivos
  // does not look at it there.
  if (EhHttpExe()) nClientDataSet().FieldByName("PASTAARQUIVOS").DefinirValor(std::string("EhCloud"));
}

void TnRuvDMCfgCalcAutoInicial::nClientDataSetAfterDelete() {
  TnDMClientDataSet::nClientDataSetAfterDelete();
  // Open wizard pages may still show settings of the configuration just deleted.
  AtualizarPaginasCalcAuto();
}

// ---------------------------------------------------------------- checks

// The union guides under Pró-Labore get the profile's own message, before
// the step list's check of the steps the profile allows.
void TnRuvDMCfgCalcAutoInicial::ValidarDado() {
  // An import skips this check and the one for a repeated description, but not the folder check.
  // The order matters: after the base check, the general message about steps would come first.
  if (!Importacao()) ChecarSindicalProLabore();
  TnDMClientDataSet::ValidarDado();
  ChecarPastaArquivos();
  if (!Importacao()) ChecarDescricaoUnica();
}

// The runs write on the server: only below the installation's base.
void TnRuvDMCfgCalcAutoInicial::ChecarPastaArquivos() const {
  // On the web the column holds the fixed value and not a path, so there is nothing to check.
  if (EhHttpExe()) return;
  const std::string erro =
      payroll::ErroPastaArquivosCalcAuto(TextoDoCampoCfgCalcAuto(nClientDataSet().FieldByName("PASTAARQUIVOS")));
  // An empty text means the folder was accepted; otherwise the message is raised against the
  // field.
  if (!erro.empty()) throw EnField("PASTAARQUIVOS", erro);
}

// Read from the table, so a configuration another person saved counts too.
void TnRuvDMCfgCalcAutoInicial::ChecarDescricaoUnica() const {
  const TnClientDataSet& ds = nClientDataSet();
  // Only a record being edited can bring a new description.
  if (!ds.EmEdicao()) return;
  if (DescricaoConfigCalcAutoEmUso(TextoDoCampoCfgCalcAuto(ds.FieldByName("DESCRICAOCONFIG")),
                                   TextoDoCampoCfgCalcAuto(ds.FieldByName("CODIGOCONFIG"))))
    throw EnField("DESCRICAOCONFIG", kMsgDescricaoConfigExistente);
}

void TnRuvDMCfgCalcAutoInicial::ChecarSindicalProLabore() const {
  const TnClientDataSet& ds = nClientDataSet();
  // Profile 1 is Pró-Labore. With it "CALCULO;SINDICAL" is refused; under another profile the same
  // list passes this check.
  if (TextoDoCampoCfgCalcAuto(ds.FieldByName("PERFILCALCULO")) != "1") return;
  if (TextoDoCampoCfgCalcAuto(ds.FieldByName("PASSOSEXECUCAO")).find("SINDICAL") != std::string::npos)
    throw EnField("PASSOSEXECUCAO", kMsgSindicalProLabore);
}

// ---------------------------------------------------------------- duplication

void TnRuvDMCfgCalcAutoInicial::DuplicarConfig() {
  const TnClientDataSet& ds = nClientDataSet();
  // Without a current record there is nothing to copy.
  if (ds.IsEmpty()) return;
  const std::int64_t proximo = PegarProximoCodigoSomente("CFGCALCAUTOINICIAL", "CODIGOCONFIG", {}, {}, 1, 999999999);
  PedirAberturaProcesso(*this, kClasseDuplicarConfigCalcAuto, "Duplicar Configuração",
                        {{"pCodigoConfig", std::to_string(proximo)},
                         {"pCodigoOrigem", TextoDoCampoCfgCalcAuto(ds.FieldByName("CODIGOCONFIG"))},
                         {"pDescricaoConfig", TextoDoCampoCfgCalcAuto(ds.FieldByName("DESCRICAOCONFIG")) + " - Cópia"},
                         {"pCodigoGrupoProc", ""},
                         {"pPastaArquivos", TextoDoCampoCfgCalcAuto(ds.FieldByName("PASTAARQUIVOS"))},
                         {"pPerfilCalculo", TextoDoCampoCfgCalcAuto(ds.FieldByName("PERFILCALCULO"))},
                         {"pPassosExecucao", TextoDoCampoCfgCalcAuto(ds.FieldByName("PASSOSEXECUCAO"))}});
}

// ---------------------------------------------------------------- wizard page

void TnRuvDMCfgCalcAutoInicial::SetWizardControl(IWizardControl* controle) {
  // The wizard is kept as a plain pointer and may be null, so each use tests it first. The save
  // callback holds this and must not be called after the module is gone.
  wizard_ = controle;
  if (wizard_ && !EhHttpExe()) wizard_->RegistrarGravacao(*this, [this] { GravarECarregar(); });
}

// The wizard's shared values hold no code until the page is left.
void TnRuvDMCfgCalcAutoInicial::Show() {
  if (wizard_) wizard_->SetValor(kChaveWizardCodigoCFG, {});
  TnClientDataSet& ds = nClientDataSet();
  // An empty table starts a new record and a record at rest goes into editing. One already being
  // edited is left alone, so changes not yet saved survive a return to the page.
  if (ds.IsEmpty()) {
    ds.Append();
  } else if (!ds.EmEdicao()) {
    ds.Edit();
  }
}

void TnRuvDMCfgCalcAutoInicial::Hide() {
  // On the web, leaving the page neither saves nor loads anything here.
  if (EhHttpExe()) return;
  GravarECarregar();
}

// A failed save leaves the shared values and the loaded configuration as they were.
void TnRuvDMCfgCalcAutoInicial::GravarECarregar() {
  TnClientDataSet& ds = nClientDataSet();
  // The wizard's save can arrive without a Show before it, so a record is started if there is
  // none.
  if (ds.IsEmpty() && !ds.EmEdicao()) ds.Append();
  // Has to come first: if it throws, the lines below do not run and the wizard never receives the
  // code of an unsaved record.
  Gravar();
  const std::string codigo = TextoDoCampoCfgCalcAuto(ds.FieldByName("CODIGOCONFIG"));
  if (wizard_) wizard_->SetValor(kChaveWizardCodigoCFG, codigo);
  // The narrowing to int holds for codes drawn here, whose upper bound of 999999999 is below the
  // largest 32-bit int.
  payroll::ControleCalcAutoUteis().CarregarConfig(static_cast<int>(ds.FieldByName("CODIGOCONFIG").ComoInt64()));
}

}  // namespace corvane

namespace nRuvDMCfgCalcAutoInicial_U {
namespace {
// Ties the class and its facts to the unit, and registers the automatic-calculation functions when
// the unit starts and removes them when it ends, so the two must stay a pair.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoesCalcAuto,
                                    .aoFinalizar = corvane::DesregistrarFuncoesCalcAuto},
                                   fw::Classe<corvane::TnRuvDMCfgCalcAutoInicial>(corvane::kFatosCfgCalcAutoInicial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgCalcAutoInicial_U
