#pragma once
// The lookup of the transactions of one bookkeeping, read only: eSocial's
// list holds the domestic employer's transactions too (bookkeeping 1 lists
// 1 and 3), EFD-Reinf's only its own (2). The menu offers each as a
// consultation of every transaction of the selected company.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace ostrel {

class TnRuvDCeSocialTransacao : public fw::TnDMConsulta {
 public:
  // The bookkeeping the list stands for.
  virtual int Escrituracao() const;
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"; }
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

class TnRuvDCEFDReinfTransacao : public TnRuvDCeSocialTransacao {
 public:
  int Escrituracao() const override;
};

}  // namespace ostrel

namespace nRuvDCeSocialTransacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCeSocialTransacao_U
