#pragma once
// What the eSocial layout accepts of a contract's journey: the journey kind
// (TIPOJORNADA) and the part-time kind (TEMPOPARCIAL) for its category. The
// schedule history and the complete registration refuse the same values
// with the same texts.
#include <string>
#include <string_view>

namespace payroll {

inline constexpr const char* kMsgTipoJornadaInvalido =
    "A opção selecionada para o campo \"Tipo Jornada\" não é válida para o eSocial, por favor revise-o.";
inline constexpr const char* kMsgTipoJornada7 =
    "O tipo de Jornada 7 será utilizada a partir do novo layout do eSocial simplificado, que será liberado em breve. "
    "Revise.";
inline constexpr const char* kMsgTipoJornada1 =
    "O tipo de Jornada 1 foi descontinuado com a implantação do novo layout do eSocial simplificado. Revise.";

// Kind 0 is no kind (accepted with `aceitaZero`, as an import brings it);
// 7 belongs to the simplified layout only, and 1 left it. A refusal is an
// EnField on TIPOJORNADA; `simplificado` matters only for kinds 1 and 7.
void ChecarTipoJornadaLeiaute(int tipo, bool aceitaZero, bool simplificado);

// The refusal of a part-time kind for an eSocial category, its lines broken
// by `quebra`; empty when the kind fits (category 104, domestic work: only 0
// and 1; any other: 0, 2, 3).
std::string ChecarTempoParcialCategoria(int categESocial, int tempoParcial, std::string_view quebra = "\n");

}  // namespace payroll
