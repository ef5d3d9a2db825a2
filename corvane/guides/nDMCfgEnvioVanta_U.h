#pragma once
// What the configurations that publish on the document portal share
// (payroll::UsaVanta, payroll::PegarTipos): the send type's choices read from
// the portal once per screen ("A conexão com o Vanta não pode ser
// realizada..." when it does not answer, the screen opening without them),
// the separator "Envio Vanta Guias Automatizadas" over ENVIOAUTOVANTA and
// TIPOENVIOVANTA, a new row that without the portal has no send type and
// does not publish, a save refused while the portal is not usable, and a send
// type chosen on creation only (an edit keeps the stored one).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgConexaoVanta =
    "A conexão com o Vanta não pode ser realizada. Verifique o endereço e token através do gerenciador de "
    "empresas.";

class TnDMCfgEnvioVanta : public fw::TnDMClientDataSet {
 public:
  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 protected:
  // In the cloud host: the enabling expression of TIPOENVIOVANTA while the
  // portal is usable.
  virtual std::string ExpressaoTipoEnvioNuvem() const = 0;
  // In the cloud host: whether ENVIOAUTOVANTA is never enabled.
  virtual bool EnvioAutomaticoDesabilitadoNuvem() const { return false; }
  // The save's checks, each where the module's own order puts it.
  void ChecarVanta();
  void ManterTipoEnvioGravado();

 private:
  std::string tiposEnvio_;  // the portal's send types, read once per screen
};

}  // namespace corvane
