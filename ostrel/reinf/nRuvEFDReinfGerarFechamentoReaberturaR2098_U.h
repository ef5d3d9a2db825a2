#pragma once
// The R-2098 generator: GravarEvento records the company's R-2098 through
// the layer's keyed recording on the pseudo-table "AGENDAR2098" (an
// inclusion, with the run's send kind).
#include <string>

#include "nRuvEFDReinfGerarFechamentoReabertura_U.h"

namespace ostrel {

class TnEFDReinfGerarFechamentoReaberturaR2098 : public TnEFDReinfGerarFechamentoReabertura {
 public:
  static TnGeradorFechamentoReabertura New();

 protected:
  std::string PegarCodigoEvento() const override { return "R-2098"; }
  void GravarEvento(int codigoEmpresa) override;
};

}  // namespace ostrel
