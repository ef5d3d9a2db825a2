#include "nFormatTime_U.h"

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nFuncoesConsultaFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

std::string Preenchido(std::int64_t valor, std::size_t digitos) {
  std::string t = std::to_string(valor);
  return t.size() < digitos ? std::string(digitos - t.size(), '0') + t : t;
}

}  // namespace

std::string FormatTime(std::int64_t minutos, std::string_view horaCent, std::string_view formatoHoras) {
  const bool centesimal = ApararEspacos(horaCent) == "1";
  const bool negativo = minutos < 0;
  const std::int64_t m = negativo ? -minutos : minutos;
  // 59 minutes are 98 hundredths: the rounding never reaches the next hour.
  const std::string fracao = centesimal ? "," + Preenchido(DividirCargaHoraria(m % 60 * 100, 60), 2)
                                        : ":" + Preenchido(m % 60, 2);
  return (negativo ? "-" : "") + Preenchido(m / 60, formatoHoras.size()) + fracao;
}

std::optional<std::int64_t> LerTempo(std::string_view texto) {
  std::string t(ApararEspacos(texto));
  for (const char* sufixo : {"hs", "h", "HS", "H"})
    if (t.size() > std::string_view(sufixo).size() && t.ends_with(sufixo)) {
      t.resize(t.size() - std::string_view(sufixo).size());
      t = std::string(ApararEspacos(t));
      break;
    }
  if (t.empty()) return 0;
  const bool negativo = t.front() == '-';
  if (negativo) t.erase(0, 1);
  const auto digitos = [](std::string_view s) {
    return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  std::int64_t minutos = 0;
  if (const auto doisPontos = t.find(':'); doisPontos != std::string::npos) {
    const std::string_view h(t.data(), doisPontos), m(t.data() + doisPontos + 1, t.size() - doisPontos - 1);
    if (!digitos(h) || !digitos(m) || m.size() > 2 || std::stoll(std::string(m)) > 59) return std::nullopt;
    minutos = std::stoll(std::string(h)) * 60 + std::stoll(std::string(m));
  } else {
    const auto p = t.find_first_of(",.");
    const std::string_view h(t.data(), p == std::string::npos ? t.size() : p);
    const std::string_view f = p == std::string::npos ? std::string_view() : std::string_view(t).substr(p + 1);
    if (!digitos(h) || (p != std::string::npos && !digitos(f))) return std::nullopt;
    // The decimals of an hour, to the nearest minute ("7,33" the 440 that show so).
    std::int64_t numerador = 0, denominador = 1;
    for (char c : f) {
      numerador = numerador * 10 + (c - '0');
      denominador *= 10;
    }
    minutos = std::stoll(std::string(h)) * 60 + (numerador * 60 * 2 + denominador) / (denominador * 2);
  }
  return negativo ? -minutos : minutos;
}

std::string HoraCentAtual() { return PegarValorExternalVar("gHoraCent"); }

}  // namespace payroll
