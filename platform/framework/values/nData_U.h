#pragma once
// Dates and date-times on the host's calendar. A date is a count of days from
// the zero date 30/12/1899 (so 0 means "no date", as the system uses it); a
// date-time adds milliseconds of the day. The calendar is the proleptic
// Gregorian one (1900 is not a leap year; 01/01/1900 is day 2); valid dates
// run from 01/01/0001 to 31/12/9999.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

class TnData {
 public:
  constexpr TnData() = default;
  static TnData DeDias(std::int32_t dias) { TnData d; d.dias_ = dias; return d; }
  // Throws std::invalid_argument for an impossible day.
  static TnData DeAnoMesDia(int ano, int mes, int dia);
  static std::optional<TnData> Validar(int ano, int mes, int dia);
  static TnData Hoje();

  // "dd/mm/yyyy" (also d/m/yyyy; the year always has four digits); nullopt
  // when not a valid date (31/04, 29/02 of a common year).
  static std::optional<TnData> LerBR(std::string_view texto);
  // "yyyy-mm-dd"
  static std::optional<TnData> LerISO(std::string_view texto);
  // Either form.
  static std::optional<TnData> Ler(std::string_view texto);
  // A competence, "mm/yyyy" (also m/yyyy): the month's first day; nullopt
  // when not a month.
  static std::optional<TnData> LerMesAno(std::string_view texto);

  std::int32_t Dias() const { return dias_; }
  bool EhZero() const { return dias_ == 0; }
  int Ano() const;
  int Mes() const;
  int Dia() const;
  int DiaDaSemana() const;  // 1 Sunday .. 7 Saturday (the host calendar's day of the week)
  // The day of the week in words: "domingo" .. "sábado" (the display format "dddd").
  std::string_view NomeDiaDaSemana() const;

  TnData SomarDias(int n) const { return DeDias(dias_ + n); }
  // Month arithmetic clamps the day to the month's end (31/01 + 1 = 28/02);
  // std::out_of_range past the year 9999.
  TnData SomarMeses(int n) const;
  TnData SomarAnos(int n) const { return SomarMeses(12 * n); }
  TnData InicioDoMes() const;
  TnData FimDoMes() const;

  std::string ParaTextoBR() const;   // "dd/mm/yyyy"
  std::string ParaTextoISO() const;  // "yyyy-mm-dd"
  std::string ParaTextoMesAno() const;  // "mm/yyyy"

  auto operator<=>(const TnData&) const = default;

 private:
  std::int32_t dias_ = 0;
};

class TnDataHora {
 public:
  constexpr TnDataHora() = default;
  // Throws std::invalid_argument unless 0 <= milissegundos < kMsDia.
  TnDataHora(TnData data, std::int32_t milissegundos = 0);
  static TnDataHora DeComponentes(int ano, int mes, int dia, int hora, int minuto,
                                  int segundo = 0, int milissegundo = 0);
  static TnDataHora Agora();  // local time
  // "dd/mm/yyyy hh:mm[:ss]" or "yyyy-mm-dd[ T]hh:mm[:ss[.mmm]]"; a date alone
  // is midnight. Fraction digits past the millisecond are dropped; time zone
  // suffixes ("Z", "-03:00") are refused: every date-time here is local.
  static std::optional<TnDataHora> Ler(std::string_view texto);

  TnData Data() const;
  std::int32_t MilissegundosDoDia() const;
  int Hora() const { return MilissegundosDoDia() / 3600000; }
  int Minuto() const { return MilissegundosDoDia() / 60000 % 60; }
  int Segundo() const { return MilissegundosDoDia() / 1000 % 60; }
  std::int64_t Milissegundos() const { return ms_; }  // since the zero date
  static TnDataHora DeMilissegundos(std::int64_t ms) { TnDataHora d; d.ms_ = ms; return d; }

  std::string ParaTextoBR() const;   // "dd/mm/yyyy hh:mm:ss"
  std::string ParaTextoISO() const;  // "yyyy-mm-ddThh:mm:ss", ".mmm" added when not zero

  auto operator<=>(const TnDataHora&) const = default;

  static constexpr std::int64_t kMsDia = 86400000;

 private:
  std::int64_t ms_ = 0;
};

}  // namespace fw
