/*
 * Asks for companies, a yes or no and a send type, then writes both options to the companies' rows
 * in one transaction. PodeAlterar decides whether the run goes on, and AtualizarEmpresas does the
 * writing. The flag alterado_ carries the outcome to DepoisExecutareFecharTransacao, which reports
 * success after the base's closing step.
 */
#include "nRuvDPAjustarEnvioVanta_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/guides/nRuvDMCfgAutomGuias_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAjustarEnvioVanta{.categoria = menu::kUtilitariosFolha,
                                                .caption = "Alterar Opção FGTS Rescisório"};

constexpr const char* kParamEmpresas = "pCodigoEmpresa";
constexpr const char* kParamUtiliza = "pUtilizaGuiaRescisoriaAutomatizada";
constexpr const char* kParamTipoEnvio = "pTipoDeEnvioVanta";
// Enabled and Required use this condition and Clear its negation, so the three change together
// when the option does.
constexpr const char* kUtilizaSim = "IGUAL(PUTILIZAGUIARESCISORIAAUTOMATIZADA,1)";

}  // namespace

void TnRuvDPAjustarEnvioVanta::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  // Fills the list of a parameter that CriarParametros adds, so it has to follow the base's
  // creation step.
  AntesConfigurar();
}

void TnRuvDPAjustarEnvioVanta::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Alterar Opção FGTS Rescisório");
  p.AddItem(kParamEmpresas, "Empresas", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos das Empresas");
  p.AddItemEntrada(kParamUtiliza, "Utiliza guia rescisoria automatizada", "DICSIMNAO")
      .SetControle(TnControleParam::Combo)
      .SetRequired(true);
  p.AddItem(kParamTipoEnvio, "Tipo de envio Vanta", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetValorPadrao("1")
      .SetExpressao(TnSlotExpressao::Enabled, kUtilizaSim)
      .SetExpressao(TnSlotExpressao::Required, kUtilizaSim)
      .SetExpressao(TnSlotExpressao::Clear, std::string("NOT(") + kUtilizaSim + ")");
}

void TnRuvDPAjustarEnvioVanta::AntesConfigurar() {
  // An installation without the portal gets no list and no warning.
  if (!payroll::UsaVanta()) return;
  try {
    Param(kParamTipoEnvio).SetNomesValores(payroll::PegarTipos(false, false));
  } catch (const std::exception&) {
    nMessageDlg(kMsgConexaoVanta, TnTipoDialogo::Aviso, {"ok"});
  }
}

bool TnRuvDPAjustarEnvioVanta::PodeAlterar() {
  // Ends the run without a message. The update starts from WHERE 1 = 1, which alone matches every
  // company, so a blank list must not get that far.
  if (ApararEspacos(GetControlValues(kParamEmpresas)).empty()) return false;
  // Only a yes depends on the installation's switch; turning the option off stays possible while
  // the feature is not released.
  if (ApararEspacos(GetControlValues(kParamUtiliza)) == "1" && !GetHabilitaFGTSRescisorio()) {
    nMessageDlg(kMsgOpcaoNaoLiberada, TnTipoDialogo::Aviso, {"ok"});
    return false;
  }
  // The answer is the button's position: "Sim" is 0, and any other result cancels.
  if (nMessageDlg(kMsgConfirmaAlteracaoFGTSRescisorio, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) {
    nMessageDlg(kMsgExecucaoCancelada, TnTipoDialogo::Informacao, {"OK"});
    return false;
  }
  return true;
}

void TnRuvDPAjustarEnvioVanta::Executar() {
  TnDMPowerParam::Executar();
  // Cleared before anything can return or throw, so a refused or failed run cannot announce the
  // success of an earlier one.
  alterado_ = false;
  if (!PodeAlterar()) return;
  AtualizarEmpresas();
  alterado_ = true;
}

// One statement for every company asked; the companies' condition is made of
// validated codes only, the two values are bound.
void TnRuvDPAjustarEnvioVanta::AtualizarEmpresas() {
  const std::string tipoEnvio(ApararEspacos(GetControlValues(kParamTipoEnvio)));
  const int codigoTipoEnvio = InteiroDeTextoOuZero(tipoEnvio);
  // A blank send type is written as null, not as 0: "2" binds 2, while the blank left by a no
  // empties the column.
  const TnValor valorTipoEnvio = tipoEnvio.empty() ? TnValor() : TnValor(static_cast<std::int16_t>(codigoTipoEnvio));
  TnDMConexao& conexao = Contexto().Conexao();
  try {
    // WHERE 1 = 1 gives the companies' condition something to attach to. The text is built inside
    // the try, so an error raised while reading the company codes gets the same prefix as a failed
    // update.
    const std::string sql = "UPDATE CFGEMPRESARUV SET TIPOENVIOVANTA = :TIPOENVIOVANTA,"
                            " UTILIZAGUIARESCISORIAAUTO = :UTILIZAGUIARESCISORIAAUTO WHERE 1 = 1" +
                            FilterInterval("CODIGOEMPRESA", GetControlValues(kParamEmpresas));
    bookkeeping::EmTransacao(conexao, [&] {
      conexao.Executar(sql, {{"TIPOENVIOVANTA", valorTipoEnvio},
                             {"UTILIZAGUIARESCISORIAAUTO", std::string(ApararEspacos(GetControlValues(kParamUtiliza)))}});
    });
  } catch (const std::exception& e) {
    // The error may arrive with no transaction open, for example from building the condition, so
    // this is asked before rolling back.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw std::runtime_error(kMsgErroAtualizarCfgEmpresaRuv + std::string(e.what()));
  }
}

void TnRuvDPAjustarEnvioVanta::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (!alterado_) return;
  // Lowered before the message, so one change is announced once.
  alterado_ = false;
  nMessageDlg(kMsgExecutadoComSucesso, TnTipoDialogo::Informacao, {"OK"});
}

}  // namespace corvane

namespace nRuvDPAjustarEnvioVanta_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPAjustarEnvioVanta>(corvane::kFatosAjustarEnvioVanta));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAjustarEnvioVanta_U
