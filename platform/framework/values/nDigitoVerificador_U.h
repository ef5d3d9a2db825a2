#pragma once
// Check digits of the Brazilian registration numbers a worker or an employer
// carries: CPF, CNPJ (numeric and alphanumeric), PIS/NIS and the voter
// title, by the published modulus-11 rules. Each check takes the text as
// typed, with or without its mask: only letters and digits count.
#include <string>
#include <string_view>

namespace fw {

// Kinds of federal inscription (ValidarInscrFederal, FormatarInscrFederal).
enum TnTipoInscricaoFederal : int { tifCPF = 0, tifCNPJ = 1, tifCNO = 2 };

inline constexpr const char* kMsgCPFInvalido = "CPF inválido!";
inline constexpr const char* kMsgCNPJInvalido = "CNPJ inválido!";

// The digits of a text, the rest dropped.
std::string SomenteDigitos(std::string_view texto);

// The usual masks of the numbers.
inline constexpr const char* kMascaraCPF = "999.999.999-99";
inline constexpr const char* kMascaraCNPJ = "AA.AAA.AAA/AAAA-99";
// The construction-site registration (CNO, formerly CEI), 12 digits.
inline constexpr const char* kMascaraCNO = "99.999.99999/99";
inline constexpr const char* kMascaraPIS = "999.99999.99.9";
inline constexpr const char* kMascaraTituloEleitor = "9999999999/99";
// The postal code (CEP) as the registries keep it, with its literals.
inline constexpr const char* kMascaraCEP = "99.999-999";

// 11 digits whose two check digits hold; a run of one repeated digit
// ("111.111.111-11") is refused, though its digits add up.
bool ValidarCPF(std::string_view texto);
// 14 characters: 12 letters or digits and 2 check digits, each character
// valued by its code minus 48 ('0' 0, 'A' 17), weights 2 to 9 from the
// right, modulus 11; a purely numeric CNPJ is the same rule. Lower-case
// letters are read as upper case; a run of one repeated character is refused.
bool ValidarCNPJ(std::string_view texto);
// tipo 0 CPF, 1 CNPJ; any other kind is false. An empty text is not valid.
bool ValidarInscrFederal(int tipo, std::string_view texto);
// 11 digits, the last the check digit over weights 3,2,9,...,2 (all zeros
// refused). No digit at all passes: the number is optional wherever it is
// asked for, and required fields say so themselves.
bool ValidaPIS(std::string_view texto);
// Up to 12 digits (shorter ones are read with leading zeros): 8 of sequence,
// 2 of the state (01 to 28), 2 check digits; for Sao Paulo (01) and Minas
// Gerais (02) a remainder 0 gives the digit 1. No digit at all passes, as
// for the PIS.
bool ValidarTituloEleitor(std::string_view texto);

// The number laid into the mask of its kind ("12345678909" ->
// "123.456.789-09"; a CNO of 12 digits into kMascaraCNO); letters of a CNPJ are put in upper case. Texts of
// another length are given back as typed.
std::string FormatarInscrFederal(int tipo, std::string_view texto);

// A CEP of 8 digits laid into kMascaraCEP ("01310100" -> "01.310-100"),
// typed with or without its literals; a text of other digits is given back
// as typed, an empty one stays empty.
std::string FormatarCEP(std::string_view texto);

// A CPF as a log may show it: only the last two digits ("***.***.***-25");
// any other text keeps only its last two digits ("*****25"), empty stays empty.
std::string MascararCPF(std::string_view texto);

}  // namespace fw
