#pragma once
// Clears the GPS debts a period generated for third parties, per third party.
#include "nLimparDebitoGPSComum_U.h"

namespace corvane {

class TnRuvDPLimparDebitoGPSTerc : public TnLimparDebitoGPSComum {
 public:
  void CriarParametros() override;
  int GetTipoLimpeza() const override { return kLimpezaTerceiro; }

 protected:
  std::vector<const char*> ModulosAtualizados() const override;
};

}  // namespace corvane
