#pragma once
// The payroll settings of an establishment (CFGESTABRUV) read by name, as
// the generators ask for them: "CodigoTabFeriado" is the holiday table its
// due dates are moved by (0 when it has none: the national table only).
#include <string_view>

namespace payroll {

class TnDMControleEstab {
 public:
  // The setting of the company's establishment; 0 when the establishment is
  // not configured. std::invalid_argument for a setting it does not know.
  static int PegarValorInteiro(int codigoEmpresa, int codigoEstab, std::string_view configuracao);
};

inline constexpr const char* kConfigCodigoTabFeriado = "CodigoTabFeriado";

}  // namespace payroll
