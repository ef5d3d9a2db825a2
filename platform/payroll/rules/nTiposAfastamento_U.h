#pragma once
// The movement codes a termination is reported with in the legacy
// government files, from their published tables: the CAGED movement kinds of
// a dismissal, the RAIS dismissal causes and the SEFIP movement codes of a
// termination. Each check is true for a code its file accepts for a
// termination (texts as stored: "31", "10", "I1").
#include <string_view>

namespace payroll {

bool ValidarTipoAfastamentoCaged(std::string_view tipo);
bool ValidarTipoAfastamentoRais(std::string_view tipo);
bool ValidarTipoAfastamentoSefip(std::string_view tipo);

}  // namespace payroll
