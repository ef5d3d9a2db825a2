#pragma once
// The self-withholding statement: reads, in the read-only session, the
// beneficiaries of the fiscal exit entries with IRRF code 8045 in the base
// year and their monthly totals, and copies them into the IRRF header and
// value targets of the run's parameters.
#include <memory>

#include "nRuvInformeRendimentosBase_U.h"

namespace ostrel {

class TnRuvInformeRendimentosAutoRetencao : public TnRuvInformeRendimentosBase {
 protected:
  void CarregarDados() override;
  void LiberarDados() override;
  void ProcessarDados() override;

 private:
  std::unique_ptr<fw::TnClientDataSet> FCdsCabecalhoIRRF;
  std::unique_ptr<fw::TnClientDataSet> FCdsValoresIRRF;
};

}  // namespace ostrel
