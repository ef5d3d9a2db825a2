#include "nData_U.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "nTexto_U.h"

namespace fw {

namespace {

// 1970-01-01 counted from the zero date 1899-12-30.
constexpr std::int32_t kDiasAte1970 = 25569;

struct TnAnoMesDia {
  int ano, mes, dia;
};

// Days from 1970-01-01 on the proleptic Gregorian calendar (the well-known
// era-based conversion: 400-year eras of 146097 days, years starting in March).
constexpr std::int64_t DiasDesde1970(int ano, int mes, int dia) {
  const int a = mes <= 2 ? ano - 1 : ano;
  const int era = (a >= 0 ? a : a - 399) / 400;
  const int anoDaEra = a - era * 400;
  const int diaDoAno = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
  const int diaDaEra = anoDaEra * 365 + anoDaEra / 4 - anoDaEra / 100 + diaDoAno;
  return std::int64_t{era} * 146097 + diaDaEra - 719468;
}

constexpr TnAnoMesDia CivilDe1970(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int diaDaEra = static_cast<int>(z - era * 146097);
  const int anoDaEra = (diaDaEra - diaDaEra / 1460 + diaDaEra / 36524 - diaDaEra / 146096) / 365;
  const int diaDoAno = diaDaEra - (365 * anoDaEra + anoDaEra / 4 - anoDaEra / 100);
  const int mp = (5 * diaDoAno + 2) / 153;
  const int dia = diaDoAno - (153 * mp + 2) / 5 + 1;
  const int mes = mp < 10 ? mp + 3 : mp - 9;
  const int ano = static_cast<int>(anoDaEra + era * 400) + (mes <= 2 ? 1 : 0);
  return {ano, mes, dia};
}

static_assert(DiasDesde1970(1899, 12, 30) == -kDiasAte1970);

constexpr bool EhBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

constexpr int DiasNoMes(int ano, int mes) {
  constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && EhBissexto(ano) ? 29 : kDias[mes - 1];
}

TnAnoMesDia Civil(std::int32_t dias) { return CivilDe1970(std::int64_t{dias} - kDiasAte1970); }

// A number of `minimo`..`maximo` digits, nothing else.
std::optional<int> LerCampo(std::string_view s, std::size_t minimo, std::size_t maximo) {
  if (s.size() < minimo || s.size() > maximo) return std::nullopt;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int n = 0;
  std::from_chars(s.data(), s.data() + s.size(), n);
  return n;
}

// Splits "a<sep>b<sep>c" into exactly three pieces.
bool TresPartes(std::string_view s, char sep, std::string_view (&partes)[3]) {
  for (int i = 0; i < 2; ++i) {
    const auto p = s.find(sep);
    if (p == std::string_view::npos) return false;
    partes[i] = s.substr(0, p);
    s.remove_prefix(p + 1);
  }
  if (s.find(sep) != std::string_view::npos) return false;
  partes[2] = s;
  return true;
}

std::string Formatar(const char* formato, int a, int b, int c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, formato, a, b, c);
  return buf;
}

// "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff" (more fraction digits are dropped).
std::optional<std::int32_t> LerHora(std::string_view s) {
  std::string_view fracao;
  if (const auto ponto = s.find('.'); ponto != std::string_view::npos) {
    fracao = s.substr(ponto + 1);
    s = s.substr(0, ponto);
    if (fracao.empty() || fracao.size() > 9) return std::nullopt;
  }
  int hora = 0, minuto = 0, segundo = 0;
  const auto p1 = s.find(':');
  if (p1 == std::string_view::npos) return std::nullopt;
  const auto p2 = s.find(':', p1 + 1);
  auto h = LerCampo(s.substr(0, p1), 1, 2);
  auto m = LerCampo(s.substr(p1 + 1, p2 == std::string_view::npos ? std::string_view::npos : p2 - p1 - 1), 2, 2);
  if (!h || !m) return std::nullopt;
  hora = *h;
  minuto = *m;
  if (p2 != std::string_view::npos) {
    auto seg = LerCampo(s.substr(p2 + 1), 2, 2);
    if (!seg) return std::nullopt;
    segundo = *seg;
  } else if (!fracao.empty()) {
    return std::nullopt;
  }
  int ms = 0;
  if (!fracao.empty()) {
    auto f = LerCampo(fracao, 1, 9);
    if (!f) return std::nullopt;
    std::string tres(fracao.substr(0, 3));
    tres.append(3 - tres.size(), '0');
    ms = *LerCampo(tres, 3, 3);
  }
  if (hora > 23 || minuto > 59 || segundo > 59) return std::nullopt;
  return ((hora * 60 + minuto) * 60 + segundo) * 1000 + ms;
}

std::string TextoHora(std::int32_t ms) {
  return Formatar("%02d:%02d:%02d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60);
}

std::tm HoraLocalAgora(int& milissegundos) {
  const auto agora = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(agora);
  milissegundos = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(agora.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

std::optional<TnData> TnData::Validar(int ano, int mes, int dia) {
  if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > DiasNoMes(ano, mes)) return std::nullopt;
  return DeDias(static_cast<std::int32_t>(DiasDesde1970(ano, mes, dia) + kDiasAte1970));
}

TnData TnData::DeAnoMesDia(int ano, int mes, int dia) {
  auto d = Validar(ano, mes, dia);
  if (!d) throw std::invalid_argument("Data inválida: " + Formatar("%02d/%02d/%04d", dia, mes, ano));
  return *d;
}

TnData TnData::Hoje() {
  int ms = 0;
  const std::tm local = HoraLocalAgora(ms);
  return DeAnoMesDia(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<TnData> TnData::LerBR(std::string_view texto) {
  std::string_view p[3];
  if (!TresPartes(ApararEspacos(texto), '/', p)) return std::nullopt;
  auto dia = LerCampo(p[0], 1, 2), mes = LerCampo(p[1], 1, 2), ano = LerCampo(p[2], 4, 4);
  if (!dia || !mes || !ano) return std::nullopt;
  return Validar(*ano, *mes, *dia);
}

std::optional<TnData> TnData::LerISO(std::string_view texto) {
  std::string_view p[3];
  if (!TresPartes(ApararEspacos(texto), '-', p)) return std::nullopt;
  auto ano = LerCampo(p[0], 4, 4), mes = LerCampo(p[1], 2, 2), dia = LerCampo(p[2], 2, 2);
  if (!dia || !mes || !ano) return std::nullopt;
  return Validar(*ano, *mes, *dia);
}

std::optional<TnData> TnData::LerMesAno(std::string_view texto) {
  texto = ApararEspacos(texto);
  const auto barra = texto.find('/');
  if (barra == std::string_view::npos) return std::nullopt;
  auto mes = LerCampo(texto.substr(0, barra), 1, 2), ano = LerCampo(texto.substr(barra + 1), 4, 4);
  if (!mes || !ano) return std::nullopt;
  return Validar(*ano, *mes, 1);
}

std::optional<TnData> TnData::Ler(std::string_view texto) {
  if (auto d = LerBR(texto)) return d;
  return LerISO(texto);
}

int TnData::Ano() const { return Civil(dias_).ano; }
int TnData::Mes() const { return Civil(dias_).mes; }
int TnData::Dia() const { return Civil(dias_).dia; }

int TnData::DiaDaSemana() const {
  // The zero date was a Saturday (7).
  const int resto = static_cast<int>((std::int64_t{dias_} + 6) % 7);
  return (resto < 0 ? resto + 7 : resto) + 1;
}

std::string_view TnData::NomeDiaDaSemana() const {
  static constexpr std::string_view kNomes[] = {"domingo",     "segunda-feira", "terça-feira", "quarta-feira",
                                                "quinta-feira", "sexta-feira",  "sábado"};
  return kNomes[DiaDaSemana() - 1];
}

TnData TnData::SomarMeses(int n) const {
  const auto c = Civil(dias_);
  const std::int64_t meses = std::int64_t{c.ano} * 12 + (c.mes - 1) + n;
  const int ano = static_cast<int>(meses >= 0 ? meses / 12 : (meses - 11) / 12);
  const int mes = static_cast<int>(meses - std::int64_t{ano} * 12) + 1;
  if (ano < 1 || ano > 9999) throw std::out_of_range("Data fora do intervalo de 01/01/0001 a 31/12/9999");
  return DeAnoMesDia(ano, mes, std::min(c.dia, DiasNoMes(ano, mes)));
}

TnData TnData::InicioDoMes() const { return SomarDias(1 - Dia()); }

TnData TnData::FimDoMes() const {
  const auto c = Civil(dias_);
  return SomarDias(DiasNoMes(c.ano, c.mes) - c.dia);
}

std::string TnData::ParaTextoBR() const {
  const auto c = Civil(dias_);
  return Formatar("%02d/%02d/%04d", c.dia, c.mes, c.ano);
}

std::string TnData::ParaTextoMesAno() const { return ParaTextoBR().substr(3); }

std::string TnData::ParaTextoISO() const {
  const auto c = Civil(dias_);
  return Formatar("%04d-%02d-%02d", c.ano, c.mes, c.dia);
}

TnDataHora::TnDataHora(TnData data, std::int32_t milissegundos) {
  if (milissegundos < 0 || milissegundos >= kMsDia)
    throw std::invalid_argument("Hora inválida: " + std::to_string(milissegundos) + " milissegundos");
  ms_ = std::int64_t{data.Dias()} * kMsDia + milissegundos;
}

TnDataHora TnDataHora::DeComponentes(int ano, int mes, int dia, int hora, int minuto, int segundo,
                                     int milissegundo) {
  if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59 || milissegundo < 0 ||
      milissegundo > 999)
    throw std::invalid_argument("Hora inválida: " + Formatar("%02d:%02d:%02d", hora, minuto, segundo));
  return TnDataHora(TnData::DeAnoMesDia(ano, mes, dia), ((hora * 60 + minuto) * 60 + segundo) * 1000 + milissegundo);
}

TnDataHora TnDataHora::Agora() {
  int ms = 0;
  const std::tm l = HoraLocalAgora(ms);
  return DeComponentes(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday, l.tm_hour, l.tm_min, std::min(l.tm_sec, 59), ms);
}

std::optional<TnDataHora> TnDataHora::Ler(std::string_view texto) {
  texto = ApararEspacos(texto);
  const auto separador = texto.find_first_of(" T");
  auto data = TnData::Ler(texto.substr(0, separador));
  if (!data) return std::nullopt;
  if (separador == std::string_view::npos) return TnDataHora(*data);
  auto ms = LerHora(ApararEspacos(texto.substr(separador + 1)));
  if (!ms) return std::nullopt;
  return TnDataHora(*data, *ms);
}

TnData TnDataHora::Data() const {
  const std::int64_t dias = ms_ >= 0 ? ms_ / kMsDia : (ms_ - (kMsDia - 1)) / kMsDia;
  return TnData::DeDias(static_cast<std::int32_t>(dias));
}

std::int32_t TnDataHora::MilissegundosDoDia() const {
  return static_cast<std::int32_t>(ms_ - std::int64_t{Data().Dias()} * kMsDia);
}

std::string TnDataHora::ParaTextoBR() const { return Data().ParaTextoBR() + " " + TextoHora(MilissegundosDoDia()); }

std::string TnDataHora::ParaTextoISO() const {
  std::string texto = Data().ParaTextoISO() + "T" + TextoHora(MilissegundosDoDia());
  if (const int ms = MilissegundosDoDia() % 1000; ms != 0) texto += Formatar(".%03d", ms, 0, 0);
  return texto;
}

}  // namespace fw
