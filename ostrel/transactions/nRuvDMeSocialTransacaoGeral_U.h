#pragma once
// Per event, how many transactions of one bookkeeping were generated in the
// competence being calculated or the month that follows, one count column
// per status (0 to 11). The events are those of the active company when the
// bookkeeping is worked per company, else of every company.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace ostrel {

class TnRuvDMeSocialTransacaoGeral : public fw::TnDMClientDataSet {
 public:
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
  std::string TextoSQL() const override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  // 1 eSocial, 2 EFD-Reinf.
  virtual int PegarEscrituracao() const { return 1; }
  void ValidarDado() override {}
  bool CarimbaRegistro() const override { return false; }

 protected:
  bool PorEmpresa() const;
};

class TnRuvDMEFDReinfTransacaoGeral : public TnRuvDMeSocialTransacaoGeral {
 public:
  int PegarEscrituracao() const override { return 2; }
};

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoGeral_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacaoGeral_U
