/*
 * Lists the steps of the automated runs and opens the messages of the current one. Creation
 * registers the message class as a detail and adds the button; configuration then closes the
 * dataset to editing. The button runs AbrirMensagens, which looks up that same detail
 * registration, so the class name must agree in both places.
 */
#include "nRuvDMCalcAutoEtapaEmp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCalcAutoEtapaEmpMensagem_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCalcAutoEtapaEmp{
    .categoria = menu::kCadastros,
    .caption = "Controle de erros, Calculo automatizado",
    .ordem = 131,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "CALCAUTOETAPAEMP",
    .sql = "SELECT T.* FROM CALCAUTOETAPAEMP T ORDER BY T.CODIGOCONFIG, T.CODIGOEMPRESA, T.SEQ"};
constexpr int kImagemAbrirMensagem = 45;
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMCalcAutoEtapaEmp::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // One link constant serves both sides, so the step and message tables must name the link columns
  // alike.
  AddInfoDetalhe({kClasseMensagensEtapa, kLigacaoEtapaMensagem, kLigacaoEtapaMensagem, "", kCaptionAbrirMensagem});
  // The handler captures this module, so the action must not run after the module is destroyed.
  CriarToolButton(ActionsDataSet(), kActAbrirMensagem, kCaptionAbrirMensagem,
                  {.imageIndex = kImagemAbrirMensagem,
                   .shortCut = "Ctrl+X",
                   .hint = kHintAbrirMensagem,
                   .onExecute = [this](TnAction&) { AbrirMensagens(); }})
      .SetCategoria(kCategoriaAcoesProcesso)
      .SetCriarHTTP(true)
      .SetSemMenu(true)
      .SetControlaDireito(false);
}

// The runs write the steps; a person only reads them.
void TnRuvDMCalcAutoEtapaEmp::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(),
                            std::vector<TnDataSetAction>{TnDataSetAction::Delete, TnDataSetAction::Insert,
                                                         TnDataSetAction::Edit},
                            false);
  nClientDataSet().ReadOnly = true;
}

// The detail follows the step; the face that ran the button is also asked
// to show the step's messages (the command line prints the `show` that
// lists them).
TnDMClientDataSet& TnRuvDMCalcAutoEtapaEmp::AbrirMensagens() {
  const TnClientDataSet& ds = nClientDataSet();
  // Without a current step there is no key to ask for, so the request is skipped, but the detail
  // is still created and returned below.
  if (!ds.IsEmpty()) {
    TnPedidoCadastro pedido{.classe = kClasseMensagensEtapa, .caption = kCaptionMensagensEtapa, .chave = {}, .campoFoco = {}};
    // The key pairs each column with its value as text: configuration 3, company 1, step 2 gives
    // CODIGOCONFIG "3", CODIGOEMPRESA "1", SEQ "2".
    for (const char* campo : {"CODIGOCONFIG", "CODIGOEMPRESA", "SEQ"})
      pedido.chave.emplace_back(campo, ds.FieldByName(campo).ComoString());
    PedirAberturaCadastro(*this, std::move(pedido));
  }
  // The registered entry is preferred because it carries the link columns and caption given in
  // DataModuleCreate.
  for (const TnInfoDetalhe& info : InfoDetalhes())
    if (info.classe == kClasseMensagensEtapa) return CriarDetalhe(info);
  // Reached when no registered detail has this class; only the class name is then passed on.
  return CriarDetalhe(kClasseMensagensEtapa);
}

}  // namespace corvane

namespace nRuvDMCalcAutoEtapaEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalcAutoEtapaEmp>(corvane::kFatosCalcAutoEtapaEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalcAutoEtapaEmp_U
