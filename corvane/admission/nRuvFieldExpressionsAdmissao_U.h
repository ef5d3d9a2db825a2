#pragma once
// The admission's named field-expression functions: what the wizard's field
// definitions call through EXTERNO to enable, require, fill or clear a field
// from the staged admission (the user context's admission controller), the
// staging and registry tables and the payroll rules. Registered once per
// process when the library starts (a second start changes nothing) and
// forgotten when it stops. Five names the admission's screens call belong to
// the platform ("EHLEIAUTESIMPLIFICADOESOCIAL_01_02", "PEGAEXTERNALVAR",
// "TRANSACAOCONTRATOVAZIO", "VERIFICAPERIODOAQUISITIVO",
// "PEGARDESCRTIPOJORNADA"): they are listed here but left to their owner.
//
// Parameters are read by position: whole numbers that do not parse count as
// 0, booleans as false, dates as no date; yes/no answers for text fields are
// "1" and "0"; the empty text is no value.
#include <string>
#include <vector>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace corvane {

class TnRuvFieldExpressionsAdmissao {
 public:
  // The names in their registration order, the platform's five included.
  static const std::vector<std::string>& NomesRegistrados();
  // The names the admission registers itself (the five left out, the screens'
  // own extra functions in).
  static std::vector<std::string> NomesProprios();
  static void Registrar();
  static void DesRegistrar();
};

}  // namespace corvane
