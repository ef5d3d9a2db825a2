/*
 * Checks the time-clock computation at three levels: single days fed by hand, helper functions on
 * schedule pairs, and whole periods read from the demo database. The day tests configure a
 * TControlePonto, define a day and compute it, then read the minutes back by category. The
 * database tests set a period, run it and read the amount posted to each event code. Times are
 * minutes from midnight, so 480 is 08:00, and a stretch is an entry and exit pair.
 */
#include "nControlePonto_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nControlePonto_U_test {
using fw::teste::Data;
namespace {

// The demo's timetable 1: 08:00-12:00 and 13:00-17:00.
const TnArrayDadosHorarios kComercial{{480, 720}, {780, 1020}};

// The zero defaults let a case name just the minutes it expects, so an empty initializer demands
// zero in all five fields.
struct TnMinutos {
  int normalDia = 0, normalNoite = 0, folga = 0, faltasDia = 0, faltasNoite = 0;
};

// Computes one day against kComercial. The caller must have configured `ponto` beforehand, and it
// still holds the day's result afterwards. Rest-day minutes come back as one total, with no day
// and night split.
TnMinutos Dia(TControlePonto& ponto, int tipoDia, int situacao, std::optional<TnMarcasDia> marcas) {
  payroll::TDadosPreCalc dia;
  dia.tipoDia = tipoDia;
  dia.codigoSituacao = situacao;
  dia.codigoHorario = 1;
  ponto.DefinirDia(dia, std::move(marcas), kComercial);
  ponto.CalcularDia();
  return {static_cast<int>(ponto.Normal().GetHorasDiurnas()), static_cast<int>(ponto.Normal().GetHorasNoturnas()),
          static_cast<int>(ponto.Folga().GetTotalHoras()), static_cast<int>(ponto.Faltas().GetHorasDiurnas()),
          static_cast<int>(ponto.Faltas().GetHorasNoturnas())};
}

TEST(ControlePonto, MinutosDoDiaContraOHorario) {
  struct Caso {
    const char* nome;
    int tipoDia, situacao;
    bool compensado;
    // Both nullopt and an empty TnMarcasDia describe a day without marks, and the cases use each
    // form.
    std::optional<TnMarcasDia> marcas;
    TnMinutos esperado;
  };
  // With tolerances 5 and 10, marks 477 and 1024 deviate by 3 and 4 minutes, 7 in all, and count
  // nothing. An arrival at 470 exceeds 5 and counts its full 10 minutes, not the excess. Marks
  // 484, 784 and 1024 deviate by 4 each: the sum of 12 passes 10, so all of them count, 4 as extra
  // and 8 as absence. Compensation nets 30 extra against 10 missing into 20. Work on day type 2
  // goes to rest-day minutes in situation 1, but to normal extras in situation 8.
  const Caso casos[] = {
      {"diferenças dentro das tolerâncias", 1, 1, false, TnMarcasDia{{{477, 720}, {780, 1024}}}, {}},
      {"chegada 10 minutos antes", 1, 1, false, TnMarcasDia{{{470, 720}, {780, 1020}}}, {.normalDia = 10}},
      {"a soma do dia passa de 10: o dia recomeça sem tolerância", 1, 1, false,
       TnMarcasDia{{{484, 720}, {784, 1024}}}, {.normalDia = 4, .faltasDia = 8}},
      {"folga trabalhada trabalhando", 2, 1, false, TnMarcasDia{{{480, 720}}}, {.folga = 240}},
      {"folga trabalhada em outra situação", 2, 8, false, TnMarcasDia{{{480, 720}}}, {.normalDia = 240}},
      {"dia útil sem marcações trabalhando", 1, 1, false, std::nullopt, {.faltasDia = 480}},
      {"dia útil sem marcações com atestado", 1, 20, false, TnMarcasDia{}, {.faltasDia = 480}},
      {"dia útil sem marcações afastado", 1, 8, false, std::nullopt, {}},
      {"só a manhã: a tarde é falta", 1, 1, false, TnMarcasDia{{{480, 720}}}, {.faltasDia = 240}},
      {"compensação: 30 extras e 10 faltas", 1, 1, true, TnMarcasDia{{{450, 720}, {780, 1010}}}, {.normalDia = 20}},
      {"sem compensação: 30 extras e 10 faltas", 1, 1, false, TnMarcasDia{{{450, 720}, {780, 1010}}},
       {.normalDia = 30, .faltasDia = 10}},
      {"saída após as 22:00 em folga", 2, 1, false, TnMarcasDia{{{1200, 1380}}}, {.folga = 180}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new object for each case keeps one day's minutes out of the next.
    TControlePonto ponto;
    ponto.DefinirConfiguracao(5, 10, c.compensado, {});
    const TnMinutos m = Dia(ponto, c.tipoDia, c.situacao, c.marcas);
    EXPECT_EQ(m.normalDia, c.esperado.normalDia);
    EXPECT_EQ(m.normalNoite, c.esperado.normalNoite);
    EXPECT_EQ(m.folga, c.esperado.folga);
    EXPECT_EQ(m.faltasDia, c.esperado.faltasDia);
    EXPECT_EQ(m.faltasNoite, c.esperado.faltasNoite);
  }
}

TEST(ControlePonto, FolgaTrabalhadaANoiteSeparaMinutosNoturnos) {
  TControlePonto ponto;
  ponto.DefinirConfiguracao(5, 10, false, {});
  // The returned total cannot show the split, so the test reads the object: 22:00 is 1320, which
  // leaves 120 minutes before it and 60 after.
  Dia(ponto, 2, 1, TnMarcasDia{{{1200, 1380}}});
  EXPECT_EQ(ponto.Folga().GetHorasDiurnas(), 120);
  EXPECT_EQ(ponto.Folga().GetHorasNoturnas(), 60);
}

TEST(ControlePonto, ParesDoDiaLidosNoDiaSeguinte) {
  // An exit smaller than its entry belongs to the next day and gains 1440 minutes: 120 becomes
  // 1560.
  EXPECT_EQ(ParesDoDia(TnMarcasDia{{{1320, 120}}}), (TnArrayDadosHorarios{{1320, 1560}}));
  // A pair whose entry equals its exit has no duration and is dropped.
  EXPECT_EQ(ParesDoDia(TnMarcasDia{{{480, 720}, {600, 600}}}), (TnArrayDadosHorarios{{480, 720}}));
  EXPECT_TRUE(ParesDoDia(TnMarcasDia{}).empty());
  EXPECT_TRUE(ParesDoDia(std::nullopt).empty());
  // The same wrap past midnight applies here: 1440 - 1320 + 120 = 240.
  EXPECT_EQ(TControlePonto::PegarTempoEntreHoras(1320, 120), 240);
  EXPECT_EQ(TControlePonto::PegarTempoEntreHoras(480, 720), 240);
}

TEST(ControlePonto, HorarioVirtualCortaOTrechoUnicoNoIntervalo) {
  const TnArrayDadosHorarios trecho{{480, 1020}};
  const TnArrayDadosHorarios pares{{480, 720}, {780, 1020}};
  THorarioVirtual virtual1(pares, trecho);
  virtual1.Executar();
  // The cut takes only the break's start from the pairs: the first piece ends at 720 and the
  // second begins one minute later, at 721, not at the 780 of the second pair.
  EXPECT_EQ(virtual1.FHorarioVirtual, (TnArrayDadosHorarios{{480, 720}, {721, 1020}}));
  const TnArrayDadosHorarios foraDoTrecho{{100, 200}, {480, 1020}};
  THorarioVirtual virtual2(foraDoTrecho, trecho);
  virtual2.Executar();
  // A pair wholly before the stretch leaves it uncut and adds a zero-length piece at the pair's
  // own start, after the stretch.
  EXPECT_EQ(virtual2.FHorarioVirtual, (TnArrayDadosHorarios{{480, 1020}, {100, 100}}));
  const TnArrayDadosHorarios vazio;
  THorarioVirtual virtual3(pares, vazio);
  virtual3.Executar();
  EXPECT_TRUE(virtual3.FHorarioVirtual.empty());
}

TEST(ControlePonto, LimiteLevaOExcedenteAoSegundoEvento) {
  struct Caso {
    const char* nome;
    double diurnas, noturnas;
    bool primeiraDiurna;
    int diurno1, diurno2, noturno1, noturno2;
  };
  // The limit of 120 applies to the kind that comes first: 200 daytime minutes split into 120 and
  // 80. Once that kind has passed the limit, the other goes entirely to its second event, as the
  // 50 night minutes do. When the first kind stays within it, as with 100 and 100, both remain in
  // their first events although the sum is above 120.
  const Caso casos[] = {
      {"200 de dia e 50 à noite", 200, 50, true, 120, 80, 0, 50},
      {"100 e 100 ficam nos primeiros", 100, 100, true, 100, 0, 100, 0},
      {"noturnas primeiro", 50, 200, false, 0, 50, 120, 80},
      {"nada a lançar", 0, 0, true, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TControlePonto ponto;
    // As the checks below show, 10 and 12 are the first day and night events, 11 and 13 the second
    // ones, and 120 is the limit.
    const TnLinhaRelacao linha{1, 10, 12, 11, 13, 120};
    ponto.DefinirConfiguracao(0, 0, false, {linha});
    // The last schedule row's exit in the day window makes the first overtime daytime.
    payroll::TDadosPreCalc dia;
    dia.codigoSituacao = 8;
    // The alternative schedule ends at 1380, which is 23:00 and so past 22:00, making night
    // overtime come first. The day has no marks, as only this order is wanted from it.
    ponto.DefinirDia(dia, std::nullopt, c.primeiraDiurna ? kComercial : TnArrayDadosHorarios{{1320, 1380}});
    ponto.CalcularDia();
    ASSERT_EQ(ponto.PrimeiraExtraDiurna(), c.primeiraDiurna);
    payroll::TDadosSituacao situacao;
    situacao.SetHorasDiurnas(c.diurnas);
    situacao.SetHorasNoturnas(c.noturnas);
    ponto.LancarSituacao(situacao, linha);
    const payroll::TnContainerConsulta& container = ponto.CalculoConsulta().Container();
    // A zero amount creates no entry in the container, yet PegarReferEvento still answers 0 for an
    // event that is absent.
    EXPECT_EQ(container.EncontrarEvento(10) != nullptr, c.diurno1 > 0);
    EXPECT_EQ(container.EncontrarEvento(12) != nullptr, c.noturno1 > 0);
    EXPECT_EQ(ponto.PegarReferEvento(10), c.diurno1);
    EXPECT_EQ(ponto.PegarReferEvento(11), c.diurno2);
    EXPECT_EQ(ponto.PegarReferEvento(12), c.noturno1);
    EXPECT_EQ(ponto.PegarReferEvento(13), c.noturno2);
  }
}

TEST(ControlePonto, CalcularSemPreparacaoRecusado) {
  TControlePonto ponto;
  try {
    ponto.Calcular();
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), kMsgPontoSemPreparacao);
  }
}

// The demo company's configuration and Ana's period of 03/2025.
class ControlePontoBanco : public fw::teste::TnTesteModulo {
 protected:
  TControlePonto Ponto(const char* de, const char* ate) {
    TControlePonto ponto;
    ponto.DefinirPeriodo(1, 1, Data(de), Data(ate));
    return ponto;
  }
};

TEST_P(ControlePontoBanco, PeriodoDaDemoSomaOAtrasoNoEventoDeFalta) {
  TControlePonto ponto = Ponto("01/03/2025", "31/03/2025");
  ponto.Executar();
  EXPECT_TRUE(ponto.Preparado());
  EXPECT_EQ(ponto.PegarReferEvento(61), 15);
  EXPECT_EQ(ponto.PegarReferEvento(10), 0);
  // The marks change: the computation runs again without asking the engine.
  Conexao().Executar(
      "UPDATE CONTROLEPONTODET SET ENTRADAUM = 450 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATA = :D",
      {{"D", Data("11/03/2025")}});
  // The second run picks up the changed mark and replaces the earlier result: event 61 stays at 15
  // instead of doubling, and the entry at 450, 30 minutes before 480, appears in event 10.
  ponto.ExecutarPreparado();
  EXPECT_EQ(ponto.PegarReferEvento(61), 15);
  EXPECT_EQ(ponto.PegarReferEvento(10), 30);
}

TEST_P(ControlePontoBanco, DiasDaConsultaPelaEmpresaFeriadosEAfastamentos) {
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", Data("05/03/2025")},
                         {"SEQ", 9},        {"CODIGOSIT", 20},      {"DATATERMINO", Data("06/03/2025")},
                         {"PERDEVALETRANSP", "0"}, {"PERDEDSR", "0"}, {"PERDEFERIAS", "0"},
                         {"EXAMERETORNO", "0"},    {"ORIGEMDADO", 2}});
  payroll::TCalculoConsulta consulta;
  consulta.Pedido() = payroll::PedidoConsulta(1, 1, Data("01/04/2025"), Data("30/04/2025"));
  consulta.Executar();
  const payroll::TnContainerConsulta& c = consulta.Container();
  // April's 30 days plus two days after the final date. GetDados counts from 1, so in this query
  // the index equals the day of the month up to 30.
  EXPECT_EQ(c.Dias().size(), 32u);
  EXPECT_EQ(c.GetDados(1).data, Data("01/04/2025"));
  EXPECT_EQ(c.GetDados(1).tipoDia, 1);
  EXPECT_EQ(c.GetDados(1).codigoHorario, 1);
  EXPECT_EQ(c.GetDados(5).tipoDia, 2);  // Saturday
  EXPECT_EQ(c.GetDados(6).tipoDia, 5);  // Sunday
  EXPECT_EQ(c.GetDados(6).codigoHorario, 0);
  EXPECT_EQ(c.GetDados(18).tipoDia, 3);  // Good Friday, 18/04/2025
  EXPECT_EQ(c.GetDados(21).tipoDia, 3);  // 21/04
  EXPECT_TRUE(c.EhFeriado(Data("21/04/2025")));
  EXPECT_EQ(c.GetDados(32).data, Data("02/05/2025"));
  // Only the start moves, so index 1 is now 01/03 and the indexes below are days of March. The
  // seeded leave covers both its first and its last day, 5 and 6.
  consulta.Pedido().dataInicial = Data("01/03/2025");
  consulta.Executar();
  EXPECT_EQ(consulta.Container().GetDados(4).codigoSituacao, payroll::kSituacaoTrabalhando);
  EXPECT_EQ(consulta.Container().GetDados(5).codigoSituacao, payroll::kSituacaoAtestado);
  EXPECT_EQ(consulta.Container().GetDados(6).codigoSituacao, payroll::kSituacaoAtestado);
  EXPECT_EQ(consulta.Container().GetDados(7).codigoSituacao, payroll::kSituacaoTrabalhando);
}

TEST_P(ControlePontoBanco, SemRelacaoDaEmpresaPedeAConfiguracao) {
  Conexao().Executar("DELETE FROM PONTORELAC WHERE CODIGOEMPRESA = 1");
  TControlePonto ponto = Ponto("01/03/2025", "31/03/2025");
  try {
    ponto.Executar();
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), kMsgPontoSemRelacao);
  }
  // A run that fails for want of configuration must not leave the object marked as prepared.
  EXPECT_FALSE(ponto.Preparado());
}

// TEST_P cases run only for an instantiated suite, so the fixture has to be listed here.
TAVIREL_NOS_DOIS_MOTORES(ControlePontoBanco);

}  // namespace
}  // namespace nControlePonto_U_test
}  // namespace corvane
