#pragma once
// Clears the union-contribution debts a period generated, per establishment;
// the tax code is checked against the union group before anything is
// deleted, and the occurrences of the cleared debts are reopened at the end.
#include <string>

#include "nRuvDPLimparDebitoBase_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"

namespace corvane {

class TnRuvDPLimparDebitoSindical : public TnRuvDPLimparDebitoBase {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void ValidarDado() override;
  void Executar() override;

  std::string GetNomeTabelaDebito() const override { return "DEBITOSINDICAL"; }
  std::string GetNomeTabelaCredito() const override { return "CREDITOSINDICAL"; }
  std::string GetNomeTabelaCreditoIndev() const override { return "CREDITOINDEVSINDICAL"; }
  std::string GetCampoChaveDebito() const override { return "CHAVEDEBITOSIND"; }

 private:
  payroll::TnControleImposto controleImposto_;
};

}  // namespace corvane
