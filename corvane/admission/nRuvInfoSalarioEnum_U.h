#pragma once
// The four salary items of an admission (the step fields TIPOSALARIO,
// VALORSAL, COMPLSAL and ANTECSAL) as the field expressions name them:
// stored values 1 to 4, names "tiposalarios", "valorsalario",
// "complsalario" and "antecsalario", no descriptions.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnInfoSalario, isTipoSalarios, isValorSalario, isComplSalario, isAntecSalario)
class TnInfoSalarioEnum : public fw::TnEnumTipo<TnInfoSalario, TnInfoSalarioEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnInfoSalario, TnInfoSalarioEnum)

}  // namespace corvane
