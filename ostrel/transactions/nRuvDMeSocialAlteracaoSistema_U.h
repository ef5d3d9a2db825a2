#pragma once
// Per transaction, the text telling which change in the system gave rise
// to it (ORIGEMTRANSACAO), in a list that nobody edits.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace ostrel {

class TnRuvDMeSocialAlteracaoSistema : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"; }
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
  std::string TextoSQL() const override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override {}
  bool CarimbaRegistro() const override { return false; }
};

}  // namespace ostrel

namespace nRuvDMeSocialAlteracaoSistema_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialAlteracaoSistema_U
