/*
 * Measures a day's four entry/exit pairs against the schedule's periods, all in minutes, and
 * derives normal, overtime and absence time. The schedule is built first through
 * AdicionarHorarioDetalhe, which also accumulates TotalDia. TotalizarDia then hands each relevant
 * pair to SomarPar, which adds to one shared total, and normal time is what absence leaves of
 * TotalDia.
 */
#include "nTotalDiaPonto_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

namespace {
constexpr int kMinutosDia = 1440;

// Searches from the last period down, so the latest one that meets the pair wins: 700 to 800
// against 480-720 and 780-1020 gives index 1. Touching ends count as meeting; -1 means none.
int PeriodoSobreposto(const TnHorario& h, int entrada, int saida) {
  for (int k = static_cast<int>(h.HoraEntrada.size()) - 1; k >= 0; --k)
    if (entrada <= h.HoraSaida[k] && saida >= h.HoraEntrada[k]) return k;
  return -1;
}

void SomarPar(const TnHorario& h, std::size_t posicao, int entrada, int saida, TnTotalDia& total) {
  // An exit of 0 after an entry is midnight: 1320 to 0 becomes 1320 to 1440, 120 minutes.
  if (saida == 0 && entrada > 0) saida = kMinutosDia;
  if (entrada == saida && entrada != 0) return;
  const int k = PeriodoSobreposto(h, entrada, saida);
  if (k >= 0) {
    const int he = h.HoraEntrada[k], hs = h.HoraSaida[k];
    // Each end is compared by itself: 490-720 against 480-720 adds 10 of absence, 780-1050 against
    // 780-1020 adds 30 of overtime.
    if (entrada > he) total.HoraFalta += PegarTempoEntreHoras(he, entrada);
    if (saida < hs) total.HoraFalta += PegarTempoEntreHoras(saida, hs);
    if (entrada < he) total.HoraExtra += PegarTempoEntreHoras(entrada, he);
    if (saida > hs) total.HoraExtra += PegarTempoEntreHoras(hs, saida);
    return;
  }
  const int duracao = posicao < h.TotalPeriodo.size() ? h.TotalPeriodo[posicao] : 0;
  // An empty pair charges the whole period at its own position as absence.
  if (entrada == 0 && saida == 0) {
    total.HoraFalta += duracao;
  } else if (entrada != 0 && saida != 0) {
    const int tempo = PegarTempoEntreHoras(entrada, saida);
    if (total.HoraExtra + tempo > duracao) total.HoraExtra += tempo - duracao;
  }
}
}  // namespace

void TnHorario::AdicionarHorarioDetalhe(int seq, int horaEntrada, int horaSaida) {
  Seq.push_back(seq);
  HoraEntrada.push_back(horaEntrada);
  HoraSaida.push_back(horaSaida == 0 && horaEntrada > 0 ? kMinutosDia : horaSaida);
  // Uses the exit as given, not the stored 1440: 1320 to 0 is -1320 + 1440 = 120.
  const int duracao = horaSaida - horaEntrada + (horaSaida < horaEntrada ? kMinutosDia : 0);
  TotalPeriodo.push_back(duracao);
  TotalDia += duracao;
}

TnHorario LerHorarioDetalhe(int codigoHorario) {
  TnHorario horario;
  auto ds = fw::ExecutarSQL(
      "SELECT DISTINCT SEQ, HORAENTRADA, HORASAIDA FROM HORARIODETALHE WHERE CODIGOHORARIO = :CODIGOHORARIO "
      "ORDER BY SEQ",
      {{"CODIGOHORARIO", codigoHorario}});
  for (ds->First(); !ds->Eof(); ds->Next())
    horario.AdicionarHorarioDetalhe(ds->FieldByName("SEQ").ComoInteger(), ds->FieldByName("HORAENTRADA").ComoInteger(),
                                    ds->FieldByName("HORASAIDA").ComoInteger());
  return horario;
}

int PegarTempoEntreHoras(int inicio, int fim) { return (fim < inicio ? fim + kMinutosDia : fim) - inicio; }

TnTotalDia TotalizarDia(const TnHorario& horario, const std::array<TnParMarcacao, 4>& pares) {
  TnTotalDia total;
  for (std::size_t i = 0; i < pares.size(); ++i) {
    const int entrada = pares[i].entrada.value_or(0), saida = pares[i].saida.value_or(0);
    // Empty pairs within the schedule must still go through, or their periods would not count as
    // absence.
    if (entrada <= 0 && saida <= 0 && i >= horario.HoraEntrada.size()) continue;
    SomarPar(horario, i, entrada, saida, total);
  }
  // Several pairs can be measured against the same period, so absence may exceed TotalDia; normal
  // time stops at 0 and absence at the day's length.
  total.HoraNormal = std::max(0, horario.TotalDia - total.HoraFalta);
  total.HoraFalta = std::min(total.HoraFalta, horario.TotalDia);
  return total;
}

std::string TotalDiaJson(const TnTotalDia& total) {
  return "{\"HORANORMAL\":" + std::to_string(total.HoraNormal) + ",\"HORAEXTRA\":" + std::to_string(total.HoraExtra) +
         ",\"HORAFALTA\":" + std::to_string(total.HoraFalta) + "}";
}

}  // namespace corvane
