#include "nDMCfgEnvioVanta_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSeparadorVanta = "Envio Vanta Guias Automatizadas";

// The module's own value for a field the person may not type.
void DefinirSomenteLeituraVanta(TnField& campo, const TnValor& valor) {
  const bool somenteLeitura = campo.ReadOnly;
  campo.ReadOnly = false;
  campo.DefinirValor(valor);
  campo.ReadOnly = somenteLeitura;
}

}  // namespace

// The portal's send types become the combo's values (ConfigurarCampo puts
// them over the declared empty list); a portal that does not answer is told
// and the combo keeps its empty list.
void TnDMCfgEnvioVanta::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  tiposEnvio_.clear();
  if (!payroll::UsaVanta()) return;
  try {
    tiposEnvio_ = payroll::PegarTipos(false, false);
  } catch (const std::exception&) {
    nMessageDlg(kMsgConexaoVanta, TnTipoDialogo::Aviso, {"ok"});
  }
}

void TnDMCfgEnvioVanta::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!tiposEnvio_.empty() && (!campo || campo->Nome() == "TIPOENVIOVANTA"))
    GetDefinicao("TIPOENVIOVANTA").TrocarNomesValores(tiposEnvio_);
}

void TnDMCfgEnvioVanta::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  const TnGrupoCampo separadorVanta{kSeparadorVanta, TnTipoGrupoCampo::Separador};
  GetDefinicao("ENVIOAUTOVANTA").SetGrupo(separadorVanta);
  GetDefinicao("TIPOENVIOVANTA").SetGrupo(separadorVanta);
  if (!EhCloud()) return;
  if (payroll::UsaVanta())
    GetDefinicao("TIPOENVIOVANTA").SetExpressao(TnSlotExpressao::Enabled, ExpressaoTipoEnvioNuvem());
  else
    GetDefinicao("ENVIOAUTOVANTA").SetExpressao(TnSlotExpressao::Valor, "0");
  if (EnvioAutomaticoDesabilitadoNuvem()) GetDefinicao("ENVIOAUTOVANTA").SetExpressao(TnSlotExpressao::Enabled, "false");
}

void TnDMCfgEnvioVanta::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  const bool vanta = payroll::UsaVanta();
  EdEnabledField("TIPOENVIOVANTA", vanta);
  if (vanta) return;
  auto& ds = nClientDataSet();
  ds.FieldByName("TIPOENVIOVANTA").DefinirValor(TnValor(std::string()));
  DefinirSomenteLeituraVanta(ds.FieldByName("ENVIOAUTOVANTA"), TnValor(std::string("0")));
}

void TnDMCfgEnvioVanta::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "ENVIOAUTOVANTA") ChecarConfigurarCampo(campo);
}

void TnDMCfgEnvioVanta::ChecarVanta() {
  if (!payroll::UsaVanta()) throw std::runtime_error(kMsgConexaoVanta);
}

// The send type is chosen when the configuration is made: an edit keeps it.
void TnDMCfgEnvioVanta::ManterTipoEnvioGravado() {
  auto& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  TnField& tipo = ds.FieldByName("TIPOENVIOVANTA");
  tipo.DefinirValor(tipo.OldValue());
}

}  // namespace corvane
