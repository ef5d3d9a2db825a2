#pragma once
// Replacing parts of a statement or a text found without regard to case.
#include <string>
#include <string_view>

namespace fw {

// Every occurrence of de, found without regard to ASCII case, replaced by
// para (an empty de changes nothing).
std::string SubstituirSemCaixa(std::string_view texto, std::string_view de, std::string_view para);

}  // namespace fw
