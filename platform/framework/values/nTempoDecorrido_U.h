#pragma once
// The elapsed time of a run, for its closing line ("Tempo decorrido: ...").
#include <chrono>
#include <string>
#include <string_view>

namespace fw {

struct TnTempoDecorrido {
  std::chrono::steady_clock::time_point inicio;
};

// Starts the clock.
TnTempoDecorrido TempoInicio();
// The time since TempoInicio as "hh:mm:ss".
std::string TempoFinal(const TnTempoDecorrido& tempo);
// A span in milliseconds as "hh:mm:ss" (hours past 99 kept whole).
std::string FormatarTempoDecorrido(long long milissegundos);
// Minutes as hours and minutes by a pattern: "%hhh" the hours with at least
// three digits ("%hh" two, "%h" as they come), "%mm" the minutes with two
// ("%m" as they come); anything else is copied. Negative spans lead with "-".
// MinutosParaHoras(480, "%hhh:%mm") is "008:00".
std::string MinutosParaHoras(long long minutos, std::string_view formato);

}  // namespace fw
