#pragma once
// An installation switch set in the environment.

namespace fw {

// True when the variable is set to "1", "S", "sim" or "true" (any case,
// blanks around it aside); false when it is unset or anything else.
bool ChaveLigadaNoAmbiente(const char* variavel);

}  // namespace fw
