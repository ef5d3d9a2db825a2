#pragma once
// The factory of the EFD-Reinf closing and reopening generators: R-2098 or
// R-2099 for the series 2000 by operation, R-4099 for the series 4000.
#include <memory>

#include "nRuvEFDReinfGerarFechamentoReaberturaInterfaces_U.h"

namespace ostrel {

class TnEFDReinfGerarFechamentoReaberturaFabrica : public IEFDReinfGerarFechamentoReaberturaFactory {
 public:
  static std::shared_ptr<IEFDReinfGerarFechamentoReaberturaFactory> New();
  TnGeradorFechamentoReabertura GerarFechamentoReaberturaSerieR2000(int operacao) override;
  TnGeradorFechamentoReabertura GerarFechamentoReaberturaSerieR4000() override;
};

// A new factory.
std::shared_ptr<IEFDReinfGerarFechamentoReaberturaFactory> FabricaFechamentoReaberturaReinf();

}  // namespace ostrel
