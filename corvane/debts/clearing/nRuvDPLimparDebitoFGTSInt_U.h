#pragma once
// The FGTS clearing the FGTS screen runs as its second pass, and the
// calculation-period module runs with the FGTS detail kinds (pTipoFGTS).
// Driven by the FGTS screen (DmPowerParam), it first checks the screen's
// tax code against the FGTS group; run on its own it checks nothing.
#include <memory>
#include <string>

#include "nLimparDebitoFGTSComum_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"

namespace corvane {

class TnRuvDPLimparDebitoFGTSInt : public TnLimparDebitoFGTSComum {
 public:
  TnRuvDPLimparDebitoFGTSInt();
  ~TnRuvDPLimparDebitoFGTSInt() override;

  void CriarParametros() override;
  // The tax check (when driven), the clearing, the open FGTS screens refreshed.
  void Executar() override;

  // The screen that drives the run; not owned. Setting null is ignored; the
  // check forgets it once passed.
  report::TnDMPowerParam* DmPowerParam() const { return dmPowerParam_; }
  void SetDmPowerParam(report::TnDMPowerParam* tela) {
    if (tela) dmPowerParam_ = tela;
  }

 private:
  void ChecarImpostoDaTela();

  std::unique_ptr<payroll::TnControleImposto> controleImposto_;
  report::TnDMPowerParam* dmPowerParam_ = nullptr;
};

}  // namespace corvane
