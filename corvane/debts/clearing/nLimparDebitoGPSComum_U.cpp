#include "nLimparDebitoGPSComum_U.h"

namespace corvane {

void TnLimparDebitoGPSComum::Executar() {
  TnRuvDPLimparDebitoBase::Executar();
  AtualizarAbertos(ModulosAtualizados());
}

}  // namespace corvane
