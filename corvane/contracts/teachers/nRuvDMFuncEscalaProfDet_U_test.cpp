/*
 * Tests a schedule's lines on two sides: the hour totals, shown on cards and returned by the
 * published method, and the minutes a line takes from its timetable. The fixture's helpers open
 * the lines under a located schedule and flatten the cards into one comparable string. The first
 * test reads the demo totals and then deletes the lines; the second types a schedule of its own
 * and checks the open rows, the table and the cards.
 */
#include "nRuvDMFuncEscalaProfDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/calculation/nRuvProfessorFieldExpressions_U.h"
#include "nRuvDMFuncEscalaProf_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncEscalaProfDet_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// The demo school (company 20): Paula's schedule of 01/02/2024 gives 20:00
// by day on Monday and 04:00 by night on Wednesday.
class RuvDMFuncEscalaProfDetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function, so this one has to stop as well
    // before it selects anything.
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/03/2025", "31/03/2025");
  }
  static constexpr const char* kChaveDemo = R"({"CODIGOEMPRESA":20,"CODIGOFUNCCONTR":2001,"DATAINICIAL":"2024-02-01"})";
  std::string Cartoes(TnDM& dm, const char* chave = kChaveDemo) {
    const TnTotalizadoresCloud* totais = TotalizadoresCloud(kClasseFuncEscalaProfDet);
    // The gtest ASSERT macros need a void function, so the null case is recorded with EXPECT and
    // then left by hand with an empty string.
    EXPECT_NE(totais, nullptr);
    if (!totais) return {};
    std::string texto;
    for (const TnTextoCartao& c : TextosTotalizadores(dm, *totais, chave)) texto += c.caption + "=" + c.texto + ";";
    return texto;
  }
  TnDMClientDataSet& EscalaDaPaula(TnDMClientDataSet& mestre) {
    TnClientDataSet& ds = mestre.nClientDataSet();
    // The lines follow the row the master stands on, so the schedule has to be located before the
    // detail is created.
    EXPECT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL", {TnValor(20), TnValor(2001), TnValor(Data("01/02/2024"))}));
    return mestre.CriarDetalhe(kClasseFuncEscalaProfDet);
  }
};

// The cards and the published method total the schedule's lines; with no
// line left they show zero hours.
TEST_P(RuvDMFuncEscalaProfDetTeste, TotaisDaEscala) {
  EXPECT_TRUE(MetodoCloudRegistrado(kClasseFuncEscalaProfDet, kMetodoTotaisEscalaProf));
  EXPECT_EQ(TotalizadoresCloud(kClasseFuncEscalaProfDetINS), nullptr);
  auto& mestre = Abrir(kClasseFuncEscalaProf);
  TnDMClientDataSet& linhas = EscalaDaPaula(mestre);
  EXPECT_EQ(linhas.nClientDataSet().RecordCount(), 2);
  EXPECT_EQ(Cartoes(linhas), "Horas Diurnas=20:00;Horas Noturnas=04:00;Carga Horária=24:00;");
  // 1200 day minutes and 240 night minutes make 1440, written as 24:00; the hours do not wrap at a
  // full day.
  EXPECT_EQ(TotaisEscalaProfJSON(TotaisEscalaProfGravada(20, 2001, Data("01/02/2024"))),
            R"({"HorasDiurnas":"20:00","HorasNoturnas":"04:00","HorasTotais":"24:00"})");
  // The two lines are still loaded here, yet a key without lines gives zeros: the cards total by
  // the key they are given, not by the open rows.
  EXPECT_EQ(Cartoes(linhas, R"({"CODIGOEMPRESA":20,"CODIGOFUNCCONTR":2001,"DATAINICIAL":"2030-01-01"})"),
            "Horas Diurnas=00:00;Horas Noturnas=00:00;Carga Horária=00:00;");
  TnClientDataSet& ds = linhas.nClientDataSet();
  while (!ds.IsEmpty()) {
    ds.First();
    ds.Delete();
  }
  ASSERT_EQ(Erro(mestre, [&] { mestre.Gravar(); }), "");
  EXPECT_EQ(Cartoes(linhas), "Horas Diurnas=00:00;Horas Noturnas=00:00;Carga Horária=00:00;");
}

// A new line has 60 day minutes until a timetable gives its first
// sequence's; a timetable without a detail row keeps them. Sunday is
// weekday 1 and comes first.
TEST_P(RuvDMFuncEscalaProfDetTeste, HorasDoHorarioEDomingoPrimeiro) {
  Semear("HORARIO", {{"CODIGOHORARIO", 50}, {"DATAINICIAL", Data("01/01/2000")}, {"DESCRHORARIO", "Aulas"},
                     {"TIPOHORARIO", 1}});
  // The second sequence written first: the rule still takes the first.
  Semear("HORARIODETALHE", {{"CODIGOHORARIO", 50}, {"SEQ", 2}, {"DATAINICIAL", Data("01/01/2000")},
                            {"HORAENTRADA", std::int64_t{900}}, {"HORASAIDA", std::int64_t{1000}},
                            {"NUMEROHORAS", std::int64_t{100}}});
  Semear("HORARIODETALHE", {{"CODIGOHORARIO", 50}, {"SEQ", 1}, {"DATAINICIAL", Data("01/01/2000")},
                            {"HORAENTRADA", std::int64_t{420}}, {"HORASAIDA", std::int64_t{720}},
                            {"NUMEROHORAS", std::int64_t{300}}});
  Semear("HORARIOEMPRESA", {{"CODIGOEMPRESA", 20}, {"CODIGOHORARIO", 50}, {"DATAINICIAL", Data("01/01/2024")},
                            {"STATUS", 1}});
  EXPECT_EQ(MinutosHorarioEscalaProf(50), std::optional<std::int64_t>(300));
  // Nothing is seeded for timetable 997, so there is no first sequence to take minutes from, and
  // the result is empty rather than zero.
  EXPECT_EQ(MinutosHorarioEscalaProf(997), std::nullopt);

  auto& mestre = Abrir(kClasseFuncEscalaProf);
  ASSERT_EQ(Erro(mestre, [&] {
              Digitar(mestre, {{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "2001"}, {"DATAINICIAL", "01/03/2025"}});
            }),
            "");
  TnDMClientDataSet& linhas = mestre.CriarDetalhe(kClasseFuncEscalaProfDet);
  TnClientDataSet& ds = linhas.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("QTDEHORADIURNA").ComoInteger(), 60);
  for (const auto& [campo, texto] : TnParesCampo{{"DIASEMANA", "4"}, {"CODIGOPROFTIPOAULA", "2"},
                                                 {"CODIGOHORARIO", "997"}, {"QTDEHORANOTURNA", "04:00"}})
    DigitarCampo(linhas, campo, texto);
  EXPECT_EQ(ds.FieldByName("QTDEHORADIURNA").ComoInteger(), 60);
  ASSERT_EQ(Erro(linhas, [&] { ds.Post(); }), "");
  // Sunday is entered after Wednesday, so its first place further down comes from sorting and not
  // from typing order. Its day minutes are not typed: they come from timetable 50.
  ASSERT_EQ(Erro(linhas, [&] {
              Digitar(linhas, {{"DIASEMANA", "1"}, {"CODIGOPROFTIPOAULA", "1"}, {"CODIGOHORARIO", "50"},
                               {"QTDEHORANOTURNA", "0"}});
            }),
            "");
  ASSERT_EQ(Erro(mestre, [&] { mestre.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DIASEMANA, CODIGOHORARIO, QTDEHORADIURNA, QTDEHORANOTURNA FROM FUNCESCALAPROFDET WHERE "
                   "CODIGOEMPRESA = 20 AND DATAINICIAL = '2025-03-01' ORDER BY DIASEMANA"),
            "1,50,300,0;4,997,60,240;");
  // The query above sorts for itself; this checks the order of the open data set.
  ds.First();
  EXPECT_EQ(ds.FieldByName("DIASEMANA").ComoInteger(), 1);
  // Day minutes 300 + 60 = 360 give 06:00, night minutes 0 + 240 give 04:00, and the 600 together
  // give 10:00.
  EXPECT_EQ(Cartoes(linhas, R"({"CODIGOEMPRESA":20,"CODIGOFUNCCONTR":2001,"DATAINICIAL":"2025-03-01"})"),
            "Horas Diurnas=06:00;Horas Noturnas=04:00;Carga Horária=10:00;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncEscalaProfDetTeste);

}  // namespace
}  // namespace nRuvDMFuncEscalaProfDet_U_test
}  // namespace corvane
