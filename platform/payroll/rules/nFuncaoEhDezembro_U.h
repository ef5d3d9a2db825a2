#pragma once
// The field-expression function on a competence:
//   EHDEZEMBRO(compet)  true when the competence ("dd/mm/yyyy", "yyyy-mm-dd" or
//       "mm/yyyy") falls in December; false without a competence or for
//       a text that is no date
// Units whose expressions call it register it at start-up (registering again
// replaces it).
#include <string_view>


namespace payroll {

inline constexpr const char* kFuncaoEhDezembro = "EHDEZEMBRO";

void RegistrarFuncaoEhDezembro();

// What it answers for one value.
bool EhDezembro(std::string_view compet);

}  // namespace payroll
