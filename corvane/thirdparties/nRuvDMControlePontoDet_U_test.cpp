/*
 * Checks the daily marks at two levels: plain tests call the date and leave functions with values
 * built in memory, and the fixture's tests drive the modules against a database. The fixture
 * empties CONTROLEPONTODET before each test, so queries over the whole table can expect exact
 * rows. Most of the expected totals rest on the demo timetable of 480 to 720 and 780 to 1020,
 * while the last test seeds its own timetable and scale.
 */
#include "nRuvDMControlePontoDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMControlePontoDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The period crosses a month end, so both branches are used: 25 and 22 are greater than 20 and go
// to January, while 5 and 19 go to February.
TEST(ControlePontoDetDia, DiaDigitadoVaiParaOMesDoPeriodo) {
  struct Caso {
    const char* digitada;
    const char* esperada;
  };
  const Caso casos[] = {
      {"25/03/2025", "25/01/2025"}, {"05/07/2025", "05/02/2025"}, {"19/02/2025", "19/02/2025"},
      {"22/05/2025", "22/01/2025"},
      {"20/01/2025", "20/01/2025"},  // the day before the period: kept, and refused on saving
      {"21/02/2025", "21/02/2025"},  // the day after it, likewise
  };
  const TnData de = Data("21/01/2025"), ate = Data("20/02/2025");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitada);
    // Day numbers are compared, so the check does not depend on how a date is written as text.
    EXPECT_EQ(DataDoDiaNoPeriodo(Data(c.digitada), de, ate).Dias(), Data(c.esperada).Dias());
  }
  // February has no 30th: kept as typed.
  EXPECT_EQ(DataDoDiaNoPeriodo(Data("30/03/2025"), Data("01/02/2025"), Data("28/02/2025")).Dias(),
            Data("30/03/2025").Dias());
}

// Covers the three kinds of leave through one list: an ordinary leave of days, an hours leave on
// one date, and a sick leave with medical days.
TEST(ControlePontoDetDia, TextoDoAfastamentoNaMarcacao) {
  // The leaves do not overlap, so each case below is decided by at most one of them.
  const std::vector<TnAfastamentoPonto> afastamentos{
      {.inicio = Data("10/03/2025"), .fim = Data("12/03/2025"), .tipoSit = 8, .descricao = "Casamento"},
      {.inicio = Data("17/03/2025"), .fim = Data("17/03/2025"), .horaInicio = 480, .horaFim = 600, .tipoSit = 3,
       .descricao = "Consulta"},
      {.inicio = Data("20/03/2025"), .fim = Data("30/03/2025"), .tipoSit = 3, .diasLicMedica = 5,
       .descricao = "Doença"},
  };
  struct Caso {
    const char* data;
    int minutos;
    const char* texto;
    bool trava;
  };
  // On 17/03 minute 540 lies within 480 to 600 and shows the text, while 780 does not; neither
  // locks the day. The medical days run from 20/03 to 24/03, so 21/03 and 26/03 give different
  // texts for the same leave.
  const Caso casos[] = {
      {"09/03/2025", 480, "", false},           {"10/03/2025", 0, "Casamento", true},
      {"12/03/2025", 1020, "Casamento", true},  {"17/03/2025", 540, "Auxílio Doença", false},
      {"17/03/2025", 780, "", false},           {"21/03/2025", 480, "Licença Médica", true},
      {"26/03/2025", 480, "Auxílio Doença", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.data) + " " + std::to_string(c.minutos));
    bool trava = false;
    EXPECT_EQ(TextoAfastamentoPonto(afastamentos, Data(c.data), c.minutos, trava), c.texto);
    EXPECT_EQ(trava, c.trava);
  }
}

// Shared start for the database tests: it clears the daily rows and selects the demo company whose
// contract 1 the tests use.
class RuvDMControlePontoDetTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be tested here
    // before the tables are touched.
    if (IsSkipped()) return;
    Esvaziar({"CONTROLEPONTODET"});
    SelecionarDemo();
  }
};

// A day of the period is saved; the day before it is refused.
TEST_P(RuvDMControlePontoDetTeste, DiaForaDoPeriodoRecusado) {
  auto& dm = Abrir("TnRuvDMControlePontoDet");
  struct Caso {
    const char* dia;
    std::string erro;
  };
  // The refused day comes first, so the valid one also shows that the module can still be used
  // after an error.
  const Caso casos[] = {{"28/02/2025", std::string("DATA: ") + kMsgPontoDataForaPeriodo}, {"10/03/2025", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dia);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOEMPRESA", "1"},
                             {"CODIGOFUNCCONTR", "1"},
                             {"DATAINICIAL", "01/03/2025"},
                             {"DATAFINAL", "31/03/2025"},
                             {"DATA", c.dia},
                             {"ENTRADAUM", "495"}});
                dm.Gravar();
              }),
              c.erro);
  }
  // A single row proves that the refused day was not stored. ORIGEMDADO is 2 although the test
  // does not type it.
  EXPECT_EQ(Linhas("SELECT DATA, ENTRADAUM, ORIGEMDADO FROM CONTROLEPONTODET"), "10/03/2025,495,2;");
}

// Without a period all four pairs are open; under a period of two pairs the
// third and fourth are off.
TEST_P(RuvDMControlePontoDetTeste, ParesSeguemAQuantidadeDoPeriodo) {
  // Opened on its own the module has no master, so the number of pairs has no limit.
  auto& sozinho = Abrir("TnRuvDMControlePontoDet");
  for (const char* campo : {"ENTRADAUM", "SAIDATRES", "SAIDAQUATRO"}) EXPECT_TRUE(sozinho.EstadoCampo(campo).enabled) << campo;
  auto& periodos = Abrir("TnRuvDMPontoHora");
  // The limit comes from the master's current row, so the test needs at least one period in the
  // demo data.
  ASSERT_FALSE(periodos.nClientDataSet().IsEmpty());
  auto& dias = periodos.CriarDetalhe("TnRuvDMControlePontoDet");
  dynamic_cast<TnRuvDMControlePontoDet&>(dias).HabilitarPares();
  struct Caso {
    const char* campo;
    bool habilitado;
  };
  for (const Caso& c : {Caso{"ENTRADAUM", true}, Caso{"SAIDADOIS", true}, Caso{"ENTRADATRES", false},
                        Caso{"SAIDAQUATRO", false}})
    EXPECT_EQ(dias.EstadoCampo(c.campo).enabled, c.habilitado) << c.campo;
  // The period's number of pairs changed: the pairs follow at once.
  periodos.nClientDataSet().Edit();
  // The new number is only typed, not saved, which shows that the detail follows the master's row
  // while it is being edited; Cancelar then drops the change.
  DigitarCampo(periodos, "QUANTIDADEHORARIO", "3");
  EXPECT_TRUE(dias.EstadoCampo("SAIDATRES").enabled);
  EXPECT_FALSE(dias.EstadoCampo("ENTRADAQUATRO").enabled);
  periodos.Cancelar();
}

// Typing the marks gives the row its totals against the day's timetable.
TEST_P(RuvDMControlePontoDetTeste, MarcasDigitadasDaoOsTotaisDaLinha) {
  auto& dm = Abrir("TnRuvDMControlePontoDet");
  // The key is typed before the marks, because TotalizarLinha does nothing until the key is
  // complete. One mark is typed as a time and the others as minutes, so both ways of typing are
  // covered.
  Digitar(dm, {{"CODIGOEMPRESA", "1"},    {"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/03/2025"},
               {"DATAFINAL", "31/03/2025"}, {"DATA", "10/03/2025"},  {"ENTRADAUM", "08:10"},
               {"SAIDAUM", "720"},          {"ENTRADADOIS", "780"},  {"SAIDADOIS", "1050"}});
  dm.Gravar();
  // 08:10 is 490. The first pair gives 720 - 490 = 230 normal minutes and the second 240, in all
  // 470; leaving at 1050 instead of 1020 gives 30 extra, and arriving 10 late gives 10 of absence.
  EXPECT_EQ(Linhas("SELECT ENTRADAUM, HORANORMAL, HORAEXTRA, HORAFALTA FROM CONTROLEPONTODET"), "490,470,30,10;");
  EXPECT_FALSE(dm.CampoEditavel("HORANORMAL"));
}

// The web host asks a day's totals by name; a day without a timetable counts nothing.
TEST_P(RuvDMControlePontoDetTeste, TotalizadorDoDiaPeloNome) {
  auto& dm = Abrir("TnRuvDMControlePontoDet");
  const auto metodo = MetodoCloud("TnRuvDMControlePontoDet", "PegarTotalizadorDiaJson");
  ASSERT_TRUE(metodo);
  const std::string periodo =
      R"("ACodigoEmpresa":1,"ACodigoFuncContr":1,"ADataInicial":"01/03/2025","ADataFinal":"31/03/2025",)";
  // Same marks as in the typed test, so both routes to TotalizarDia must agree on 470, 30 and 10.
  EXPECT_EQ((*metodo)(dm, "{" + periodo +
                              R"("ADia":"10/03/2025","AEntradaUm":490,"ASaidaUm":720,"AEntradaDois":780,"ASaidaDois":1050})"),
            R"({"HORANORMAL":470,"HORAEXTRA":30,"HORAFALTA":10})");
  // 08/03/2025 is a Saturday, and the call leaves out the marks altogether.
  EXPECT_EQ((*metodo)(dm, "{" + periodo + R"("ADia":"08/03/2025"})"), R"({"HORANORMAL":0,"HORAEXTRA":0,"HORAFALTA":0})");
}

// One card per pay item of the company's relationship rows; a one-day
// period's late arrival shows on the absence item, an early one on overtime.
TEST_P(RuvDMControlePontoDetTeste, CartoesDosEventosDoPeriodo) {
  auto& dm = dynamic_cast<TnRuvDMControlePontoDet&>(Abrir("TnRuvDMControlePontoDet"));
  const TnTotalizadoresCloud* cartoes = TotalizadoresCloud("TnRuvDMControlePontoDet");
  ASSERT_TRUE(cartoes);
  std::string captions;
  for (const TnCartaoTotal& c : cartoes->cartoes) captions += c.membro + "=" + c.caption + ";";
  // The text fixes the order as well as the captions: the daytime item, the night item and the
  // item past the limit, with the absence item last.
  EXPECT_EQ(captions, "E10=Hrs Extra 50%;E12=Hrs Extra Not 20%;E11=Hrs Ex Limite 100%;E61=Horas Faltas;");
  // The first entry is 495 against 480, so the absence item must show 15 minutes. The period is a
  // single day, which keeps other days out of the sums.
  Semear("CONTROLEPONTODET", {{"CODIGOEMPRESA", 1},        {"CODIGOFUNCCONTR", 1},     {"DATAINICIAL", Data("10/03/2025")},
                              {"DATAFINAL", Data("10/03/2025")}, {"DATA", Data("10/03/2025")}, {"ENTRADAUM", 495},
                              {"SAIDAUM", 720},            {"ENTRADADOIS", 780},       {"SAIDADOIS", 1020},
                              {"ORIGEMDADO", 2}});
  EXPECT_EQ(dm.TotaisDoPeriodo(1, 1, Data("10/03/2025"), Data("10/03/2025")),
            R"({"E10":"0:00","E12":"0:00","E11":"0:00","E61":"0:15"})");
  // The mark is changed behind the module's back and the same period is asked again: 480 - 420 =
  // 60 minutes must appear as 1:00, so marks are read anew even when the prepared period is
  // reused.
  Conexao().Executar("UPDATE CONTROLEPONTODET SET ENTRADAUM = 420");
  EXPECT_EQ(dm.TotaisDoPeriodo(1, 1, Data("10/03/2025"), Data("10/03/2025")),
            R"({"E10":"1:00","E12":"0:00","E11":"0:00","E61":"0:00"})");
}

// Weekends and holidays are coloured; a leave of days shows in the mark
// cells and refuses marks.
TEST_P(RuvDMControlePontoDetTeste, CoresFeriadosEAfastamentos) {
  // One row per case, in date order: the holiday, a plain Friday, a Saturday, a Sunday and a day
  // inside a leave from the demo data. The row numbers used below follow this order.
  for (const char* dia : {"2025-05-01", "2025-05-02", "2025-05-03", "2025-05-04", "2025-05-12"})
    Semear("CONTROLEPONTODET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/05/2025")},
                                {"DATAFINAL", Data("31/05/2025")}, {"DATA", *TnData::LerISO(dia)}, {"ORIGEMDADO", 2}});
  auto& dm = dynamic_cast<TnRuvDMControlePontoDet&>(Abrir("TnRuvDMControlePontoDet"));
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 5);
  EXPECT_EQ(dm.CorDaLinha(0), "red");  // 01/05, a holiday
  EXPECT_EQ(dm.CorDaLinha(1), "");
  EXPECT_EQ(dm.CorDaLinha(2), "blue");
  EXPECT_EQ(dm.CorDaLinha(3), "red");
  std::string texto;
  EXPECT_TRUE(dm.TextoDaCelula(4, dm.nClientDataSet().FieldByName("ENTRADAUM"), texto));
  // Linhas ends the row with a semicolon, so the expected text is cut to the length of the cell's.
  // The check above already requires a text that is not empty.
  EXPECT_EQ(texto, Linhas("SELECT DESCRSIT FROM SITUACAO WHERE CODIGOSIT = 8").substr(0, texto.size()));
  EXPECT_FALSE(dm.TextoDaCelula(3, dm.nClientDataSet().FieldByName("ENTRADAUM"), texto));
  // Moving to the leave day must close the pairs and moving back must open them, which exercises
  // the refresh on scroll.
  dm.nClientDataSet().Last();
  EXPECT_FALSE(dm.EstadoCampo("ENTRADAUM").enabled);
  dm.nClientDataSet().First();
  EXPECT_TRUE(dm.EstadoCampo("ENTRADAUM").enabled);
  // A new day of the leave: its marks are refused as soon as the day is typed.
  const std::string erro = Erro(dm, [&] {
    Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/05/2025"},
                 {"DATAFINAL", "31/05/2025"}, {"DATA", "13/05/2025"}, {"ENTRADAUM", "480"}});
    dm.Gravar();
  });
  // Only the field name at the start is compared, so the test does not depend on the message
  // wording.
  EXPECT_EQ(erro.rfind("ENTRADAUM: ", 0), 0u) << erro;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CONTROLEPONTODET WHERE DATA = '2025-05-13'"), "0;");
}

// A new period offers to fill its days: both pairs of timetable 1 on working
// days, nothing on weekends and holidays; "Não" leaves it empty.
TEST_P(RuvDMControlePontoDetTeste, PeriodoNovoPreenchidoAutomaticamente) {
  // Starts without periods, so the ones typed below are the only ones.
  Esvaziar({"PONTOHORA"});
  // The answers are used in order: Sim for the April period and Não for the May one.
  auto& roteiro = Responder({"Sim", "Não"});
  auto& periodos = Abrir("TnRuvDMPontoHora");
  Digitar(periodos, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/04/2025"}, {"DATAFINAL", "30/04/2025"}});
  periodos.Gravar();
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaPreenchimentoPonto);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CONTROLEPONTODET"), "30;");
  // Three kinds of day: a working Tuesday with 240 + 240 = 480 minutes, a Saturday, and Good
  // Friday. The last two have rows with null marks and 0 minutes, and ENTRADATRES is null even on
  // the working day.
  EXPECT_EQ(Linhas("SELECT DATA, ENTRADAUM, SAIDAUM, ENTRADADOIS, SAIDADOIS, ENTRADATRES, HORANORMAL FROM CONTROLEPONTODET "
                   "WHERE DATA IN ('2025-04-01', '2025-04-05', '2025-04-18') ORDER BY DATA"),
            "01/04/2025,480,720,780,1020,,480;05/04/2025,,,,,,0;18/04/2025,,,,,,0;");
  Digitar(periodos, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/05/2025"}, {"DATAFINAL", "31/05/2025"}});
  periodos.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CONTROLEPONTODET WHERE DATAINICIAL = '2025-05-01'"), "0;");
}

// A timetable of the contract's scale from 22:00 to midnight fills the exit
// as 1440 and 120 normal minutes; the scale's week repeats as a cycle.
TEST_P(RuvDMControlePontoDetTeste, PreenchimentoPelaEscalaAteAMeiaNoite) {
  Semear("HORARIO", {{"CODIGOHORARIO", 50}, {"DATAINICIAL", Data("01/01/2000")}, {"DESCRHORARIO", "Noite curta"},
                     {"TIPOHORARIO", 1}});
  // The exit is stored as 0 for midnight; the filling must give 1440, or the length could not come
  // out as 1440 - 1320 = 120.
  Semear("HORARIODETALHE", {{"CODIGOHORARIO", 50}, {"SEQ", 1}, {"DATAINICIAL", Data("01/01/2000")},
                            {"HORAENTRADA", 1320}, {"HORASAIDA", 0}});
  Semear("ESCALA", {{"CODIGOESCALA", 4}, {"DESCRESCALA", "Noite sim, noite não"}});
  // Two consecutive dates with different timetables make a cycle of two days, so timetable 50
  // falls on every other day.
  Semear("ESCALADETALHE", {{"CODIGOESCALA", 4}, {"DATA", Data("01/01/2001")}, {"CODIGOHORARIO", 50}});
  Semear("ESCALADETALHE", {{"CODIGOESCALA", 4}, {"DATA", Data("02/01/2001")}, {"CODIGOHORARIO", 997}});
  Semear("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/01/2025")},
                        {"CODIGOESCALA", 4}, {"CODIGOMOTIVO", 1}});
  payroll::TCalculoConsulta consulta;
  consulta.Pedido() = payroll::PedidoConsulta(1, 1, Data("01/06/2025"), Data("30/06/2025"));
  consulta.Executar();
  const std::vector<TnDiaPreenchido> dias = DiasPreenchidosPonto(consulta.Container(), Data("01/06/2025"), Data("30/06/2025"));
  ASSERT_EQ(dias.size(), 30u);
  int noites = 0;
  for (const TnDiaPreenchido& d : dias) {
    // Only the days with timetable 50 are checked, found with the same 1-based position that the
    // filling uses.
    if (consulta.Container().GetDados(d.data.Dias() - Data("01/06/2025").Dias() + 1).codigoHorario != 50) continue;
    ++noites;
    EXPECT_EQ(d.pares, 1);
    EXPECT_EQ(d.marcas[0], (std::pair<int, int>{1320, 1440}));
    EXPECT_EQ(d.horaNormal, 120);
  }
  // Half of June's 30 days. Without this count the loop would pass even if no day had the
  // timetable.
  EXPECT_EQ(noites, 15);
}

// Cases written with TEST_P run only once their suite is instantiated with parameters; the two
// plain TEST cases do not depend on that.
TAVIREL_NOS_DOIS_MOTORES(RuvDMControlePontoDetTeste);

}  // namespace
}  // namespace nRuvDMControlePontoDet_U_test
}  // namespace corvane
