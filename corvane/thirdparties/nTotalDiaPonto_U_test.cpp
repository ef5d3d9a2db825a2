/*
 * Checks the day's totals through their JSON text, the handling of periods that end at or after
 * midnight, and the reading of schedules from the database. The first two groups build schedules
 * in memory, while the last relies on the rows of schedule codes 1 and 2.
 */
#include "nTotalDiaPonto_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nTotalDiaPonto_U_test {
namespace {

// Two periods of 240 minutes, so TotalDia is 480.
TnHorario Comercial() {
  TnHorario h;
  h.AdicionarHorarioDetalhe(1, 480, 720);
  h.AdicionarHorarioDetalhe(2, 780, 1020);
  return h;
}

TEST(TotalDiaPonto, TotaisDaLinhaContraOHorario) {
  struct Caso {
    const char* nome;
    bool comercial;
    std::array<TnParMarcacao, 4> pares;
    const char* json;
  };
  // In the cases with the schedule, normal and absence add up to 480: one complete pair leaves the
  // second period's 240 as absence. Without a schedule, worked time is all overtime, as in 1440 -
  // 1320 = 120.
  const Caso casos[] = {
      {"atraso e saída tarde", true, {{{490, 720}, {780, 1050}}}, R"({"HORANORMAL":470,"HORAEXTRA":30,"HORAFALTA":10})"},
      {"sem marcações", true, {}, R"({"HORANORMAL":0,"HORAEXTRA":0,"HORAFALTA":480})"},
      {"no horário", true, {{{480, 720}, {780, 1020}}}, R"({"HORANORMAL":480,"HORAEXTRA":0,"HORAFALTA":0})"},
      {"só o primeiro par", true, {{{480, 720}}}, R"({"HORANORMAL":240,"HORAEXTRA":0,"HORAFALTA":240})"},
      {"entrada 22:00 e saída 0 até 24:00", false, {{{1320, 0}}}, R"({"HORANORMAL":0,"HORAEXTRA":120,"HORAFALTA":0})"},
      {"marcas iguais nada somam", false, {{{600, 600}}}, R"({"HORANORMAL":0,"HORAEXTRA":0,"HORAFALTA":0})"},
      {"horário vazio sem marcações", false, {}, R"({"HORANORMAL":0,"HORAEXTRA":0,"HORAFALTA":0})"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TotalDiaJson(TotalizarDia(c.comercial ? Comercial() : TnHorario{}, c.pares)), c.json);
  }
}

TEST(TotalDiaPonto, PeriodoQueAtravessaAMeiaNoite) {
  TnHorario h;
  h.AdicionarHorarioDetalhe(1, 1320, 0);
  h.AdicionarHorarioDetalhe(2, 1320, 360);
  // Only the exit of 0 is stored as 1440. The second period keeps 360, and its length comes from
  // 360 - 1320 + 1440 = 480.
  EXPECT_EQ(h.HoraSaida[0], 1440);
  EXPECT_EQ(h.TotalPeriodo, (std::vector<int>{120, 480}));
  EXPECT_EQ(h.TotalDia, 600);
  // The end falls on the next day: 120 + 1440 - 1320 = 240.
  EXPECT_EQ(PegarTempoEntreHoras(1320, 120), 240);
  EXPECT_EQ(PegarTempoEntreHoras(480, 720), 240);
}

// The demo's timetables: 1 by day in two periods, 2 by night across midnight.
class TotalDiaPontoBanco : public fw::teste::TnTesteModulo {};

TEST_P(TotalDiaPontoBanco, PeriodosDoHorarioLidosDoBanco) {
  const TnHorario comercial = LerHorarioDetalhe(1);
  EXPECT_EQ(comercial.HoraEntrada, (std::vector<int>{480, 780}));
  EXPECT_EQ(comercial.HoraSaida, (std::vector<int>{720, 1020}));
  EXPECT_EQ(comercial.TotalDia, 480);
  EXPECT_EQ(LerHorarioDetalhe(2).TotalDia, 480);
  // A code without rows gives an empty schedule, not an error.
  EXPECT_EQ(LerHorarioDetalhe(12345).TotalDia, 0);
  EXPECT_EQ(TotalDiaJson(TotalizarDia(comercial, {{{490, 720}, {780, 1050}}})),
            R"({"HORANORMAL":470,"HORAEXTRA":30,"HORAFALTA":10})");
}

TAVIREL_NOS_DOIS_MOTORES(TotalDiaPontoBanco);

}  // namespace
}  // namespace nTotalDiaPonto_U_test
}  // namespace corvane
