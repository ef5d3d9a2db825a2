#include "nTempoDecorrido_U.h"

#include <cstdio>

namespace fw {

TnTempoDecorrido TempoInicio() { return {std::chrono::steady_clock::now()}; }

std::string TempoFinal(const TnTempoDecorrido& tempo) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - tempo.inicio).count();
  return FormatarTempoDecorrido(ms);
}

std::string FormatarTempoDecorrido(long long milissegundos) {
  const long long s = milissegundos < 0 ? 0 : milissegundos / 1000;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

}  // namespace fw
