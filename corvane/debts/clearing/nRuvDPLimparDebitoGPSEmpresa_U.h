#pragma once
// Clears the company GPS debts a period generated, per establishment.
#include "nLimparDebitoGPSComum_U.h"

namespace corvane {

class TnRuvDPLimparDebitoGPSEmpresa : public TnLimparDebitoGPSComum {
 public:
  void CriarParametros() override;

 protected:
  std::vector<const char*> ModulosAtualizados() const override;
};

}  // namespace corvane
