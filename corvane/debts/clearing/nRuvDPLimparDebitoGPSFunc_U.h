#pragma once
// Clears the GPS debts a period generated for worker contracts, per contract.
#include "nLimparDebitoGPSComum_U.h"

namespace corvane {

class TnRuvDPLimparDebitoGPSFunc : public TnLimparDebitoGPSComum {
 public:
  void CriarParametros() override;
  int GetTipoLimpeza() const override { return kLimpezaFuncContr; }

 protected:
  std::vector<const char*> ModulosAtualizados() const override;
};

}  // namespace corvane
