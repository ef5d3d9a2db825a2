#pragma once
// Text fitted to a VARCHAR(n) column, counted in characters as the column counts them.
#include <cstddef>
#include <string>
#include <string_view>

namespace fw {

// The first n characters (code points) of UTF-8 text.
std::string CortarCaracteresUTF8(std::string_view texto, std::size_t n);

}  // namespace fw
