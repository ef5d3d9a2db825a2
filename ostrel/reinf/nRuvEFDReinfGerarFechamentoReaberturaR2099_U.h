#pragma once
// The R-2099 generator: GravarEvento records the company's R-2099 through
// the layer's keyed recording on the pseudo-table "AGENDAR2099" (an
// inclusion, with the run's send kind).
#include <string>

#include "nRuvEFDReinfGerarFechamentoReabertura_U.h"

namespace ostrel {

class TnEFDReinfGerarFechamentoReaberturaR2099 : public TnEFDReinfGerarFechamentoReabertura {
 public:
  static TnGeradorFechamentoReabertura New();

 protected:
  std::string PegarCodigoEvento() const override { return "R-2099"; }
  void GravarEvento(int codigoEmpresa) override;
};

}  // namespace ostrel
