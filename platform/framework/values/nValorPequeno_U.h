#pragma once
// A registry code bound as the 16-bit integer its SMALLINT column holds
// (company, establishment and the like), so both engines compare it typed.
#include <cstdint>

#include "platform/framework/values/nValor_U.h"

namespace fw {

inline TnValor Pequeno(int codigo) { return TnValor(static_cast<std::int16_t>(codigo)); }

}  // namespace fw
