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

std::string HoraCentAtual() { return PegarValorExternalVar("gHoraCent"); }

}  // namespace payroll
