#include "nRuvOMascEvento_U.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "nFormatTime_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kReferenciaPorHora = 1;

bool SoDigitos(std::string_view t) {
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string TruvOMascEvento::GetReferEventExMask(int /*codigoFuncContr*/, int codigoEvento, const std::string& mascara,
                                                 bool estendida) {
  const TnValor tipo = PegarValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = :E", {{"E", codigoEvento}});
  if (tipo.EhNulo()) return mascara.empty() ? kMascaraReferenciaNumero : mascara;
  return estendida && tipo.ComoInteger() == kReferenciaPorHora ? kMascaraReferenciaHora : kMascaraReferenciaNumero;
}

namespace {

// Two decimals and a decimal comma, no grouping: 1234.5 is "1234,50".
std::string DuasCasas(double valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2f", std::round(valor * 100.0) / 100.0);
  std::string r(texto);
  for (char& c : r)
    if (c == '.') c = ',';
  return r == "-0,00" ? "0,00" : r;
}

}  // namespace

bool TruvOMascEvento::EmHoras(int codigoFuncContr, int codigoEvento) {
  auto it = emHoras_.find(codigoEvento);
  if (it == emHoras_.end())
    it = emHoras_
             .emplace(codigoEvento,
                      GetReferEventExMask(codigoFuncContr, codigoEvento, kMascaraReferenciaNumero, true) ==
                          kMascaraReferenciaHora)
             .first;
  return it->second;
}

std::string TruvOMascEvento::GetBaseEventEx(int /*codigoFuncContr*/, int /*codigoEvento*/, double total) const {
  return DuasCasas(total);
}

std::string TruvOMascEvento::GetReferEventEx(int codigoFuncContr, int codigoEvento, double total, bool comUnidade) {
  if (!EmHoras(codigoFuncContr, codigoEvento)) return DuasCasas(total);
  const std::string horas = FormatTime(static_cast<std::int64_t>(std::llround(total)), HoraCentAtual());
  return comUnidade ? horas + " hs" : horas;
}

std::optional<std::string> MontarTipoData(int tipoData, std::string_view texto) {
  if (tipoData == kTipoDataNumero) return std::string(texto);
  const std::size_t doisPontos = texto.find(':');
  std::string_view horas = texto.substr(0, doisPontos);
  std::string fracao(doisPontos == std::string_view::npos ? std::string_view() : texto.substr(doisPontos + 1));
  const bool negativo = !horas.empty() && horas.front() == '-';
  if (negativo) horas.remove_prefix(1);
  if (!SoDigitos(horas) || !SoDigitos(fracao) || fracao.size() > 2 || (horas.empty() && fracao.empty()))
    return std::nullopt;
  fracao.resize(2, '0');
  if (tipoData == kTipoDataHoraMinuto && std::stoi(fracao) >= 60) return std::nullopt;
  std::size_t inicio = horas.find_first_not_of('0');
  const std::string_view inteiro = inicio == std::string_view::npos ? std::string_view("0") : horas.substr(inicio);
  return (negativo ? "-" : "") + std::string(inteiro) + "," + fracao;
}

int ConfigurarReferenciaPelaMascara(TnFieldDefinicao& referencia, int codigoFuncContr, int codigoEvento) {
  if (TruvOMascEvento::GetReferEventExMask(codigoFuncContr, codigoEvento, "", true) == kMascaraReferenciaNumero) {
    referencia.SetTipoHora(kTipoDataNumero);
    referencia.SetDisplayFormat("#,##0.000000000");
    referencia.SetMaxLength(18);
    return kTipoDataNumero;
  }
  referencia.SetDisplayFormat("");
  referencia.SetEditMask("");
  referencia.SetTipoHora(ApararEspacos(HoraCentAtual()) == "1" ? kTipoDataHoraCentesimal : kTipoDataHoraMinuto);
  return referencia.TipoHora();
}

std::string MontarReferenciaPelaMascara(int tipoData, const std::string& texto) {
  if (tipoData == kTipoDataNumero) return texto;
  std::string hora(ApararEspacos(texto));
  for (char& c : hora)
    if (c == ',' || c == '.') c = ':';
  const std::optional<std::string> montada = MontarTipoData(tipoData, hora);
  if (!montada) throw EnField("REFEREVENTO", kMsgReferenciaHoraInvalida + texto);
  return *montada;
}

std::optional<TnDecimal> LerMinutosPelaMascara(TnFieldDefinicao& referencia, int codigoFuncContr, int codigoEvento,
                                               std::string_view texto) {
  const int tipoData = ConfigurarReferenciaPelaMascara(referencia, codigoFuncContr, codigoEvento);
  if (tipoData == kTipoDataNumero) return std::nullopt;
  const std::string digitado(ApararEspacos(texto));
  if (digitado.find(':') != std::string::npos)
    if (const std::optional<std::int64_t> minutos = LerTempo(digitado)) return TnDecimal(*minutos);
  // "h,ff": the minutes for hours and minutes, the hundredths of an hour
  // for centesimal hours.
  std::string hora = MontarReferenciaPelaMascara(tipoData, digitado);
  if (tipoData == kTipoDataHoraMinuto)
    for (char& c : hora)
      if (c == ',') c = ':';
  return TnDecimal(LerTempo(hora).value_or(0));
}

}  // namespace payroll
