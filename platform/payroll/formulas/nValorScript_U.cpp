#include "nValorScript_U.h"

#include <algorithm>

namespace payroll::script {

using namespace fw;

namespace {

// "s := s + s" in a loop would otherwise eat the memory long before the step limit.
constexpr std::size_t kTamanhoMaximoTexto = std::size_t{1} << 20;

std::string NomeTipo(const TnValorScript& v) {
  static constexpr const char* kNomes[] = {"número", "texto", "data", "valor lógico"};
  return kNomes[v.index()];
}

const TnData& DataMinima() {
  static const TnData d = TnData::DeAnoMesDia(1, 1, 1);
  return d;
}
const TnData& DataMaxima() {
  static const TnData d = TnData::DeAnoMesDia(9999, 12, 31);
  return d;
}

}  // namespace

std::string Descrever(const TnValorScript& v) {
  struct Visitante {
    std::string operator()(const TnDecimal& d) const { return d.ParaTexto(); }
    std::string operator()(const std::string& s) const { return "'" + s + "'"; }
    std::string operator()(const TnDataHora& d) const {
      return d.MilissegundosDoDia() == 0 ? d.Data().ParaTextoBR() : d.ParaTextoBR();
    }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
  };
  return NomeTipo(v) + " " + std::visit(Visitante{}, v);
}

TnDecimal SemZerosADireita(TnDecimal d) {
  while (d.Escala() > 0 && d.Unidades() % 10 == 0) d = d.Arredondar(d.Escala() - 1);
  return d;
}

bool EhInteiro(const TnDecimal& d) { return d == d.Arredondar(0, TnArredondamento::Truncar); }

TnDecimal SerialDeData(const TnDataHora& d) {
  return TnDecimal(d.Milissegundos()).Dividir(TnDecimal(TnDataHora::kMsDia), kEscalaCalculo);
}

// The range is checked on the day count first, so the product below cannot overflow.
TnDataHora DataDeSerial(const TnDecimal& serial, const TnPos& pos) {
  if (serial < TnDecimal(DataMinima().Dias()) || serial >= TnDecimal(DataMaxima().Dias() + 1))
    Falhar(pos, "data fora do intervalo de 01/01/0001 a 31/12/9999: " + serial.ParaTexto());
  const TnDecimal ms = (serial * TnDecimal(TnDataHora::kMsDia)).Arredondar(0);
  const std::int64_t maximo = (std::int64_t{DataMaxima().Dias()} + 1) * TnDataHora::kMsDia - 1;
  return TnDataHora::DeMilissegundos(std::min(ms.ParaInt64(), maximo));
}

const TnDecimal& ComoNumero(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  if (const auto* d = std::get_if<TnDecimal>(&v)) return *d;
  Falhar(pos, std::string(onde) + " espera um número e recebeu " + Descrever(v));
}

std::int64_t ComoInteiro(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  const TnDecimal& d = ComoNumero(v, pos, onde);
  if (!EhInteiro(d)) Falhar(pos, std::string(onde) + " espera um número inteiro e recebeu " + Descrever(v));
  if (d < TnDecimal(-(std::int64_t{1} << 53)) || d > TnDecimal(std::int64_t{1} << 53))
    Falhar(pos, std::string(onde) + ": número inteiro fora do alcance " + d.ParaTexto());
  return d.ParaInt64();
}

int ComoInt(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  const std::int64_t n = ComoInteiro(v, pos, onde);
  if (n < -2147483647 || n > 2147483647) Falhar(pos, std::string(onde) + ": número fora do alcance " + std::to_string(n));
  return static_cast<int>(n);
}

const std::string& ComoTextoScript(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  Falhar(pos, std::string(onde) + " espera um texto e recebeu " + Descrever(v));
}

bool ComoLogico(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  Falhar(pos, std::string(onde) + " espera um valor lógico e recebeu " + Descrever(v));
}

// Dates and numbers mix as the host's date-times do: a number is a day count.
TnDataHora ComoDataScript(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  if (const auto* d = std::get_if<TnDataHora>(&v)) return *d;
  if (const auto* n = std::get_if<TnDecimal>(&v)) return DataDeSerial(*n, pos);
  Falhar(pos, std::string(onde) + " espera uma data e recebeu " + Descrever(v));
}

TnValorScript DeValorCalculo(const TnValorCalculo& v) {
  struct Visitante {
    TnValorScript operator()(const TnDecimal& d) const { return d; }
    TnValorScript operator()(const std::string& s) const { return s; }
    TnValorScript operator()(const TnData& d) const { return TnDataHora(d); }
    TnValorScript operator()(bool b) const { return b; }
  };
  return std::visit(Visitante{}, v);
}

// The calculation's values carry dates without time: the date part goes.
TnValorCalculo ParaValorCalculo(const TnValorScript& v) {
  struct Visitante {
    TnValorCalculo operator()(const TnDecimal& d) const { return d; }
    TnValorCalculo operator()(const std::string& s) const { return s; }
    TnValorCalculo operator()(const TnDataHora& d) const { return d.Data(); }
    TnValorCalculo operator()(bool b) const { return b; }
  };
  return std::visit(Visitante{}, v);
}

void ExigirTamanho(const std::string& s, const TnPos& pos) {
  if (s.size() > kTamanhoMaximoTexto)
    Falhar(pos, "texto com mais de " + std::to_string(kTamanhoMaximoTexto) + " bytes");
}

}  // namespace payroll::script
