/*
 * Sets up a parameter screen, keeps its check list consistent with the chosen configuration and
 * competence, and hands the run to a second process. Parameter edits arrive in ParamChange, which
 * picks the rule to apply; the rules change the list through Habilitar and Marcar. configurando_
 * marks writes made by the rules themselves, so they are not taken for user edits. A run has two
 * steps: Executar raises executar_, and DepoisExecutareFecharTransacao consumes it and starts the
 * list builder.
 */
#include "nRuvDPExecucaoGuiaAutomatizada_U.h"

#include <set>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosExecucaoGuia{.categoria = menu::kAreaExecucaoGuiasAutomatizadas,
                                           .caption = kCaptionExecucaoGuiasAutomatizadas,
                                           .areaTrabalho = "TnRuvDPAreaTrabalhoGuiasAutomatizadas"};
constexpr TnFatosClasse kFatosExecucaoGuiaPirl{.categoria = menu::kAreaExecucaoGuiasAutomatizadas,
                                               .caption = kCaptionExecucaoGuiasAutomatizadas,
                                               .direito = TnDireitoClasse::NaoControlado,
                                               .modulo = 0};

constexpr const char* kParamConfig = "pCodigoConfigGuiaAutomatizada";
constexpr const char* kParamDataInicial = "pDataInicial";
constexpr const char* kParamDataFinal = "pDataFinal";
constexpr const char* kParamCompet = "pCompet";
constexpr const char* kParamApuracao = "pTipoApuracaoGuia";

// The check list's items, by index, and the code each passes on.
constexpr const char* kCodigosApuracao[] = {"40", "41", "42", "43"};
// Positions in kCodigosApuracao, also passed to SetOpcaoHabilitada as option indexes, so the array
// and the screen's options must keep the same order.
constexpr std::size_t kItemMensal = 0, kItemAnual = 1, kItemFGTS = 2, kItemRescisorio = 3;

// A text that is neither empty nor "0".
bool Informado(std::string_view texto) {
  // Trimmed first, so blanks and " 0 " count as not informed.
  const std::string t(ApararEspacos(texto));
  return !t.empty() && t != "0";
}

}  // namespace

// ---------------------------------------------------------------- set-up

void TnRuvDPExecucaoGuiaAutomatizada::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Execução Guia Automatizada");
  p.AddItem(kParamConfig, "Configuração", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem(kParamDataInicial, "", {TnTipoCampo::String, 30}, TnControleParam::Oculto);
  p.AddItem(kParamDataFinal, "", {TnTipoCampo::String, 30}, TnControleParam::Oculto);
  p.AddItem(kParamCompet, "Competência", {TnTipoCampo::Date}, TnControleParam::MesAno).SetRequired(true);
  // The value is the checked codes joined by ";": all four give "40;41;42;43", 11 characters,
  // within the 20 declared.
  p.AddItemEntrada(kParamApuracao, "Tipo de Apuração", "TIPOAPURACAOGUIAAUTOM")
      .SetTipo({TnTipoCampo::String, 20})
      .SetControle(TnControleParam::CheckList)
      .SetRequired(true);
}

void TnRuvDPExecucaoGuiaAutomatizada::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  DepoisConfigurar();
}

void TnRuvDPExecucaoGuiaAutomatizada::DepoisConfigurar() {
  SetMsgTreeExibir(true);
  Param(kParamDataInicial).SetExpressao(TnSlotExpressao::Visible, "false");
  Param(kParamDataFinal).SetExpressao(TnSlotExpressao::Visible, "false");
  if (!EhHttpExe()) ConfigurarDaConfiguracao(GetControlValues(kParamConfig));
}

void TnRuvDPExecucaoGuiaAutomatizada::ConfigurarPirlProcedimento() {
  // The variant's DataModuleCreate sets both expressions to "true", so there this lasts only when
  // called afterwards.
  Param(kParamCompet)
      .SetExpressao(TnSlotExpressao::Visible, "false")
      .SetExpressao(TnSlotExpressao::Required, "false");
}

// ---------------------------------------------------------------- the check list

bool TnRuvDPExecucaoGuiaAutomatizada::Marcado(std::size_t indice) const {
  for (const std::string& c : SepararLista(GetControlValues(kParamApuracao)))
    if (ApararEspacos(c) == kCodigosApuracao[indice]) return true;
  return false;
}

// The value is the checked codes in the list's order.
void TnRuvDPExecucaoGuiaAutomatizada::Marcar(std::size_t indice, bool marcado) {
  // An unchanged item writes nothing. Otherwise the whole value is rebuilt from the table: with
  // "40;42", checking item 1 gives "40;41;42". A code outside the table is dropped by the rewrite.
  if (Marcado(indice) == marcado) return;
  std::string valor;
  for (std::size_t i = 0; i < std::size(kCodigosApuracao); ++i)
    if (i == indice ? marcado : Marcado(i)) valor += (valor.empty() ? "" : ";") + std::string(kCodigosApuracao[i]);
  // With the flag up, a ParamChange raised by the write below returns before any rule. The earlier
  // value is put back, not plain false, so a call nested in another guarded write does not lift
  // that guard; the destructor does it on an exception too.
  const bool antes = configurando_;
  configurando_ = true;
  struct TnRestaurar {
    bool& flag;
    bool valor;
    ~TnRestaurar() { flag = valor; }
  } restaurar{configurando_, antes};
  SetControlValues(kParamApuracao, valor);
}

void TnRuvDPExecucaoGuiaAutomatizada::Habilitar(std::size_t indice, bool habilitado) {
  // Unchecked before being disabled, so a disabled item does not leave its code in the value.
  // Enabling does not check the item.
  if (!habilitado) Marcar(indice, false);
  Param(kParamApuracao).SetOpcaoHabilitada(indice, habilitado);
}

void TnRuvDPExecucaoGuiaAutomatizada::RegraDezembro() {
  // Item 1 is cleared even when the competence is still December: going over the rule again with
  // 12/2025 leaves it enabled but unchecked.
  Habilitar(kItemAnual, false);
  const TnpqParamItem& compet = Param(kParamCompet);
  if (Informado(compet.Texto()) && !compet.EhNulo() && compet.AsDate().Mes() == 12) Habilitar(kItemAnual, true);
  // Remembers the state the rule left, so CliqueCheckList does not mistake it for a click.
  item1Marcado_ = Marcado(kItemAnual);
}

void TnRuvDPExecucaoGuiaAutomatizada::ConfigurarCheckList(const std::string& AConfig) {
  Habilitar(kItemMensal, false);
  Habilitar(kItemFGTS, false);
  Habilitar(kItemRescisorio, false);
  for (const std::string& parte : SepararLista(AConfig)) {
    const std::string familia(ApararEspacos(parte));
    // The table size, 4, stands for an unknown family, which is skipped. From an empty value,
    // "0;1" gives "40" and then "40;42"; a repeated family changes nothing.
    const std::size_t item = familia == "0" ? kItemMensal : familia == "1" ? kItemFGTS : std::size(kCodigosApuracao);
    if (item == std::size(kCodigosApuracao)) continue;
    Habilitar(item, true);
    Marcar(item, true);
  }
  item1Marcado_ = Marcado(kItemAnual);
}

void TnRuvDPExecucaoGuiaAutomatizada::ConfigurarDaConfiguracao(const std::string& codigo) {
  // Runs ahead of the early returns, so item 1 follows the competence even without a usable
  // configuration. In those cases the other items stay as they were.
  RegraDezembro();
  const std::string texto(ApararEspacos(codigo));
  if (texto.empty() || !TemContexto()) return;
  const int numero = InteiroDeTextoOuZero(texto);
  if (numero <= 0) return;
  auto cfg = Contexto().Conexao().Abrir(
      "SELECT TIPOGUIA FROM CFGAUTOMGUIAS WHERE CODIGOCONFIGGUIAAUTOMATIZADA = :CODIGOCONFIGGUIAAUTOMATIZADA",
      {{"CODIGOCONFIGGUIAAUTOMATIZADA", numero}}, 1);
  if (cfg->IsEmpty() || cfg->FieldByName("TIPOGUIA").EhNulo()) return;
  const std::string familias(ApararEspacos(cfg->FieldByName("TIPOGUIA").ComoString()));
  if (!familias.empty()) ConfigurarCheckList(familias);
}

// Item 1 checked asks the annual guide alone; unchecked, the list follows
// the configuration again.
void TnRuvDPExecucaoGuiaAutomatizada::CliqueCheckList() {
  const bool anual = Marcado(kItemAnual);
  // Only a change of item 1 counts; checking or unchecking another item ends here.
  if (anual == item1Marcado_) return;
  item1Marcado_ = anual;
  if (anual) {
    Habilitar(kItemMensal, false);
    Habilitar(kItemFGTS, false);
  } else {
    ConfigurarDaConfiguracao(GetControlValues(kParamConfig));
  }
}

void TnRuvDPExecucaoGuiaAutomatizada::CompetenciaDaDataInicial() {
  const auto data = TnData::Ler(ApararEspacos(GetControlValues(kParamDataInicial)));
  // An unreadable or empty date leaves the competence alone. A readable one is moved to the first
  // of its month: 17 March 2025 becomes 1 March 2025.
  if (!data) return;
  const bool antes = configurando_;
  configurando_ = true;
  Param(kParamCompet).SetAsDate(data->InicioDoMes());
  configurando_ = antes;
}

void TnRuvDPExecucaoGuiaAutomatizada::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (configurando_) return;
  const bool apuracao = IguaisSemCaixa(item.Alias(), kParamApuracao);
  // Placed before the reagirMudancas_ test, so the item 1 rule still applies when the other
  // reactions are switched off.
  if (apuracao && !EhHttpExe()) CliqueCheckList();
  if (!reagirMudancas_) return;
  if (IguaisSemCaixa(item.Alias(), kParamCompet) && Informado(item.Texto()) && !EhHttpExe()) RegraDezembro();
  if (EhExecutorVorn()) {
    CompetenciaDaDataInicial();
    return;
  }
  // The check list itself is left out, or each click would be overwritten by the configuration's
  // families.
  if (!apuracao && !EhHttpExe()) ConfigurarDaConfiguracao(GetControlValues(kParamConfig));
}

// ---------------------------------------------------------------- run

void TnRuvDPExecucaoGuiaAutomatizada::Executar() {
  TnDMPowerParam::Executar();
  LimparMsgTreeLista();
  // Raised last, so an exception in the base run leaves no builder run pending.
  executar_ = true;
}

void TnRuvDPExecucaoGuiaAutomatizada::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (!executar_) return;
  // Lowered before the builder starts, so one Executar gives at most one run even if Processar
  // throws.
  executar_ = false;
  TnSubProcesso lista("TnRuvDPGravarListaGuiaAutomatizada");
  lista->SetControlValues(kParamConfig, std::to_string(Param(kParamConfig).AsInteger()));
  lista->SetControlValues(kParamCompet, Param(kParamCompet).AsDate().ParaTextoBR());
  lista->SetControlValues(kParamApuracao, GetControlValues(kParamApuracao));
  // Must be set before Processar for the builder's messages to land in this screen's tree.
  lista->SetMsgTreeLista(&Mensagens());
  lista->Processar();
}

// ---------------------------------------------------------------- the automation variant

void TnRuvDPExecucaoGuiaAutomatizadaPirl::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                          const TnModulos& rodando) {
  if (!ModulosAtendem(kModulosPirl, rodando)) return;
  if (TnAction* acao =
          AdicionarActionDe<TnRuvDPExecucaoGuiaAutomatizadaPirl>(lista, kFatosExecucaoGuiaPirl, executar, rodando))
    acao->SetControlaDireito(false);
}

void TnRuvDPExecucaoGuiaAutomatizadaPirl::DataModuleCreate() {
  // Comes before the base call so that changes raised while the parameters are set up already find
  // the reactions off. DepoisConfigurar still configures the check list once, since it calls the
  // rule directly.
  DesligarMudancaParametros();
  TnRuvDPExecucaoGuiaAutomatizada::DataModuleCreate();
  for (const char* alias : {kParamConfig, kParamCompet, kParamApuracao})
    Param(alias).SetExpressao(TnSlotExpressao::Visible, "true").SetExpressao(TnSlotExpressao::Required, "true");
  // Done last, once the base set-up has created the parameters it reads and writes.
  CompetenciaDaDataInicial();
}

}  // namespace corvane

namespace nRuvDPExecucaoGuiaAutomatizada_U {
namespace {
// Uses the same facts object as GerarPrincAction, so a change to kFatosExecucaoGuiaPirl reaches
// both.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPExecucaoGuiaAutomatizada>(corvane::kFatosExecucaoGuia),
    fw::Classe<corvane::TnRuvDPExecucaoGuiaAutomatizadaPirl>(corvane::kFatosExecucaoGuiaPirl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPExecucaoGuiaAutomatizada_U
