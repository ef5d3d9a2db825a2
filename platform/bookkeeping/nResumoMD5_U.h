#pragma once
// The MD5 digest of a text (OpenSSL), in 32 lower-case hexadecimal
// characters: a fingerprint to tell whether the same content was already
// handled, never a protection of anything.
#include <string>
#include <string_view>

namespace bookkeeping {

std::string ResumoMD5Hex(std::string_view texto);

}  // namespace bookkeeping
