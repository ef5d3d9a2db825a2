#pragma once
// The grid's quick search: plain text looked for in the texts the grid
// shows, whatever their case and accents. Numbers match with or without
// their thousands separator ("1234,56" finds "1.234,56"); dates and value
// names match as they are shown ("03/2025", "mensal").
#include <string>
#include <string_view>

namespace host {

// The form both sides are compared in: no case, no accents, no grouping dots.
std::string TextoBuscaRapida(std::string_view texto);

// True when the shown text holds what was searched (already in TextoBuscaRapida form).
bool CasaBuscaRapida(std::string_view procurado, std::string_view mostrado);

}  // namespace host
