/*
 * Checks the termination figures against dates and amounts worked out by hand. The first three
 * tests cover pure date logic and need no database. The others use the DadosRescisaoBanco fixture,
 * whose SetUp creates the tables and one worker's basic rows; each test then inserts what it needs
 * through Linha and calls the functions, which find the connection through the context. Most tests
 * loop over a table of cases and attach a note or date, so a failure names its case.
 */
#include "nDadosRescisao_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/payroll/engine/nCargaPeriodo_U.h"

namespace payroll {
namespace nDadosRescisao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Takes day, month, year, as the dates are written in the comments, and turns them round for
// DeAnoMesDia.
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }
TnDecimal D(const char* t) { return TnDecimal::DeTexto(t); }

// Pairs the same dates with different payment rules and rest answers, so each branch of
// DiasTrabalhadosRescisao shows in the result: 31 January gives 30 by the month, 31 by the
// calendar and 32 with the rest.
TEST(DadosRescisao, DiasTrabalhadosNoMes) {
  struct Caso {
    const char* nota;
    TnData inicio, rescisao, admissao;
    int pgtoDemMens;
    bool descanso;
    int esperado;
  };
  // An admission well before the cases' months, so the February exception for a worker admitted in
  // the month does not apply.
  const TnData antes = Dia(1, 3, 2020);
  const Caso casos[] = {
      {"31 de janeiro pelo mes", Dia(1, 1, 2025), Dia(31, 1, 2025), antes, 1, false, 30},
      {"31 de janeiro pelo calendario", Dia(1, 1, 2025), Dia(31, 1, 2025), antes, 2, false, 31},
      {"31 de janeiro pelo calendario com descanso", Dia(1, 1, 2025), Dia(31, 1, 2025), antes, 2, true, 32},
      {"28 de fevereiro admitido antes", Dia(1, 2, 2025), Dia(28, 2, 2025), antes, 1, true, 30},
      {"28 de fevereiro admitido no mes", Dia(10, 2, 2025), Dia(28, 2, 2025), Dia(10, 2, 2025), 1, false, 19},
      {"28 de fevereiro admitido no mes com descanso", Dia(10, 2, 2025), Dia(28, 2, 2025), Dia(10, 2, 2025), 1,
       true, 20},
      {"28 de fevereiro pelo calendario", Dia(1, 2, 2025), Dia(28, 2, 2025), antes, 2, false, 28},
      {"meio do mes", Dia(1, 3, 2025), Dia(12, 3, 2025), antes, 1, false, 12},
      {"meio do mes com descanso", Dia(1, 3, 2025), Dia(14, 3, 2025), antes, 1, true, 15},
      {"periodo de 16 a 15", Dia(16, 2, 2025), Dia(10, 4, 2025), antes, 1, false, 26},  // moved on to 16/03
      {"30 de abril", Dia(1, 4, 2025), Dia(30, 4, 2025), antes, 1, true, 30},
  };
  for (const auto& c : casos) {
    const bool descanso = c.descanso;
    // The rest answer is fixed by the case, which keeps this test independent of TDiasTrab and its
    // schedule.
    EXPECT_EQ(DiasTrabalhadosRescisao(c.inicio, c.rescisao, c.admissao, c.pgtoDemMens, [=] { return descanso; }),
              c.esperado)
        << c.nota;
  }
}

// Covers the walk over the days after a termination. On Saturday 15/03 the next day is already the
// rest; on Friday 14/03 the answer depends on whether Saturday is compensated; on Wednesday 12/03
// the next day is a working Thursday, so no rest is added.
TEST(DadosRescisao, DescansoSemanalAposARescisao) {
  // Week of 10/03/2025 (Monday): Saturday 15 off or compensated, Sunday 16 rest.
  auto escala = [](TDiasTrab& d, TnData de, int tipoSabado) {
    // Seven days from the termination date itself. The walk starts one day later, so the first
    // entry is not consulted, and the remaining six are enough to settle these cases.
    for (int i = 0; i < 7; ++i) {
      TnData dia = de.SomarDias(i);
      // DiaDaSemana counts Sunday as 1 and Saturday as 7. Sunday is the rest, Saturday takes the
      // kind under test, and the other days are normal.
      int tipo = dia.DiaDaSemana() == 1 ? kTipoHorarioDSR : dia.DiaDaSemana() == 7 ? tipoSabado : kTipoHorarioNormal;
      d.AddDiaEscala({dia, tipo, true});
    }
  };
  struct Caso {
    const char* nota;
    TnData rescisao;
    bool cumpriu, sabadoCompensado;
    int tipoSabado;
    bool esperado;
  };
  const Caso casos[] = {
      {"sabado trabalhado, domingo descanso", Dia(15, 3, 2025), true, false, kTipoHorarioNormal, true},
      {"sem cumprir a semana", Dia(15, 3, 2025), false, false, kTipoHorarioNormal, false},
      {"sexta com sabado compensado", Dia(14, 3, 2025), true, true, kTipoHorarioCompensado, true},
      {"sexta sem compensar o sabado", Dia(14, 3, 2025), true, false, kTipoHorarioCompensado, false},
      {"quarta-feira", Dia(12, 3, 2025), true, true, kTipoHorarioCompensado, false},
  };
  for (const auto& c : casos) {
    TDiasTrab d(c.rescisao, c.cumpriu, c.sabadoCompensado, false);
    ASSERT_TRUE(d.UsaDiasEscala());
    escala(d, c.rescisao, c.tipoSabado);
    EXPECT_EQ(d.AdicionarDiaTrab(), c.esperado) << c.nota;
  }
  // The flags keep the day total in step with the rest day.
  TDiasTrab d(Dia(14, 3, 2025), true, true, false);
  escala(d, Dia(14, 3, 2025), kTipoHorarioCompensado);
  // 15 already includes the rest day that the schedule grants at this point; MudarFlag relies on
  // that when it adjusts the total.
  d.SetDiasTrabTotal(15);
  d.SetSabadoCompensadoSemanaAfast(false);
  EXPECT_EQ(d.DiasTrabTotal(), 14);
  d.SetSabadoCompensadoSemanaAfast(true);
  EXPECT_EQ(d.DiasTrabTotal(), 15);
  d.SetCumpriuJornadaIntegral(false);
  EXPECT_EQ(d.DiasTrabTotal(), 14);
  // Setting the same value again must not take a second day off, so the total stays at 14.
  d.SetCumpriuJornadaIntegral(false);
  EXPECT_EQ(d.DiasTrabTotal(), 14);
  // Without a termination date there is no following week, so schedule days are not wanted.
  EXPECT_FALSE(TDiasTrab(TnData(), true, true, false).UsaDiasEscala());
}

// Each pair is a termination and its expected payment date. 28/02/2025 plus ten days is Monday
// 10/03 and stays; 06/03/2025 reaches Sunday 16/03 and goes back to Friday 14/03.
TEST(DadosRescisao, DataDePagamento) {
  std::set<std::int32_t> feriados;
  // Holidays are held as day numbers, the form CalcularDataPagamentoRescisao looks up.
  for (TnData f : {Dia(15, 11, 2025), Dia(1, 1, 2026), Dia(25, 12, 2025), Dia(21, 4, 2025)}) feriados.insert(f.Dias());
  const std::pair<TnData, TnData> casos[] = {
      {Dia(28, 2, 2025), Dia(10, 3, 2025)},   {Dia(4, 11, 2025), Dia(14, 11, 2025)},
      {Dia(5, 11, 2025), Dia(14, 11, 2025)},  // Saturday and holiday
      {Dia(22, 12, 2025), Dia(31, 12, 2025)},  // 01/01/2026 holiday
      {Dia(6, 3, 2025), Dia(14, 3, 2025)},    // Sunday 16/03
      {Dia(15, 7, 2026), Dia(25, 7, 2026)},   // Saturday kept
      {Dia(11, 4, 2025), Dia(18, 4, 2025)},   // Monday 21/04 holiday, back over the weekend
  };
  for (auto [rescisao, pagamento] : casos)
    EXPECT_EQ(CalcularDataPagamentoRescisao(rescisao, feriados), pagamento) << rescisao.ParaTextoBR();
  EXPECT_TRUE(CalcularDataPagamentoRescisao(TnData(), feriados).EhZero());
}

// Company 1, contract 10 admitted 01/06/2021 at establishment 1 (holiday
// table 5), FGTS option from admission.
class DadosRescisaoBanco : public fw::teste::TnTesteBanco {
 protected:
  // Creates the tables the functions read, then the one worker most tests share. RESCISAO is
  // created and left without rows, so CriarCalculo finds no termination instead of failing on a
  // missing table.
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip raised in the base SetUp does not stop this override by itself, so it must return
    // before using the database.
    if (IsSkipped()) return;
    CriarTabelas({"FUNCLOCAL", "ESTAB", "FERIADO", "FGTSFUNCSALDO", "FGTSFUNCCOMPET", "IMPOSTOCALCULO", "CALCULOIRRF",
                  "PERIODOCALCULO", "DEBITOFGTSFUNC", "CREDITOFGTS", "DEPENDENTE", "FUNCCONTRINTERMITENTE",
                  "CONVOCACAOINTERMITENTE", "CAUSADEMISSAO", "ESOCIALMOTIVODESLIG", "RESCISAO"});
    Linha("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOTABFERIADO", 5}});
    Linha("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATATRANSF", Dia(1, 6, 2021)},
                        {"CODIGOESTAB", 1}});
    Linha("FERIADO", {{"CODIGOTABFERIADO", kTabelaFeriadosNacionais}, {"DATAFERIADO", Dia(15, 11, 2025)}});
    Linha("FERIADO", {{"CODIGOTABFERIADO", kTabelaFeriadosNacionais}, {"DATAFERIADO", Dia(1, 1, 2026)}});
    // Held in table 5 alone, this holiday tells the worker's own table apart from the national
    // one.
    Linha("FERIADO", {{"CODIGOTABFERIADO", 5}, {"DATAFERIADO", Dia(10, 3, 2025)}});
  }
  void Linha(const char* tabela, const std::map<std::string, TnValor>& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
};

TEST_P(DadosRescisaoBanco, DataDePagamentoComOsFeriadosDoFuncionario) {
  EXPECT_EQ(PegarTabelaFeriado(1, 10, Dia(28, 2, 2025)), 5);
  // Contract 11 has no FUNCLOCAL row, so no table is found and the answer is 0.
  EXPECT_EQ(PegarTabelaFeriado(1, 11, Dia(28, 2, 2025)), 0);
  // The same termination date gives two answers. For contract 10 the tenth day, Monday 10/03/2025,
  // is a holiday of table 5, so payment goes back over the weekend to Friday 07/03; contract 11
  // keeps 10/03.
  const std::pair<std::pair<int, TnData>, TnData> casos[] = {
      {{10, Dia(28, 2, 2025)}, Dia(7, 3, 2025)},  // 10/03 is a holiday of the worker's table
      {{11, Dia(28, 2, 2025)}, Dia(10, 3, 2025)},
      {{10, Dia(5, 11, 2025)}, Dia(14, 11, 2025)},
      {{10, Dia(22, 12, 2025)}, Dia(31, 12, 2025)},
      {{10, Dia(15, 7, 2026)}, Dia(25, 7, 2026)},
  };
  for (const auto& [pedido, pagamento] : casos) {
    TDadosRescisao dados;
    dados.Configurar(1, pedido.first, 2, 0, 1, pedido.second, false);
    EXPECT_EQ(dados.CalcularDataPgtoResc(), pagamento) << pedido.second.ParaTextoBR();
    // Configured, it may be calculated; without its row nothing is prepared.
    EXPECT_TRUE(dados.PodeCalcular());
    // No RESCISAO row exists, so both calls answer false. The null passed to CalcularRescisao also
    // shows that the notices are optional.
    EXPECT_FALSE(dados.CriarCalculo());
    EXPECT_FALSE(dados.CalcularRescisao(nullptr));
  }
}

TEST_P(DadosRescisaoBanco, SaldoDoFGTSSemDeduzirSaques) {
  // The withdrawal of 500.00 inserted below must leave the results unchanged.
  CriarTabelas({"FGTSFUNCSAQUE"});
  Linha("FGTSFUNCSALDO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATASALDO", Dia(30, 11, 2024)},
                          {"VALORFGTS", D("12720.00")}, {"VALORJAM", D("200.00")}});
  Linha("FGTSFUNCCOMPET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"COMPET", Dia(1, 12, 2024)},
                           {"VALORNORMDEVIDO", D("360.00")}, {"VALOR13DEVIDO", D("360.00")}, {"ORIGEMDADO", 2}});
  Linha("FGTSFUNCCOMPET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"COMPET", Dia(1, 11, 2024)},
                           {"VALORNORMDEVIDO", D("999.00")}, {"ORIGEMDADO", 2}});  // inside the initial balance
  Linha("FGTSFUNCSAQUE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATASAQUE", Dia(10, 12, 2024)},
                          {"VALOR", D("500.00")}});
  // January calculated, not registered; December calculated and registered; February is the termination's.
  int periodo = 0;
  // Calculated FGTS for three months, each testing a different rule: January fills a gap in the
  // registry, the 111.00 of December must give way to the registered 720.00, and February, the
  // month of the termination, is left out.
  for (auto [compet, valor] : {std::pair{Dia(1, 1, 2025), "360.00"}, {Dia(1, 12, 2024), "111.00"},
                               {Dia(1, 2, 2025), "360.00"}}) {
    Linha("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", ++periodo}, {"COMPET", compet}});
    Linha("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 10},
                             {"SEQ", periodo}, {"VALORFGTSNORM", D(valor)}});
  }
  // Opening balance 12720.00 + 200.00 = 12920.00, plus 720.00 registered for December and 360.00
  // calculated for January, makes 14000.00.
  EXPECT_EQ(CalcularSaldoFGTSFunc(1, 10, Dia(1, 6, 2021), Dia(1, 6, 2021), Dia(28, 2, 2025)), D("14000.00"));
  // The months before a December termination end in November, which the opening balance already
  // covers, so 12920.00 stands alone.
  EXPECT_EQ(CalcularSaldoFGTSFunc(1, 10, Dia(1, 6, 2021), Dia(1, 6, 2021), Dia(15, 12, 2024)), D("12920.00"));
  EXPECT_EQ(CalcularSaldoFGTSFunc(1, 11, Dia(1, 6, 2021), Dia(1, 6, 2021), Dia(28, 2, 2025)), D("0.00"));
}

TEST_P(DadosRescisaoBanco, DebitosECreditosDoFGTS) {
  // The zero date stands for a debt without credit: no CREDITOFGTS row is written and the debt has
  // to read as unpaid.
  auto debito = [&](int chave, int tipo, TnData lcto, TnData credito) {
    Linha("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATALCTOCTR", lcto},
                             {"TIPOFGTS", tipo}, {"SEQ", chave}, {"CHAVEDEBITOFGTS", chave}});
    if (!credito.EhZero())
      Linha("CREDITOFGTS", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFGTS", chave}, {"SEQ", 1}, {"DATACREDITO", credito}});
  };
  debito(1, 1, Dia(31, 1, 2025), Dia(20, 2, 2025));
  debito(2, 5, Dia(31, 12, 2024), TnData());
  debito(3, 2, Dia(31, 12, 2024), Dia(7, 1, 2025));
  struct Caso {
    const char* tipos;
    TnData compet;
    bool existe, semQuitar;
    TnData pagamento;
  };
  // December holds a paid debt of type 2 and an unpaid one of type 5, so the list of types changes
  // the answer: "1;2" is fully paid, "5" is open, and "1;2;5" is open but still gives the credit
  // date 07/01/2025. An empty list finds nothing.
  const Caso casos[] = {
      {"1;2", Dia(1, 1, 2025), true, false, Dia(20, 2, 2025)},
      {"1;2", Dia(1, 12, 2024), true, false, Dia(7, 1, 2025)},
      {"5", Dia(1, 12, 2024), true, true, TnData()},
      {"1;2;5", Dia(1, 12, 2024), true, true, Dia(7, 1, 2025)},
      {"1;2", Dia(1, 11, 2024), false, false, TnData()},
      {"", Dia(1, 1, 2025), false, false, TnData()},
  };
  for (const auto& c : casos) {
    const std::string nota = std::string(c.tipos) + " " + c.compet.ParaTextoBR();
    EXPECT_EQ(ExisteDebitoFGTS(1, 10, c.tipos, c.compet), c.existe) << nota;
    EXPECT_EQ(ExisteDebitoFGTSSemQuitar(1, 10, c.tipos, c.compet), c.semQuitar) << nota;
    EXPECT_EQ(PegarDataPagtoCredFGTS(1, 10, c.tipos, c.compet), c.pagamento) << nota;
  }
}

TEST_P(DadosRescisaoBanco, MaesEntreOsDependentes) {
  auto dependente = [&](int contrato, int codigo, const char* parentesco, int sexo) {
    Linha("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGODEPEND", codigo},
                         {"PARENTESCO", parentesco}, {"SEXO", sexo}});
  };
  // Contract 10 differs in one column at a time, sex and then kinship, so both conditions of the
  // count are tested. Contract 11 has two matching rows, which must not leak into the count of
  // contract 10.
  dependente(10, 1, "03", 2);
  dependente(10, 2, "03", 1);  // the father
  dependente(10, 3, "01", 2);
  dependente(11, 1, "03", 2);
  dependente(11, 2, "03", 2);
  EXPECT_EQ(PegarNumMaesCadastradas(1, 10), 1);
  EXPECT_EQ(PegarNumMaesCadastradas(1, 11), 2);
  EXPECT_EQ(PegarNumMaesCadastradas(1, 12), 0);
}

TEST_P(DadosRescisaoBanco, DiasDeConvocacaoNoMes) {
  auto convocacao = [&](int codigo, TnData de, TnData ate, int situacao) {
    Linha("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOCONVOCACAO", codigo}, {"DATAINICIAL", de},
                                     {"DATAFINAL", ate}});
    Linha("FUNCCONTRINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"CODIGOCONVOCACAO", codigo},
                                    {"SITUACAO", situacao}});
  };
  // The first two convocations overlap on 3 to 5 February, and the first begins in January, so
  // both the cut to the month and the single count of shared days matter. The third has another
  // SITUACAO and adds nothing to the 10 days.
  convocacao(1, Dia(25, 1, 2025), Dia(5, 2, 2025), 0);   // 5 days of February
  convocacao(2, Dia(3, 2, 2025), Dia(10, 2, 2025), 0);   // 6 more (3 to 5 already counted)
  convocacao(3, Dia(20, 2, 2025), Dia(22, 2, 2025), 2);  // refused
  EXPECT_EQ(PegarDiasConvocacaoIntermitenteNaCompet(1, 10, Dia(1, 2, 2025)), 10);
  EXPECT_EQ(PegarDiasConvocacaoIntermitenteNaCompet(1, 10, Dia(1, 3, 2025)), 0);
}

TEST_P(DadosRescisaoBanco, VigenciaDoMotivoDeDesligamento) {
  Linha("ESOCIALMOTIVODESLIG", {{"CODIGOMOTIVODESLIG", 31}, {"DESCRICAOMOTIVODESLIG", "Reversão de reintegração"},
                                {"DATAINICIO", Dia(1, 1, 2014)}, {"DATATERMINO", Dia(17, 9, 2024)}});
  // Has no end date, so the reason stays in force after its start and the refusal text uses the
  // form "a partir de".
  Linha("ESOCIALMOTIVODESLIG", {{"CODIGOMOTIVODESLIG", 2}, {"DESCRICAOMOTIVODESLIG", "Rescisão sem justa causa"},
                                {"DATAINICIO", Dia(1, 1, 2014)}});
  Linha("CAUSADEMISSAO", {{"CODIGOCAUSA", 1}, {"CODIGOMOTIVODESLIG", 2}});
  Linha("CAUSADEMISSAO", {{"CODIGOCAUSA", 31}, {"CODIGOMOTIVODESLIG", 31}});
  Linha("CAUSADEMISSAO", {{"CODIGOCAUSA", 40}});
  // Returns the text of the refusal, or an empty string when the check passes, so one comparison
  // covers both outcomes.
  auto erro = [](int causa, TnData data) -> std::string {
    TnRuvUtilRescisaoESocialMotivo motivo;
    motivo.codigoCausa = causa;
    motivo.dataRescisao = data;
    try {
      motivo.VerificarVigenciaMotivoESocial();
    } catch (const EnRegraFolha& e) {
      return e.what();
    }
    return "";
  };
  EXPECT_EQ(erro(1, Dia(28, 2, 2025)), "");
  // The last day of the period still passes; the case after it, months later, is refused with both
  // dates in the text.
  EXPECT_EQ(erro(31, Dia(17, 9, 2024)), "");
  EXPECT_EQ(erro(31, Dia(28, 2, 2025)),
            "O Motivo de Desligamento '31 - Reversão de reintegração', não está vigente para a data de rescisão "
            "utilizada. Verifique! \r\nVigência do Motivo de desligamento: 01/01/2014 a 17/09/2024.");
  EXPECT_EQ(erro(1, Dia(31, 12, 2013)),
            "O Motivo de Desligamento '2 - Rescisão sem justa causa', não está vigente para a data de rescisão "
            "utilizada. Verifique! \r\nVigência do Motivo de desligamento: a partir de 01/01/2014.");
  EXPECT_EQ(erro(40, Dia(28, 2, 2025)), "");  // no reason on the cause
  // Cause 99 is not in CAUSADEMISSAO, so the join gives no row and the check passes, as it does
  // for cause 40, which has no reason.
  EXPECT_EQ(erro(99, Dia(28, 2, 2025)), "");
}

// GoogleTest runs TEST_P cases only for an instantiated suite, so a new TEST_P of this fixture
// depends on this line too.
TAVIREL_NOS_DOIS_MOTORES(DadosRescisaoBanco);

}  // namespace
}  // namespace nDadosRescisao_U_test
}  // namespace payroll
