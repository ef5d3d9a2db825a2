#include "nPeriodosDownload_U.h"

#include <algorithm>
#include <stdexcept>

namespace corvane {

using namespace fw;

namespace {

// Replaces the first two %s of formato by a and b.
std::string Preencher(std::string_view formato, const std::string& a, const std::string& b) {
  std::string texto(formato);
  const std::string* valores[] = {&a, &b};
  std::size_t de = 0;
  for (const std::string* v : valores) {
    const std::size_t p = texto.find("%s", de);
    if (p == std::string::npos) break;
    texto.replace(p, 2, *v);
    de = p + v->size();
  }
  return texto;
}

std::string DoisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string LiteralData(TnData d) { return "'" + d.ParaTextoISO() + "'"; }

}  // namespace

std::string FormatarData(TnData data, std::string_view formato) {
  std::string texto;
  for (std::size_t i = 0; i < formato.size();) {
    if (formato.substr(i, 4) == "yyyy") {
      texto += std::to_string(data.Ano());
      i += 4;
    } else if (formato.substr(i, 2) == "dd") {
      texto += DoisDigitos(data.Dia());
      i += 2;
    } else if (formato.substr(i, 2) == "mm") {
      texto += DoisDigitos(data.Mes());
      i += 2;
    } else {
      texto += formato[i++];
    }
  }
  return texto;
}

std::string TPeriodo::Display(std::string_view formato, std::string_view formatoData) const {
  return Preencher(formato, FormatarData(inicio_, formatoData), FormatarData(fim_, formatoData));
}

std::string TPeriodo::ParaSql(std::string_view formato, TnParametros& parametros) const {
  parametros.Adicionar("PDATAINICIAL", inicio_).Adicionar("PDATAFINAL", fim_);
  return Preencher(formato, ":PDATAINICIAL", ":PDATAFINAL");
}

std::string TPeriodo::ParaSql(std::string_view formato) const {
  return Preencher(formato, LiteralData(inicio_), LiteralData(fim_));
}

TListaPeriodos::TListaPeriodos(const TPeriodo& periodo, int duracaoMaxima) {
  if (duracaoMaxima < 1) throw std::invalid_argument("Duração de período inválida");
  if (periodo.Vazio() || periodo.Fim() < periodo.Inicio()) throw std::invalid_argument("Período inválido");
  for (TnData inicio = periodo.Inicio(); inicio <= periodo.Fim();) {
    const TnData fim = std::min({periodo.Fim(), inicio.FimDoMes(), inicio.SomarDias(duracaoMaxima - 1)});
    periodos_.emplace_back(inicio, fim);
    inicio = fim.SomarDias(1);
  }
}

}  // namespace corvane
