#pragma once
// The elapsed time of a run, for its closing line ("Tempo decorrido: ...").
#include <chrono>
#include <string>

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

}  // namespace fw
