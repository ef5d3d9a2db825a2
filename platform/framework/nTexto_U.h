#pragma once
// Small text helpers the value units share. Texts are UTF-8.
#include <cstddef>
#include <string_view>

namespace fw {

// The text without leading and trailing ASCII white space.
std::string_view ApararEspacos(std::string_view texto);

// Length in characters (code points) of UTF-8 text, as VARCHAR(n) counts it.
std::size_t ContarCaracteresUTF8(std::string_view texto);

}  // namespace fw
