#pragma once
// Profit-sharing (PLR) IRRF brackets of one IRRF table date (TIPOALIQUOTA 2).
// Checked as the monthly brackets are: overlapping or inverted PLR brackets
// would withhold the wrong tax just the same.
#include <cstdint>

#include "nRuvDMFaixaIRRF_U.h"

namespace corvane {

class TnRuvDMFaixaIRRFPLR : public TnRuvDMFaixaIRRF {
 public:
  std::int16_t TipoAliquota() const override { return kTipoAliquotaPLR; }
};

class TnRuvDCFaixaIRRFPLR : public TnRuvDCFaixaIRRF {};

}  // namespace corvane

namespace nRuvDMFaixaIRRFPLR_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaIRRFPLR_U
