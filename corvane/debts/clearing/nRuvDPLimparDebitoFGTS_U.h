#pragma once
// The FGTS clearing screen: the tax code checked against the FGTS group
// before anything is deleted, the clearing, then a second pass through its
// internal FGTS clearing with the same parameters, and the occurrences of
// that pass reopened.
#include "nLimparDebitoFGTSComum_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"

namespace corvane {

class TnRuvDPLimparDebitoFGTSInt;

class TnRuvDPLimparDebitoFGTS : public TnLimparDebitoFGTSComum {
 public:
  void CriarParametros() override;
  // The internal member made by class name, kept for every run.
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void Executar() override;

  TnRuvDPLimparDebitoFGTSInt& Interno() const { return *interno_; }

 private:
  void CopiarParametros();

  TnRuvDPLimparDebitoFGTSInt* interno_ = nullptr;
  payroll::TnControleImposto controleImposto_;
};

}  // namespace corvane
