#pragma once
// The calculation's check of a saved leave's date: a leave module hands it
// the contract and the leave's start after the save; the check may refuse
// the save by raising. The calculation here keeps no rule on a leave's date
// beyond what the leave module checks itself, so it loads the contract's
// data and accepts every date.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace payroll {

class TnRuvUtilValidarDataAfastamento {
 public:
  // Company, contract, a text and a number kept for the check's rules,
  // whether the check runs for a saved row, and the leave's start.
  TnRuvUtilValidarDataAfastamento(int codigoEmpresa, int codigoFuncContr, std::string texto, int numero, bool gravacao,
                                  fw::TnData dataAfastamento);

  // Reads the contract (admission and dismissal dates); a contract not
  // found leaves nothing to check.
  void CarregarDados();
  // Refuses nothing.
  void ExecutarValidacao() const;

 private:
  int codigoEmpresa_;
  int codigoFuncContr_;
  std::string texto_;
  int numero_;
  bool gravacao_;
  fw::TnData dataAfastamento_;
  bool carregado_ = false;
};

}  // namespace payroll
