/*
 * Pairs the stored values and names of the salary items by position: 1 is tiposalarios.
 */
#include "nRuvInfoSalarioEnum_U.h"

namespace corvane {

std::vector<std::int32_t> TnInfoSalarioEnum::ListaValores() { return {1, 2, 3, 4}; }
std::vector<std::string> TnInfoSalarioEnum::ListaNomes() {
  return {"tiposalarios", "valorsalario", "complsalario", "antecsalario"};
}

}  // namespace corvane
