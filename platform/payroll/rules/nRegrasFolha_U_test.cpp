#include "nRegrasFolha_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {
namespace nRegrasFolha_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const EnRegraFolha& e) {
    return e.what();
  }
  return "(sem erro)";
}

// ---- rules without the database ----

TEST(RegrasFolha, DiasDireitoPelosAvos) {
  struct Caso {
    int diasDireito, base;
    const char *avos, *esperado;
  };
  const Caso casos[] = {
      {30, 30, "12", "30.00"},  // 12 x 30 x 2.5 / 30
      {24, 30, "12", "24.00"},  // 6 to 14 absences: 24 days
      {30, 30, "6", "15.00"},   // 6 x 30 x 2.5 / 30
      {30, 30, "7", "17.50"},
      {24, 30, "13", "24.00"},  // 26 capped by the row's days
      {0, 30, "12", "0.00"},    // absences took the right away
      {30, 0, "12", "0.00"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PegarDiasDireitoFerias(c.diasDireito, c.base, D(c.avos), D("2.5")), D(c.esperado)) << c.avos;
}

TEST(RegrasFolha, AvosDeFerias) {
  struct Caso {
    const char* nota;
    TnData inicio, fim;
    int contrPerAquis;
    bool proporcional;
    int servicoMilitar;
    bool fracao;
    int esperado;
  };
  const Caso casos[] = {
      {"periodo inteiro", Dia(1, 2, 2024), Dia(31, 1, 2025), 1, false, 0, true, 12},
      // six months to 31/07, then 01/08 to 14/08: 14 days, under the 15 of a twelfth
      {"fracao de 14 dias", Dia(1, 2, 2024), Dia(14, 8, 2024), 1, false, 0, true, 6},
      {"fracao de 15 dias", Dia(1, 2, 2024), Dia(15, 8, 2024), 1, false, 0, true, 7},
      {"fracao sem contar", Dia(1, 2, 2024), Dia(15, 8, 2024), 1, false, 0, false, 6},
      // 20 days of military service end the count on 11/01/2025: 11 months and 11 days
      {"servico militar", Dia(1, 2, 2024), Dia(31, 1, 2025), 1, false, 20, true, 11},
      // from the start: 20/01-19/02 and 20 days to 10/03; by calendar: only February is whole
      {"meses do periodo", Dia(20, 1, 2024), Dia(10, 3, 2024), 1, false, 0, true, 2},
      {"meses civis", Dia(20, 1, 2024), Dia(10, 3, 2024), 2, false, 0, true, 1},
      {"meses civis com fracao", Dia(10, 1, 2024), Dia(9, 1, 2025), 2, false, 0, true, 12},
      // proportional by day: the days of service (29 + 31 + 30 + 31 + 30 + 31 + 14)
      {"dias", Dia(1, 2, 2024), Dia(14, 8, 2024), 1, true, 0, true, 196},
      {"dias de um ano bissexto", Dia(1, 2, 2024), Dia(31, 1, 2025), 1, true, 0, true, 365},
      {"fim antes do inicio", Dia(1, 2, 2024), Dia(31, 1, 2024), 1, false, 0, true, 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CalcularAvosFerias(c.inicio, c.fim, c.contrPerAquis, 15, 1, 10, c.proporcional, 0, c.servicoMilitar,
                                 c.fracao, 0),
              c.esperado)
        << c.nota;
}

TEST(RegrasFolha, DatasDoPeriodoEDasFerias) {
  EXPECT_EQ(GetDataFinalAtual(Dia(1, 2, 2024), Dia(31, 1, 2025), Dia(15, 7, 2024)), Dia(14, 7, 2024));
  EXPECT_EQ(GetDataFinalAtual(Dia(1, 2, 2024), Dia(31, 1, 2025), Dia(1, 3, 2025)), Dia(31, 1, 2025));
  EXPECT_EQ(GetDataFinalAtual(Dia(1, 2, 2024), Dia(31, 1, 2025), {}), Dia(31, 1, 2025));
  EXPECT_EQ(GetDataFinalAtual(Dia(1, 2, 2024), {}, Dia(15, 7, 2024)), Dia(14, 7, 2024));

  struct Caso {
    int concessao;
    const char *dias, *abono;
    TnData inicial, final;
  };
  const Caso janelas[] = {
      {kAbonoNoInicio, "20", "10", Dia(11, 7, 2024), Dia(30, 7, 2024)},  // the sold days come first
      {kAbonoNoFim, "20", "10", Dia(1, 7, 2024), Dia(20, 7, 2024)},
      {kSemAbono, "30", "0", Dia(1, 7, 2024), Dia(30, 7, 2024)},
      {kAbonoNoFim, "22.5", "0", Dia(1, 7, 2024), Dia(23, 7, 2024)},     // a half day takes the day
      {kAbonoNoInicio, "19.5", "10.5", Dia(12, 7, 2024), Dia(31, 7, 2024)},
  };
  for (const auto& j : janelas) {
    TnJanelaFerias r = CalcularDataIniFinalFerias(j.concessao, Dia(1, 7, 2024), D(j.dias), D(j.abono));
    EXPECT_EQ(r.inicial, j.inicial) << j.dias;
    EXPECT_EQ(r.final, j.final) << j.dias;
  }
  EXPECT_EQ(PegarConcessaodoAbono(10), kAbonoNoFim);
  EXPECT_EQ(PegarConcessaodoAbono(0), kSemAbono);
}

TEST(RegrasFolha, DatasADesconsiderarDentroDasFerias) {
  // 20 days from 01/07/2024 with 10 sold at the start: enjoyed 11/07 to 31/07 (lengthened by one holiday).
  const std::vector<TnData> datas = {Dia(5, 7, 2024), Dia(15, 7, 2024), {}, Dia(31, 7, 2024), Dia(1, 8, 2024)};
  const TnData inicio = Dia(1, 7, 2024), fim = Dia(31, 7, 2024);
  EXPECT_EQ(PegarDatasDesconsiderarValido(kAbonoNoInicio, datas, inicio, fim, 20, 10),
            (std::vector<TnData>{Dia(15, 7, 2024), Dia(31, 7, 2024)}));
  EXPECT_EQ(DataDesconsiderarEhValido(kAbonoNoInicio, datas, inicio, fim, 20, 10), "05/07/2024, 01/08/2024");
  // Sold at the end: from the start itself; without a final date, the 20 days.
  EXPECT_EQ(DataDesconsiderarEhValido(kAbonoNoFim, datas, inicio, {}, 20, 10), "31/07/2024, 01/08/2024");
  EXPECT_EQ(DataDesconsiderarEhValido(kAbonoNoFim, {Dia(15, 7, 2024)}, inicio, fim, 20, 10), "");
  const std::vector<TnData> repetidas = {Dia(15, 7, 2024), Dia(15, 7, 2024), {}, Dia(20, 7, 2024)};
  EXPECT_EQ(PegarDiasDesconsiderar(repetidas), 2);
  EXPECT_EQ(PegarDiasDesconsiderar(repetidas, Dia(16, 7, 2024)), 1);
}

TEST(RegrasFolha, QuantidadeDeDiasDeFerias) {
  struct Caso {
    const char *direito, *pagos, *saldo, *abonoPago, *abono;
    int dias;
    const char* erro;
  };
  const Caso casos[] = {
      {"30", "0", "30", "0", "0", 30, "(sem erro)"},
      {"30", "0", "30", "0", "10", 20, "(sem erro)"},
      {"30", "0", "30", "0", "0", 14, "(sem erro)"},   // 16 left for the other parts
      {"30", "14", "16", "0", "0", 5, "(sem erro)"},   // a part of 14 was taken before
      {"12", "0", "12", "0", "0", 12, "(sem erro)"},   // a short right taken whole
      {"30", "0", "30", "0", "0", 31,
       "Os dias de férias e de abono (31) ultrapassam o saldo do período aquisitivo (30)."},
      {"30", "0", "30", "0", "11", 19,
       "O abono pecuniário não pode ultrapassar um terço dos dias de direito (10,00)."},
      {"30", "0", "30", "5", "6", 10,  // with the days sold before
       "O abono pecuniário não pode ultrapassar um terço dos dias de direito (10,00)."},
      {"30", "0", "30", "0", "0", 4, "Nenhum período de férias pode ser inferior a 5 dias corridos."},
      {"30", "10", "20", "0", "0", 10, "Um dos períodos de férias deve ter no mínimo 14 dias corridos."},
  };
  for (const auto& c : casos) {
    TnRuvUtilValidaDiasFerias v{D(c.direito), D(c.pagos), D(c.saldo), D(c.abonoPago), D(c.abono), c.dias};
    EXPECT_EQ(Erro([&] { v.ValidarQtdeDiasFerias(); }), c.erro) << c.dias << "/" << c.abono;
  }
}

TEST(RegrasFolha, DataFinalAntesDaInicialRecusada) {
  EXPECT_EQ(Erro([] { ValidarDataIniEDataFinal(Dia(10, 1, 2025), Dia(9, 1, 2025)); }),
            "A data final (09/01/2025) não pode ser menor que a data inicial (10/01/2025).");
  EXPECT_EQ(Erro([] { ValidarDataIniEDataFinal(Dia(10, 1, 2025), Dia(10, 1, 2025)); }), "(sem erro)");
  EXPECT_EQ(Erro([] { ValidarDataIniEDataFinal(Dia(10, 1, 2025), {}); }), "(sem erro)");
}

TEST(RegrasFolha, VencimentoDoIRRFNoDiaUtilAnterior) {
  const std::set<std::int32_t> semFeriados, feriado{Dia(18, 7, 2025).Dias()};
  // Paid in 06/2025: the ten-day span after 10/07 ends on Sunday 20/07 -> Friday 18/07.
  EXPECT_EQ(CalcularDataVctoIRRF2006(kVencimentoDecendio, Dia(10, 7, 2025), semFeriados), Dia(18, 7, 2025));
  EXPECT_EQ(CalcularDataVctoIRRF2006(kVencimentoDecendio, Dia(10, 7, 2025), feriado), Dia(17, 7, 2025));
  // The fixed dates of 12/2006: Sunday 10/12 -> Friday 08/12; Wednesday 20/12 stays.
  EXPECT_EQ(CalcularDataVctoIRRF2006(kVencimentoNaData, Dia(10, 12, 2006), semFeriados), Dia(8, 12, 2006));
  EXPECT_EQ(CalcularDataVctoIRRF2006(kVencimentoNaData, Dia(20, 12, 2006), semFeriados), Dia(20, 12, 2006));
}

// The 7th of the next month up to 02/2024, the 20th from 03/2024 (FGTS
// Digital); a day without banking business moves back.
TEST(RegrasFolha, VencimentoDoFGTSPorCompetencia) {
  const std::set<std::int32_t> semFeriados, feriado{Dia(7, 9, 2023).Dias()}, paixao{Dia(18, 4, 2025).Dias()};
  struct Caso {
    TnData competencia;
    const std::set<std::int32_t>& feriados;
    TnData vencimento;
  };
  const Caso casos[] = {
      {Dia(1, 1, 2024), semFeriados, Dia(7, 2, 2024)},
      {Dia(15, 1, 2024), semFeriados, Dia(7, 2, 2024)},   // any day of the competence
      {Dia(1, 2, 2024), semFeriados, Dia(7, 3, 2024)},    // the last competence on the 7th
      {Dia(1, 3, 2024), semFeriados, Dia(19, 4, 2024)},   // Saturday 20/04 -> Friday 19/04
      {Dia(1, 5, 2024), semFeriados, Dia(20, 6, 2024)},
      {Dia(1, 6, 2024), semFeriados, Dia(19, 7, 2024)},   // Saturday 20/07
      {Dia(1, 3, 2025), semFeriados, Dia(18, 4, 2025)},   // Sunday 20/04 -> Friday 18/04
      {Dia(1, 3, 2025), paixao, Dia(17, 4, 2025)},        // ... a holiday -> Thursday 17/04
      {Dia(1, 8, 2023), feriado, Dia(6, 9, 2023)},        // Thursday 07/09 a holiday -> Wednesday
      {Dia(1, 12, 2024), semFeriados, Dia(20, 1, 2025)},  // across the year
      {TnData(), semFeriados, TnData()},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CalcularDataVencimentoFGTS(c.competencia, c.feriados), c.vencimento) << c.competencia.ParaTextoBR();
}

TEST(RegrasFolha, DiasEmDobroAposOPeriodoConcessivo) {
  struct Caso {
    const char* nota;
    TnData inicio, fim, abono;
    int dias, diasAbono;
    std::set<std::int32_t> desconsiderar;
    int dobroFerias, dobroAbono;
  };
  // Acquired from 01/02/2023 to 31/01/2024: granted without double up to 31/01/2025.
  const Caso casos[] = {
      {"atravessa o limite, abono depois", Dia(20, 1, 2025), Dia(8, 2, 2025), {}, 20, 10, {}, 8, 10},
      {"um dia desconsiderado", Dia(20, 1, 2025), Dia(8, 2, 2025), {}, 20, 10, {Dia(3, 2, 2025).Dias()}, 7, 10},
      {"abono antes do limite", Dia(20, 1, 2025), Dia(8, 2, 2025), Dia(10, 1, 2025), 20, 10, {}, 8, 0},
      {"dentro do prazo", Dia(2, 1, 2025), Dia(21, 1, 2025), {}, 20, 10, {}, 0, 0},
      {"todo depois do limite", Dia(3, 3, 2025), Dia(1, 4, 2025), {}, 30, 0, {}, 30, 0},
  };
  for (const auto& c : casos) {
    TnCalculoDobroFerias dobro;
    dobro.inicioPeriodoAquisitivo = Dia(1, 2, 2023);
    dobro.inicioFerias = c.inicio;
    dobro.fimFerias = c.fim;
    dobro.dataAbono = c.abono;
    dobro.diasFerias = c.dias;
    dobro.diasAbono = c.diasAbono;
    dobro.datasDesconsiderar = c.desconsiderar;
    dobro.CalcularDiasDobroFeriasAbono();
    EXPECT_EQ(dobro.DataLimiteConcessao(), Dia(31, 1, 2025));
    EXPECT_EQ(dobro.DiasDobroFerias(), c.dobroFerias) << c.nota;
    EXPECT_EQ(dobro.DiasDobroAbono(), c.dobroAbono) << c.nota;
  }
}

// ---- rules that read the database ----

// Company 1. Contract 10: type 1 (entitlement table 1, absence rows),
// admitted 01/02/2024, on scale 1 from that day. 11: type 2, no vacations,
// no scale. 12: dismissed. 13: type 3 (table 2, no absence rows).
class RegrasFolhaBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCCONTRATO", "TIPOCONTRATO", "DIREITOFERIAS", "DIRFERIASDET", "AFASTAMENTO", "SITUACAO",
                  "FUNCESCALA", "ESCALADETALHE", "HORARIO", "ESTAB", "FERIADO", "TABELAIRRF", "EVENTOEMP",
                  "FUNCAVISOPREVIO", "FUNCAVISOPREVIOCANC", "DEBITOFOLHA", "FUNCLOCAL"});
    TipoContrato(1, 1);
    TipoContrato(2, 0);
    TipoContrato(3, 2);
    Contrato(10, 1, {});
    Contrato(11, 2, {});
    Contrato(12, 1, Dia(31, 5, 2025));
    Contrato(13, 3, {});
    Linha("DIREITOFERIAS", {{"CODIGODIRFERIAS", 1}, {"AVODIASFERIAS", D("2.5")}, {"MAXDIASDIREITO", 30}});
    Linha("DIREITOFERIAS", {{"CODIGODIRFERIAS", 2}, {"AVODIASFERIAS", D("2.5")}, {"MAXDIASDIREITO", 30}});
    for (auto [faltas, dias] : {std::pair{5, 30}, {14, 24}, {23, 18}, {32, 12}})
      Linha("DIRFERIASDET", {{"CODIGODIRFERIAS", 1}, {"DIASFALTAS", faltas}, {"DIASDIREITO", dias}});
  }
  void Linha(const char* tabela, const std::map<std::string, TnValor>& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
  void TipoContrato(int codigo, int direito) {
    Linha("TIPOCONTRATO", {{"CODIGOTIPOCONTR", codigo},
                           {"CODIGODIRFERIAS", direito == 0 ? TnValor() : TnValor(direito)}});
  }
  void Contrato(int codigo, int tipo, TnData demissao) {
    Linha("FUNCCONTRATO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", codigo},
                           {"CODIGOTIPOCONTR", tipo},
                           {"DATAADM", Dia(1, 2, 2024)},
                           {"DATADEM", demissao.EhZero() ? TnValor() : TnValor(demissao)}});
  }
};

TEST_P(RegrasFolhaBanco, DiasAfastamentoPorEfeitoNasFerias) {
  struct Sit {
    int codigo;
    const char* tipo;
    int perde;
  };
  for (auto s : {Sit{3, "03", 1}, {5, "05", 3}, {6, "06", 4}, {9, "09", 2}, {99, "99", 4}, {2, "02", 4}})
    Linha("SITUACAO", {{"CODIGOSIT", s.codigo}, {"TIPOSIT", s.tipo}, {"PERDEFERIAS", s.perde}});
  auto afast = [&](TnData inicio, int sit, TnValor termino, TnValor previsto = {}, const char* enviar = "1",
                   const char* perde = "1") {
    Linha("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAAFAST", inicio}, {"SEQ", 1},
                          {"CODIGOSIT", sit}, {"DATATERMINO", termino}, {"DATAPREVTERMINO", previsto},
                          {"ENVIARDATATERMINOESOCIAL", enviar}, {"PERDEFERIAS", perde}});
  };
  afast(Dia(20, 1, 2024), 3, Dia(10, 2, 2024));   // 01/02 to 10/02 inside: 10
  afast(Dia(1, 3, 2024), 5, Dia(15, 3, 2024));    // 15
  afast(Dia(1, 4, 2024), 6, Dia(29, 7, 2024));    // 120
  afast(Dia(1, 9, 2024), 9, {}, Dia(5, 9, 2024), "2");  // the expected end: 5
  afast(Dia(10, 10, 2024), 99, Dia(11, 10, 2024));       // 2 absences that count
  afast(Dia(15, 10, 2024), 99, Dia(15, 10, 2024), {}, "1", "0");  // an absence that does not
  afast(Dia(1, 11, 2024), 2, Dia(10, 11, 2024));   // vacation: none of the five
  afast(Dia(20, 1, 2025), 3, {});                  // open: to the end given, 12

  struct Caso {
    TnData inicio, fim, demissao;
    std::array<int, 5> esperado;
  };
  const Caso casos[] = {
      {Dia(1, 2, 2024), Dia(31, 1, 2025), {}, {22, 15, 120, 5, 2}},
      {Dia(1, 2, 2024), Dia(31, 1, 2025), Dia(25, 1, 2025), {16, 15, 120, 5, 2}},
      {Dia(1, 3, 2024), Dia(10, 3, 2024), {}, {0, 10, 0, 0, 0}},
      {Dia(1, 2, 2025), Dia(1, 1, 2025), {}, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DiasAfastamento(1, 10, c.inicio, c.fim, false, c.demissao).ComoLista(), c.esperado)
        << c.inicio.ParaTextoBR() << " " << c.fim.ParaTextoBR();
}

TEST_P(RegrasFolhaBanco, DireitoDeFeriasPelasFaltas) {
  struct Caso {
    int contrato, faltas;
    const char* diasPorAvo;
    int base, dias;
  };
  const Caso casos[] = {
      {10, 0, "2.5", 30, 30}, {10, 5, "2.5", 30, 30},  {10, 6, "2.5", 30, 24},
      {10, 32, "2.5", 30, 12}, {10, 33, "2.5", 30, 0},  // more than 32 absences: no right
      {11, 0, "0", 0, 0},                               // a type that grants no vacations
      {13, 40, "2.5", 30, 30},                          // a table without absence rows
  };
  for (const auto& c : casos) {
    TnDireitoFerias d = DiasDirFerias(1, c.contrato, c.faltas, Dia(1, 2, 2024));
    EXPECT_EQ(d.diasPorAvo, D(c.diasPorAvo)) << c.contrato << "/" << c.faltas;
    EXPECT_EQ(d.base, c.base) << c.contrato << "/" << c.faltas;
    EXPECT_EQ(d.diasDireito, c.dias) << c.contrato << "/" << c.faltas;
  }
  EXPECT_EQ(Erro([] { DiasDirFerias(1, 99, 0, Dia(1, 2, 2024)); }), "Contrato 99 da empresa 1 não cadastrado");
  EXPECT_EQ(PegarDataAdmFunc(1, 10), Dia(1, 2, 2024));
  EXPECT_TRUE(PegarDataAdmFunc(1, 99).EhZero());
}

TEST_P(RegrasFolhaBanco, DiaDeTrabalhoPelaEscala) {
  Linha("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", Dia(1, 2, 2024)},
                       {"CODIGOESCALA", 1}});
  for (auto [horario, tipo] : {std::pair{1, 1}, {2, 2}})
    Linha("HORARIO", {{"CODIGOHORARIO", horario}, {"TIPOHORARIO", tipo}});
  // Saturday 05/07/2025 is worked; Monday 07/07 is a day off.
  Linha("ESCALADETALHE", {{"CODIGOESCALA", 1}, {"DATA", Dia(5, 7, 2025)}, {"CODIGOHORARIO", 1}});
  Linha("ESCALADETALHE", {{"CODIGOESCALA", 1}, {"DATA", Dia(7, 7, 2025)}, {"CODIGOHORARIO", 2}});
  Linha("ESCALADETALHE", {{"CODIGOESCALA", 1}, {"DATA", Dia(8, 7, 2025)}, {"CODIGOHORARIO", 1}});
  struct Caso {
    int contrato;
    TnData data;
    int direcao;
    TnData esperado;
  };
  const Caso casos[] = {
      {10, Dia(5, 7, 2025), -1, Dia(5, 7, 2025)},   // a worked Saturday is itself
      {10, Dia(6, 7, 2025), 1, Dia(8, 7, 2025)},    // Sunday, then the day off
      {10, Dia(6, 7, 2025), -1, Dia(5, 7, 2025)},
      {10, Dia(13, 7, 2025), -1, Dia(11, 7, 2025)},  // days the scale does not list: the calendar
      {11, Dia(6, 7, 2025), 1, Dia(7, 7, 2025)},     // no scale: Monday to Friday
      {10, Dia(1, 1, 2024), 1, Dia(1, 1, 2024)},     // before the scale began: a Monday
  };
  for (const auto& c : casos)
    EXPECT_EQ(PegarProximaDataPelaEscala(1, c.contrato, c.data, c.direcao), c.esperado)
        << c.contrato << " " << c.data.ParaTextoBR();
  EXPECT_EQ(PegarProximaDataPelaEscala(1, 10, Dia(6, 7, 2025), 1, 0, true), Dia(6, 7, 2025));
  // The vacation ends on Saturday 05/07: back on Tuesday 08/07.
  EXPECT_EQ(PegarDataRetornoFerias(1, 10, Dia(16, 6, 2025), Dia(5, 7, 2025), {}, {}), Dia(8, 7, 2025));
}

// Monday to Friday (no scale): the return is the working day after the last
// day enjoyed; sold days at the end are not enjoyed.
TEST_P(RegrasFolhaBanco, RetornoDeFeriasComAbonoNoInicioENoFim) {
  struct Caso {
    const char* nota;
    TnData inicio, fim, dataAbono;
    const char* diasAbono;
    TnData retorno;
  };
  const Caso casos[] = {
      // 30 days from Tuesday 01/07/2025 end on 30/07: back on Thursday 31/07.
      {"sem abono", Dia(1, 7, 2025), Dia(30, 7, 2025), {}, "0", Dia(31, 7, 2025)},
      // 20 days and 10 sold from Monday 04/08: the end 02/09 counts the sold days.
      // At the end: enjoyed to Saturday 23/08, back on Monday 25/08.
      {"abono no fim", Dia(4, 8, 2025), Dia(2, 9, 2025), Dia(24, 8, 2025), "10", Dia(25, 8, 2025)},
      // At the start: sold 04/08 to 13/08, enjoyed to 02/09, back on Wednesday 03/09.
      {"abono no inicio", Dia(4, 8, 2025), Dia(2, 9, 2025), Dia(4, 8, 2025), "10", Dia(3, 9, 2025)},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PegarDataRetornoFerias(1, 11, c.inicio, c.fim, c.dataAbono, D(c.diasAbono)), c.retorno) << c.nota;
}

TEST_P(RegrasFolhaBanco, VencimentoDoIRRFComFeriadosDaFilial) {
  Linha("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"NOMEESTAB", "Matriz"}, {"CODIGOTABFERIADO", 1}});
  Linha("FERIADO", {{"CODIGOTABFERIADO", 1}, {"DATAFERIADO", Dia(18, 7, 2025)}});
  Linha("FERIADO", {{"CODIGOTABFERIADO", 2}, {"DATAFERIADO", Dia(17, 7, 2025)}});  // another table
  EXPECT_EQ(CalcularDataVctoIRRF2006(1, 1, kVencimentoDecendio, Dia(10, 7, 2025), Dia(5, 6, 2025)),
            Dia(17, 7, 2025));
  EXPECT_EQ(CalcularDataVctoIRRF2006(1, 0, kVencimentoDecendio, Dia(10, 7, 2025), Dia(5, 6, 2025)),
            Dia(17, 7, 2025));
}

TEST_P(RegrasFolhaBanco, CampoDaTabelaIRRFEmVigor) {
  Linha("TABELAIRRF", {{"DATAINICIAL", Dia(1, 2, 2024)}, {"DEDUCAOSIMPLIFICADA", D("564.80")}});
  Linha("TABELAIRRF", {{"DATAINICIAL", Dia(1, 5, 2025)}, {"DEDUCAOSIMPLIFICADA", D("607.20")}});
  EXPECT_EQ(PegarCampoTabelaIRRF("DEDUCAOSIMPLIFICADA", Dia(5, 6, 2025)).ComoDecimal(), D("607.20"));
  EXPECT_EQ(PegarCampoTabelaIRRF("deducaosimplificada", Dia(30, 4, 2025)).ComoDecimal(), D("564.80"));
  EXPECT_TRUE(PegarCampoTabelaIRRF("DEDUCAOSIMPLIFICADA", Dia(1, 1, 2024)).EhNulo());
  EXPECT_EQ(Erro([] { PegarCampoTabelaIRRF("NAOEXISTE", Dia(5, 6, 2025)); }),
            "Campo NAOEXISTE não existe na Tabela IRRF");
  EXPECT_EQ(Erro([] { PegarCampoTabelaIRRF("DATAINICIAL FROM TABELAIRRF --", Dia(5, 6, 2025)); }),
            "Campo DATAINICIAL FROM TABELAIRRF -- não existe na Tabela IRRF");
}

TEST_P(RegrasFolhaBanco, EventoInativoEAvisoPrevioAberto) {
  Linha("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 100}, {"STATUS", 2}});
  Linha("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 101}, {"STATUS", 1}});
  Linha("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 102}, {"STATUS", 2}, {"IDETABRUBREXTERIOR", "E"}});
  const std::pair<int, bool> eventos[] = {{100, true}, {101, false}, {102, false}, {103, false}};
  for (auto [evento, inativo] : eventos) EXPECT_EQ(EhEventoInativo(1, evento), inativo) << evento;
  EXPECT_FALSE(EhEventoInativo(2, 100));

  for (int contrato : {10, 11, 12})
    Linha("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"SEQ", 1},
                              {"DATAAVPREVIO", Dia(2, 5, 2025)}});
  Linha("FUNCAVISOPREVIOCANC", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 11}, {"SEQ", 1},
                                {"DATAAVPREVIO", Dia(2, 5, 2025)}, {"DATACANC", Dia(10, 5, 2025)}});
  // 10 open; 11 cancelled; 12 dismissed; 13 none.
  const std::pair<int, bool> avisos[] = {{10, true}, {11, false}, {12, false}, {13, false}};
  for (auto [contrato, aberto] : avisos) EXPECT_EQ(TemAvisoPrevioFuncionarioAberto(1, contrato), aberto) << contrato;
}

TEST_P(RegrasFolhaBanco, LimparDebitoFolhaSoOsAbertosDoFiltro) {
  struct Debito {
    int chave, empresa, contrato;
    TnData ferias;
    TnValor situacao, protocolo;
  };
  const TnValor nulo;
  for (const auto& d : {Debito{1, 1, 10, Dia(1, 7, 2025), 1, nulo}, {2, 1, 10, Dia(1, 7, 2025), 2, nulo},
                        {3, 1, 10, Dia(1, 7, 2025), nulo, 5}, {4, 1, 10, Dia(1, 8, 2025), 1, nulo},
                        {5, 1, 11, Dia(1, 7, 2025), 1, nulo}, {6, 2, 10, Dia(1, 7, 2025), 1, nulo}})
    Linha("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", d.chave}, {"CODIGOEMPRESA", d.empresa},
                          {"CODIGOFUNCCONTR", d.contrato}, {"DATAINICIALFERIAS", d.ferias}, {"SEQRECIBOFERIAS", 1},
                          {"SITUACAODEBITO", d.situacao}, {"CODIGOPROTOCOLO", d.protocolo}});
  TnFiltroDebitoFolha filtro;
  filtro.empresa = 1;
  filtro.contrato = 10;
  filtro.dataInicialFerias = Dia(1, 7, 2025);
  filtro.seqReciboFerias = 1;
  TnLimpezaDebito r = LimparDebitoFolha(filtro);
  EXPECT_EQ(r.removidos, 1);
  EXPECT_EQ(r.baixados, 2);
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA ORDER BY 1"), "2;3;4;5;6;");

  // Inside the caller's transaction it is undone with it.
  TnFiltroDebitoFolha doOutro;
  doOutro.empresa = 1;
  doOutro.contrato = 11;
  Conexao().StartTransaction(1);
  LimparDebitoFolha(doOutro);
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA ORDER BY 1"), "2;3;4;5;6;");
  EXPECT_EQ(Erro([] { LimparDebitoFolha({}); }), "Empresa não informada para a limpeza dos débitos da folha");

  EXPECT_TRUE(TemProtocoloOuReciboBaixado(1, 10, Dia(1, 7, 2025)));
  EXPECT_FALSE(TemProtocoloOuReciboBaixado(1, 10, Dia(1, 8, 2025)));
  EXPECT_FALSE(TemProtocoloOuReciboBaixado(1, 11, Dia(1, 7, 2025)));
}

TEST_P(RegrasFolhaBanco, InicioDasFeriasAntesDeRepousoOuFeriado) {
  Linha("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", Dia(1, 2, 2024)},
                       {"CODIGOESCALA", 1}});
  Linha("HORARIO", {{"CODIGOHORARIO", 5}, {"TIPOHORARIO", 5}});
  Linha("ESCALADETALHE", {{"CODIGOESCALA", 1}, {"DATA", Dia(9, 7, 2025)}, {"CODIGOHORARIO", 5}});  // a Wednesday rest
  Linha("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATATRANSF", Dia(1, 2, 2024)},
                      {"CODIGOESTAB", 1}});
  Linha("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"NOMEESTAB", "Matriz"}, {"CODIGOTABFERIADO", 1}});
  Linha("FERIADO", {{"CODIGOTABFERIADO", 1}, {"DATAFERIADO", Dia(15, 8, 2025)}});
  struct Caso {
    int contrato;
    TnData inicio;
    bool valida;
  };
  const Caso casos[] = {
      {10, Dia(7, 7, 2025), false},   // the scale's rest on 09/07
      {10, Dia(10, 7, 2025), true},   // Friday and Saturday follow
      {10, Dia(11, 7, 2025), false},  // Sunday 13/07
      {10, Dia(13, 8, 2025), false},  // the establishment's holiday on 15/08
      {10, Dia(4, 8, 2025), true},
      {11, Dia(13, 8, 2025), true},   // another establishment's holiday is none of his
      {11, Dia(11, 7, 2025), false},
  };
  for (const auto& c : casos) {
    TnRuvUtilValidarDataInicialFerias v;
    v.empresa = 1;
    v.contrato = c.contrato;
    v.inicioFerias = c.inicio;
    EXPECT_EQ(v.ValidarDataInicialFerias(), c.valida) << c.contrato << " " << c.inicio.ParaTextoBR();
    EXPECT_EQ(v.Mensagem().empty(), c.valida);
  }
  TnRuvUtilValidarDataInicialFerias v;
  v.empresa = 1;
  v.contrato = 10;
  v.inicioFerias = Dia(7, 7, 2025);
  v.ValidarDataInicialFerias();
  EXPECT_EQ(v.Mensagem(),
            "As férias não podem começar em 07/07/2025: é um dos dois dias que antecedem o feriado ou repouso "
            "semanal de 09/07/2025.");
}

TEST_P(RegrasFolhaBanco, InicioDoMesDaRescisao) {
  // Another test of this program declares a PERIODOCALCULO of two columns:
  // the columns read are created here. A payroll month from the 21st to the 20th.
  Conexao().Executar(
      "CREATE TABLE PERIODOCALCULO (CODIGOEMPRESA SMALLINT NOT NULL, CODIGOPERCALCULO SMALLINT NOT NULL, "
      "CODIGOTIPOCALC SMALLINT NOT NULL, DATAINICIALFOLHA DATE NOT NULL, DATAFINALFOLHA DATE NOT NULL, "
      "PRIMARY KEY (CODIGOEMPRESA, CODIGOPERCALCULO))");
  for (auto [codigo, tipo, de, ate] : {std::tuple{1, 1, Dia(21, 4, 2025), Dia(20, 5, 2025)},
                                       {2, 8, Dia(1, 5, 2025), Dia(31, 5, 2025)}})
    Conexao().Executar("INSERT INTO PERIODOCALCULO VALUES (1, :P, :T, :A, :B)",
                       {{"P", codigo}, {"T", tipo}, {"A", de}, {"B", ate}});
  struct Caso {
    TnData rescisao, admissao, inicio;
    bool admitido;
  };
  const Caso casos[] = {
      {Dia(10, 5, 2025), Dia(1, 2, 2024), Dia(21, 4, 2025), false},
      {Dia(25, 5, 2025), Dia(1, 2, 2024), Dia(1, 5, 2025), false},  // no monthly period: the calendar month
      {Dia(10, 5, 2025), Dia(5, 5, 2025), Dia(5, 5, 2025), true},
  };
  for (const auto& c : casos) {
    TnInicioRescisao r = CalcularDataInicialRescisao(1, 10, c.rescisao, c.admissao);
    EXPECT_EQ(r.inicio, c.inicio) << c.rescisao.ParaTextoBR();
    EXPECT_EQ(r.admitidoNoPeriodo, c.admitido) << c.rescisao.ParaTextoBR();
  }
}

TAVIREL_NOS_DOIS_MOTORES(RegrasFolhaBanco);

}  // namespace
}  // namespace nRegrasFolha_U_test
}  // namespace payroll
