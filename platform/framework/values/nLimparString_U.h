#pragma once
// A text made fit for comparing names typed in different places (a portal's
// description and a registry row's name).
#include <string>
#include <string_view>

namespace fw {

// Accented Latin letters become their plain letters (semAcentos: "Ç" -> "C"),
// every character but letters, digits and blanks goes (semEspeciais), blanks
// go (semEspacos).
std::string LimparString(std::string_view texto, bool semAcentos, bool semEspeciais, bool semEspacos);

// Only the ASCII letters and digits of a text, in their order ("A-1 b/2" ->
// "A1b2"); accented letters go with the rest.
std::string LimparStrToAlphaNumeric(std::string_view texto);

}  // namespace fw
