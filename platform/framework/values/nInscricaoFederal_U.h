#pragma once
// Federal inscriptions: CPF (persons, 11 digits) and CNPJ (companies, 14
// digits), their check digits and their masks. A text is read by its
// digits alone, so "12.345.678/0001-95" and "12345678000195" are the same.
#include <string>
#include <string_view>

namespace fw {

enum class TnTipoInscricao { CPF = 0, CNPJ = 1 };

inline constexpr const char* kMsgCNPJInvalido = "CNPJ inválido!";
inline constexpr const char* kMsgCPFInvalido = "CPF inválido!";

// The digits of the text, the rest dropped.
std::string SomenteDigitos(std::string_view texto);
// The right number of digits, not all the same, and both check digits right.
bool ValidarInscrFederal(std::string_view texto, TnTipoInscricao tipo);
// The edit mask of the kind: "999.999.999-99" or "99.999.999/9999-99;0".
std::string_view MascaraEspeciais(TnTipoInscricao tipo);
// The digits laid into the kind's mask; a text with another number of
// digits comes back as it was typed.
std::string FormatarInscrFederal(std::string_view texto, TnTipoInscricao tipo);

}  // namespace fw
