#pragma once
// The R-4099 generator: GravarEvento records the company's R-4099 through
// the layer's keyed recording on the pseudo-table "AGENDAR4099" (an
// inclusion, with the run's send kind).
#include <string>

#include "nRuvEFDReinfGerarFechamentoReabertura_U.h"

namespace ostrel {

class TnEFDReinfGerarFechamentoReaberturaR4099 : public TnEFDReinfGerarFechamentoReabertura {
 public:
  static TnGeradorFechamentoReabertura New();

 protected:
  std::string PegarCodigoEvento() const override { return "R-4099"; }
  void GravarEvento(int codigoEmpresa) override;
};

}  // namespace ostrel
