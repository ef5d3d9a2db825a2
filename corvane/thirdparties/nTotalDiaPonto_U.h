#pragma once
// The totals of one day of the manual time clock: from the day's schedule
// periods (HORARIODETALHE of its schedule code, entry and exit in minutes)
// and the day's four entry/exit marks, the normal, overtime and absence
// minutes the row shows (CONTROLEPONTODET.HORANORMAL, HORAEXTRA, HORAFALTA),
// and their compact JSON text as the web host asks for it. No tolerance
// applies here: the tolerances are the period computation's.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// A day's schedule periods in the order read; an exit of 0 after a non-zero
// entry is midnight (1440), an exit before its entry is the next day's.
struct TnHorario {
  std::vector<int> Seq;
  std::vector<int> HoraEntrada;
  std::vector<int> HoraSaida;
  std::vector<int> TotalPeriodo;
  int TotalDia = 0;
  void AdicionarHorarioDetalhe(int seq, int horaEntrada, int horaSaida);
};

struct TnTotalDia {
  std::int32_t HoraNormal = 0;
  std::int32_t HoraExtra = 0;
  std::int32_t HoraFalta = 0;
};

// The distinct periods (SEQ, HORAENTRADA, HORASAIDA) of a schedule code in
// HORARIODETALHE, as the context's connection reads them.
TnHorario LerHorarioDetalhe(int codigoHorario);

// A mark pair; an empty mark reads as 0.
struct TnParMarcacao {
  std::optional<int> entrada;
  std::optional<int> saida;
};

// fim − inicio, fim read on the next day when earlier than inicio.
int PegarTempoEntreHoras(int inicio, int fim);

// The day's totals of the four pairs against its schedule periods; a pair
// is counted only when one of its marks is after 00:00 or the schedule has
// a period at its position. A pair beyond the schedule's periods that meets
// none of them is all overtime (the missing period counts 0 minutes).
TnTotalDia TotalizarDia(const TnHorario& horario, const std::array<TnParMarcacao, 4>& pares);

// {"HORANORMAL":470,"HORAEXTRA":30,"HORAFALTA":10}
std::string TotalDiaJson(const TnTotalDia& total);

}  // namespace corvane
