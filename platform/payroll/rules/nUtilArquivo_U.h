#pragma once
// Names made safe to be one folder or file name on any of the platforms the
// installations run on.
#include <string>
#include <string_view>

namespace payroll {

// The name without what a file name may not hold: the path separators
// ("/", "\"), the characters Windows refuses (: * ? " < > |) and control
// characters; repeated blanks made one, blanks and dots at both ends
// removed, at most 120 bytes (never cutting a character). "arquivo" when
// nothing is left, so the result is never "." nor "..".
std::string LimparNomeArquivo(std::string_view nome);

}  // namespace payroll
