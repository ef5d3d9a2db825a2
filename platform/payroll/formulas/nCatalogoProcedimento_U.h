#pragma once
// What the procedure editor offers besides the script itself: the rules a
// person can insert at the caret (with their help texts) and the words of the
// completion list. The rules are keyed by CRC-32 of their group and name.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// CRC-32 of IEEE 802.3 (the zlib polynomial): Crc32("123456789") is 0xCBF43926.
std::uint32_t Crc32(std::string_view texto);

// The group of the names that belong to procedures; general functions have group 0.
inline constexpr std::string_view kGrupoProcedimento = "Proced";

// One row of the rules list. The editor's dataset keeps ID and IDDoc as
// floats; a 32-bit CRC fits a double exactly.
struct TnRegraProcedimento {
  std::uint32_t id = 0;     // Crc32("Proced"), or 0 for a general function
  std::uint32_t idDoc = 0;  // Crc32(regra)
  std::string regra;        // the name inserted
  std::string doc;          // "Documentação (Ajuda)"
  std::string decl;         // the parameter list, empty for variables
};

// The twelve rules in list order.
const std::vector<TnRegraProcedimento>& RegrasProcedimento();

// A word of the completion list: what it inserts and the line it shows
// ("\column{}" and "\style{+B}"/"\style{-B}" are the list's own markers).
struct TnPalavraProcedimento {
  std::string_view inserir;
  std::string_view exibir;
};
std::span<const TnPalavraProcedimento> PalavrasProcedimento();

// The parameter hint's first line, and the hint line of "Ano".
inline constexpr std::string_view kDicaParametrosProcedimento =
    "função \\column{}\\style{+B}Ano\\style{-B}(_AData: TDateTime): Integer";
inline constexpr std::string_view kDicaParametroAno = "\"Param: TDateTime\"";

inline constexpr std::string_view kItemMenuRegras = "Regras (Valores)";
inline constexpr std::string_view kLegendaDialogoRegras = "Selecione a regra que deseja adicionar no procedimento";

}  // namespace payroll
