#pragma once
// The periodic EFD-Reinf events as one enumeration, in the layout's order,
// with the three names each goes by: its code ("R-2010"), the pseudo-table
// its rows take in the generic ESOCIALDADOS (the generators' "AGENDAR2010")
// and its key table (ESOCIALDADOSR2010, declared with the EFD-Reinf tables).
// The work areas' statements and the periodic generators index these
// tables by the enumeration; nothing else spells them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bookkeeping {

enum class TnReinfEventos : int {
  R2010 = 0,
  R2020,
  R2030,
  R2040,
  R2050,
  R2055,
  R2060,
  R4010,
  R4020,
  R4040,
  R4080
};

inline constexpr std::size_t kQtdReinfEventos = 11;

inline constexpr std::array<std::string_view, kQtdReinfEventos> REINF_EVENTOS_STR = {
    "R-2010", "R-2020", "R-2030", "R-2040", "R-2050", "R-2055", "R-2060", "R-4010", "R-4020", "R-4040", "R-4080"};

inline constexpr std::array<std::string_view, kQtdReinfEventos> REINF_TABELA_EVENTOS = {
    "AGENDAR2010", "AGENDAR2020", "AGENDAR2030", "AGENDAR2040", "AGENDAR2050", "AGENDAR2055",
    "AGENDAR2060", "AGENDAR4010", "AGENDAR4020", "AGENDAR4040", "AGENDAR4080"};

inline constexpr std::array<std::string_view, kQtdReinfEventos> REINF_TABELA_ESOCIALDADOS = {
    "ESOCIALDADOSR2010", "ESOCIALDADOSR2020", "ESOCIALDADOSR2030", "ESOCIALDADOSR2040",
    "ESOCIALDADOSR2050", "ESOCIALDADOSR2055", "ESOCIALDADOSR2060", "ESOCIALDADOSR4010",
    "ESOCIALDADOSR4020", "ESOCIALDADOSR4040", "ESOCIALDADOSR4080"};

constexpr std::size_t IndiceReinfEvento(TnReinfEventos evento) { return static_cast<std::size_t>(evento); }
constexpr std::string_view CodigoReinfEvento(TnReinfEventos evento) {
  return REINF_EVENTOS_STR[IndiceReinfEvento(evento)];
}
constexpr std::string_view TabelaDadosReinfEvento(TnReinfEventos evento) {
  return REINF_TABELA_ESOCIALDADOS[IndiceReinfEvento(evento)];
}
// The closing and reopening events of the two periodic series, by the
// series: 0 the R-2000 series (its closing R-2099, answered by the
// evtTotalContrib totalizer), 1 the R-4000 series (R-4099).
enum class TnReinfEventosReaberturaFechamento : int { R2099 = 0, R4099 };
inline constexpr std::array<std::string_view, 2> REIF_EVENTOS_REABERTURA_FECHAMENTO_STR = {"R-2099", "R-4099"};
constexpr std::string_view CodigoReinfFechamento(TnReinfEventosReaberturaFechamento evento) {
  return REIF_EVENTOS_REABERTURA_FECHAMENTO_STR[static_cast<std::size_t>(evento)];
}

// The event of a code ("R-4020"); nullopt for any other text.
std::optional<TnReinfEventos> ReinfEventoDoCodigo(std::string_view codigo);

}  // namespace bookkeeping
