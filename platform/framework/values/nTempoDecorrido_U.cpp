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

std::string MinutosParaHoras(long long minutos, std::string_view formato) {
  const bool negativo = minutos < 0;
  const unsigned long long total = negativo ? 0ULL - static_cast<unsigned long long>(minutos)
                                            : static_cast<unsigned long long>(minutos);
  auto comZeros = [](unsigned long long v, std::size_t largura) {
    std::string t = std::to_string(v);
    if (t.size() < largura) t.insert(0, largura - t.size(), '0');
    return t;
  };
  std::string r = negativo ? "-" : "";
  for (std::size_t i = 0; i < formato.size();) {
    if (formato[i] == '%' && i + 1 < formato.size() && (formato[i + 1] == 'h' || formato[i + 1] == 'm')) {
      const char letra = formato[i + 1];
      std::size_t n = 0;
      while (i + 1 + n < formato.size() && formato[i + 1 + n] == letra) ++n;
      r += letra == 'h' ? comZeros(total / 60, n == 1 ? 0 : n) : comZeros(total % 60, n == 1 ? 0 : 2);
      i += 1 + n;
      continue;
    }
    r += formato[i++];
  }
  return r;
}

}  // namespace fw
