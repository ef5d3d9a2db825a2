#include "nRuvDMServicoTerc_U.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseContasContabeis = "TnRuvDMServicoTercCtb";
// GPS origins that carry no eSocial rubric nor incidences of their own.
constexpr int kOrigensSemRubrica[] = {2, 4, 6, 8, 10};

bool EhOrigemSemRubrica(const TnField& origem) {
  return !origem.EhNulo() &&
         std::ranges::find(kOrigensSemRubrica, static_cast<int>(origem.ComoInteger())) != std::end(kOrigensSemRubrica);
}

// EHCODIGOVALIDOSERVICOTERC(code): the kind and origin of a service are the
// user's to type only on the user's services.
TnValor EhCodigoValidoServicoTerc(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (args.empty() || args[0].empty()) return TnValor(false);
  try {
    return TnValor(EhServicoDoUsuario(std::stoi(args[0])));
  } catch (const std::exception&) {
    return TnValor(false);
  }
}

void RegistrarFuncoes() { FieldExpressionFunctions().RegisterFunction("EHCODIGOVALIDOSERVICOTERC", EhCodigoValidoServicoTerc); }

}  // namespace

bool EhServicoDoUsuario(int codigoServico) {
  return codigoServico >= kServicoUsuarioDe && codigoServico <= kServicoUsuarioAte;
}

bool EhServicoSomenteLeitura(int codigoServico) {
  return codigoServico == 9050 || (codigoServico >= 9064 && codigoServico <= 9069);
}

bool EhIncidenciaCPDescontinuada(int incidencia) { return incidencia == 23 || incidencia == 24 || incidencia == 61; }

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosServicoTerc{.categoria = menu::kCadastroTerceiros,
                                          .caption = "Serviço Terceiros",
                                          .ordem = 10,
                                          .tabela = "SERVICOTERC",
                                          .sql = "SELECT T.* FROM SERVICOTERC T ORDER BY T.CODIGOSERVICO"};
}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMServicoTerc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The accounting accounts of a service, where the accounting is installed.
  if (nFindClass(kClasseContasContabeis))
    AddInfoDetalhe({kClasseContasContabeis, "CODIGOSERVICO", "CODIGOSERVICO", "", "Contas Contábeis"});
}

int TnRuvDMServicoTerc::CodigoDaLinha() const { return InteiroDaLinha(nClientDataSet(), "CODIGOSERVICO"); }

void TnRuvDMServicoTerc::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || campo->Nome() == "CODIGOSERVICO") ConfigurarCodigo();
  if (!campo || campo->Nome() == "ORIGEMGPS") ChecarConfigurarCampoVsOrigemGPS();
}

// Only the user's services are deleted; the fixed system services are only shown.
void TnRuvDMServicoTerc::ConfigurarCodigo() {
  const int codigo = CodigoDaLinha();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Delete}, EhServicoDoUsuario(codigo));
  if (nClientDataSet().State() == TnDataSetState::dsBrowse) SomenteLeitura(EhServicoSomenteLeitura(codigo));
}

void TnRuvDMServicoTerc::SomenteLeitura(bool somenteLeitura) {
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) EdReadOnlyField(ds.Fields(i).Nome(), somenteLeitura);
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Edit}, !somenteLeitura);
}

void TnRuvDMServicoTerc::ChecarConfigurarCampoVsOrigemGPS() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() && ds.IsEmpty()) return;
  if (!EhOrigemSemRubrica(ds.FieldByName("ORIGEMGPS"))) ConfigurarCodigo();
}

void TnRuvDMServicoTerc::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  if (!Cloud()) ChecarConfigurarCampoVsOrigemGPS();
  ConfigurarCodigo();
}

void TnRuvDMServicoTerc::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  SomenteLeitura(false);  // a new service is the user's to type
}

void TnRuvDMServicoTerc::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "ORIGEMGPS" && !Cloud()) ChecarConfigurarCampoVsOrigemGPS();
  if (campo.Nome() == "TIPOEVENTO") ChecarConfigurarCampo(campo);
}

void TnRuvDMServicoTerc::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (campo.Nome() == "CODIGOSERVICO") ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMServicoTerc::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const int codigo = CodigoDaLinha();
  if (EhServicoDoUsuario(codigo)) {
    const TnField& tipo = ds.FieldByName("TIPOEVENTO");
    const int valor = tipo.EhNulo() ? 0 : tipo.ComoInteger();
    if (valor != 1 && valor != 3) throw EnField("TIPOEVENTO", kMsgTipoEventoServico);
  }
  if (ds.State() == TnDataSetState::dsInsert && !EhServicoDoUsuario(codigo))
    throw EnField("CODIGOSERVICO", std::string(kMsgIncluirServicoDe) + std::to_string(kServicoUsuarioDe) + " até " +
                                       std::to_string(kServicoUsuarioAte));
  const TnField& incidenciaCP = ds.FieldByName("INCIDESOCIALCP");
  if (!incidenciaCP.EhNulo() && EhIncidenciaCPDescontinuada(incidenciaCP.ComoInteger()))
    throw EnField("INCIDESOCIALCP", kMsgIncidenciaCPDescontinuada);
}

void TnRuvDMServicoTerc::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  if (!EhServicoDoUsuario(CodigoDaLinha())) throw std::runtime_error(kMsgExcluirServicoSistema);
}

}  // namespace corvane

namespace nRuvDMServicoTerc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoes},
                                   fw::Classe<corvane::TnRuvDMServicoTerc>(corvane::kFatosServicoTerc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMServicoTerc_U
