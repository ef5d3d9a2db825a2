#pragma once
// A competence as people type it: "03/2025", the month and the year.
#include <optional>
#include <string_view>

#include "nData_U.h"

namespace fw {

// "03/2025": the first day of the month; nullopt for any other text.
std::optional<TnData> LerMesAno(std::string_view texto);

}  // namespace fw
