#pragma once
// The picker of processes and reports: the classes of the user's actions
// that run headless (ITnProcessoExecutavel), as rows of NOME (the class),
// CAPTION and TIPO ("Processo" or "Relatório"), so that a caller narrows them
// with a filter of the dataset language ("TIPO = 'Processo'"). A sequence's
// step is chosen here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnContextoHost;

inline constexpr const char* kTipoProcesso = "Processo";
inline constexpr const char* kTipoRelatorio = "Relatório";

struct TnProcessoRelatorio {
  std::string nome;     // the class
  std::string caption;  // its action's
  std::string tipo;     // kTipoProcesso or kTipoRelatorio
};

// The user's processes and reports, in menu order: the context's actions
// with a class that is a registered process and that the user may run.
// `filtro` is a filter on NOME, CAPTION and TIPO; empty: all.
std::vector<TnProcessoRelatorio> ProcessosERelatorios(TnContextoHost& contexto, std::string_view filtro = {});

// The caption a person sees and types for an item: "Cálculo Mensal (TnRuvDPCalculo)".
std::string LegendaProcessoRelatorio(const TnProcessoRelatorio& item);

// Asks the person to pick one of them (nEscolherDaLista): the chosen class,
// nullopt when cancelled. Throws std::runtime_error when none is offered.
std::optional<std::string> EscolherProcessoRelatorio(TnContextoHost& contexto, std::string_view filtro = {});

}  // namespace fw
