/*
 * Checks the notice functions from two sides: against what the termination module derives while a
 * row is typed, and against fixed figures. Chamar looks a function up by name and runs it on
 * arguments alone, so a missing registration shows as a failed comparison. The fixture first
 * clears contract 51's terminations and adds a resignation cause, then the tests open the module,
 * type fields, compare texts and cancel the row. Further tests evaluate the web expressions in
 * table order on a bare row, read the dictionary's definitions, and configure the module with the
 * web mode off and on.
 */
#include "nRuvExpressoesAvisoPrevio_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/terminations/nRescisaoDemoTeste_U.h"
#include "corvane/terminations/nRuvDmRescisaoBase_U.h"

namespace corvane {
namespace nRuvExpressoesAvisoPrevio_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Comparisons here are made on texts: a null value reads "(nada)", which the expectations use for
// "no value" and which differs from "0" and from an empty text.
std::string Texto(const TnValor& v) { return teste::TextoDoValor(v); }

// Runs a registered function the way an expression would, by name and with text arguments, and
// gives its answer as text.
std::string Chamar(const char* nome, const TnArgumentosExpressao& args) {
  auto f = FieldExpressionFunctions().PegarFuncao(nome);
  // A name that is not registered gives a text no expectation holds, so the test fails with a
  // readable reason instead of dereferencing an empty result.
  if (!f) return "(sem função)";
  // The row handed over has no fields: whatever the function answers has to come from its
  // arguments.
  TnLinhaExpressaoValores linha;
  return Texto((*f)(args, linha));
}

// The counting of a notice starts on its day ("1") or the day after it
// ("2"): only then has the notice reached the eSocial.
TEST(AvisoPrevioEnviadoESocial, PeloInicioDaContagem) {
  // A fixed day keeps the cases independent of the clock. The day before, the day itself and the
  // day after are each tried with both counting starts: a notice of 10/03 has started with "1",
  // but with "2" it starts on 11/03 and is still to come.
  const TnData hoje = Data("10/03/2026");
  struct Caso {
    const char* dataAviso;
    const char* inicio;
    bool enviado;
  } casos[] = {
      {"10/03/2026", "1", true},  {"11/03/2026", "1", false}, {"09/03/2026", "1", true},
      {"10/03/2026", "2", false}, {"09/03/2026", "2", true},  {"11/03/2026", "2", false},
      {"01/01/2026", "", false},  {"01/01/2026", "3", false}, {nullptr, "1", false},
  };
  for (const Caso& c : casos) {
    // A null text stands for a notice without a date and becomes a default TnData; the same check
    // below keeps a null pointer out of the failure message.
    const TnData aviso = c.dataAviso ? Data(c.dataAviso) : TnData();
    EXPECT_EQ(AvisoPrevioEnviadoESocial(aviso, c.inicio, hoje), c.enviado)
        << (c.dataAviso ? c.dataAviso : "(sem data)") << " início " << c.inicio;
  }
}

// Daniel Rocha (demo contract 51): admitted 01/06/2021, 4.500,00, FGTS
// balance 14.000,00; his demo termination is taken away so that a row is
// typed afresh on the termination screen, whose base the notice shares.
class ExpressoesAvisoPrevioTeste : public TnTesteModulo {
 protected:
  // Code of the resignation cause that SetUp inserts; the cases type it as text, and its SEFIP
  // code "J" is repeated by hand in DiasEDatasDosCasos.
  static constexpr int kCausaPedido = 901;
  // Prepares the data on the connection the base class opens, so the base SetUp has to run first.
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns from that method alone; without this check the lines
    // below would go on to use the connection of a skipped test.
    if (IsSkipped()) return;
    teste::ApagarRescisoesDaniel(Conexao());
    // A resignation whose notice may be taken back ("reavido"), with the
    // salary balance, stability and bonus after a year.
    InserirLinhaMinima(Conexao(), "CAUSADEMISSAO",
                       {{"CODIGOCAUSA", TnValor(kCausaPedido)}, {"DESCRCAUSA", TnValor("Pedido de demissão")},
                        {"TIPOAFASTSEFIP", TnValor("J")}, {"CAUSAAFASTHOMOLOGNET", TnValor("SJ1")},
                        {"CODIGOSAQUE", TnValor(5)}, {"AVISOPREVINDEN1", TnValor("1")},
                        {"AVISOPREVINDEN2", TnValor("1")}, {"AVISOPREVREAV1", TnValor("1")},
                        {"AVISOPREVREAV2", TnValor("1")}, {"SALDOSALARIO1", TnValor("1")},
                        {"SALDOSALARIO2", TnValor("1")}, {"ESTABILRESC2", TnValor("1")},
                        {"GRATIFRESC2", TnValor("1")}, {"AVISOPREVIOPROP", TnValor("0")},
                        {"EMITEGRFC", TnValor("0")}});
  }
  // Opens the termination module on the demo company with the year 2025 selected, which holds all
  // notice dates the cases type and the termination dates derived from them. The selection comes
  // before the opening.
  TnRuvDmRescisaoBase& AbrirRescisoes() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    return Abrir<TnRuvDmRescisaoBase>("TnRuvDMRescisao");
  }
  // A field of the typed row as a field function receives it.
  static std::string Arg(TnRuvDmRescisaoBase& dm, const char* campo) {
    return TextoArgumento(dm.nClientDataSet().FieldByName(campo).Valor());
  }
  // Builds an argument list from the current row. A name starting with "=" is a literal, so "=11"
  // passes the text 11, while "DATARESC" passes that field's present value; the order of the names
  // is the order of the function's arguments.
  static TnArgumentosExpressao Args(TnRuvDmRescisaoBase& dm, std::initializer_list<const char*> campos) {
    TnArgumentosExpressao a;
    for (const char* c : campos) a.push_back(c[0] == '=' ? std::string(c + 1) : Arg(dm, c));
    return a;
  }
  // The row's side of each comparison, turned into text by the same Texto as the function's
  // answer, so that dates, numbers and nulls are written alike on both sides.
  static std::string Campo(TnRuvDmRescisaoBase& dm, const char* campo) {
    return Texto(dm.nClientDataSet().FieldByName(campo).Valor());
  }
};

// The common notice arguments, the two typed day counts as zeros and the
// notice date as the reference date, as the web build's definitions pass them.
const std::initializer_list<const char*> kArgsAviso = {
    "CODIGOEMPRESA", "CODIGOFUNCCONTR", "DISPENSAAVPREVIO", "CODIGOCAUSA", "NOVOEMPREGOAVPREVIO",
    "DIASAVISOTRAB", "=0",              "=0",               "TIPORESCISAO", "INICIOCONTAGEM",
    "AVISOPREVIO",   "DATAAVPREVIO",    "DATAAVPREVIO",     "TIPOAFASTSEFIP"};

// One rule, two faces: for the row the screen derives as it is typed, every
// function answers the days, dates, values and enablings the base wrote.
TEST_P(ExpressoesAvisoPrevioTeste, CadaFuncaoRespondeOQueABaseDerivou) {
  const std::string pedido = std::to_string(kCausaPedido);
  // A case lists its fields in typing order: cause, notice kind, then the details, with the notice
  // date last. The derivations run as fields are typed, so a changed order may exercise another
  // path.
  struct Caso {
    const char* nome;
    TnParesCampo campos;
  } casos[] = {
      {"indenizado sem justa causa", {{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "28/02/2025"}}},
      {"trabalhado do dia do aviso",
       {{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "1"}, {"INICIOCONTAGEM", "1"}, {"DATAAVPREVIO", "03/02/2025"}}},
      {"trabalhado do dia seguinte",
       {{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "1"}, {"INICIOCONTAGEM", "2"}, {"DATAAVPREVIO", "03/02/2025"}}},
      {"trabalhado parcial de 10 dias",
       {{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "4"}, {"DIASAVISOTRAB", "10"}, {"DATAAVPREVIO", "03/02/2025"}}},
      {"pedido com aviso reavido",
       {{"CODIGOCAUSA", pedido}, {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "28/02/2025"}}},
      {"pedido dispensado do aviso",
       {{"CODIGOCAUSA", pedido}, {"AVISOPREVIO", "2"}, {"DISPENSAAVPREVIO", "1"}, {"DATAAVPREVIO", "28/02/2025"}}},
      {"justa causa", {{"CODIGOCAUSA", "1"}, {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "28/02/2025"}}},
  };
  // One module serves all the cases; each case appends its own row and cancels it at the end.
  auto& dm = AbrirRescisoes();
  Responder({});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    dm.nClientDataSet().Append();
    // The contract is typed before the case's own fields, since the days and dates depend on its
    // admission and salary.
    TnParesCampo campos = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};
    campos.insert(campos.end(), c.campos.begin(), c.campos.end());
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);

    // Values.
    EXPECT_EQ(Chamar("FAVPEGARVALORDIASAVISOTRAB", Args(dm, kArgsAviso)), Campo(dm, "DIASAVISOTRAB"));
    EXPECT_EQ(Chamar("FAVPEGARVALORDIASAVINDEN", Args(dm, kArgsAviso)), Campo(dm, "DIASAVINDEN"));
    EXPECT_EQ(Chamar("FAVPEGARVALORDIASAVREAV", Args(dm, kArgsAviso)), Campo(dm, "DIASAVREAV"));
    // DIASAVISOTRAB is read from the row after the base has filled it, so this compares the date
    // rule alone; the worked days themselves were compared above.
    EXPECT_EQ(Chamar("FAVPEGARVALORDATARESC", Args(dm, {"AVISOPREVIO", "DIASAVISOTRAB", "INICIOCONTAGEM", "DATAAVPREVIO"})),
              Campo(dm, "DATARESC"));
    EXPECT_EQ(Chamar("PEGARDATAPGTORESC", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "AVISOPREVIO", "TIPORESCISAO",
                                                    "CODIGOPERCALCULO", "DATARESC"})),
              Campo(dm, "DATAPGTORESC"));
    EXPECT_EQ(Chamar("PEGARSALARIOFINAL", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATARESC"})),
              Campo(dm, "SALFINAL"));
    EXPECT_EQ(Chamar("PEGARDIASTRAB", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "AVISOPREVIO", "TIPORESCISAO",
                                                "CODIGOCAUSA", "DATARESC", "CUMPRIUJORNADAINTEGRALSEMAFAST",
                                                "JORNADATRABSABCOMPENSEMAFAST"})),
              Campo(dm, "DIASTRAB"));
    // The function gives no value for a cause that issues no GRFC, which is the case of causes 1
    // and 901. The row's field is then not compared, because "no value" means leaving the field as
    // it is, whatever it holds.
    const std::string saldo =
        Chamar("PEGARSALDOFGTS", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "TIPORESCISAO", "CODIGOCAUSA", "DATARESC"}));
    if (saldo != "(nada)") {
      EXPECT_EQ(saldo, Campo(dm, "SALDOFGTS"));
    }
    EXPECT_EQ(Chamar("FAVPEGARVALORTIPOAFASTSEFIP", Args(dm, {"CODIGOCAUSA", "=11", "TIPORESCISAO"})),
              Campo(dm, "TIPOAFASTSEFIP"));
    for (const char* campo : {"CODIGOSAQUE", "TIPOAFASTCAGED", "TIPOAFASTRAIS"})
      EXPECT_EQ(Chamar("PEGARVALORCAUSADEMISSAO", {Arg(dm, "CODIGOCAUSA"), std::string("FLD_") + campo}),
                Campo(dm, campo))
          << campo;
    // Compared with a constant and not with the row: the function answers the way of collecting,
    // which is the monthly one for all of these cases.
    EXPECT_EQ(Chamar("PEGARFGTSMESANT", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "AVISOPREVIO", "TIPORESCISAO",
                                                  "CODIGOCAUSA", "DATARESC"})),
              "1");

    // Enablings.
    auto habilitado = [&dm](const char* campo) { return dm.EstadoCampo(campo).enabled ? "1" : "0"; };
    // The enabling functions answer "1" or "0", and habilitado writes the screen's state in the
    // same form. These lines must run before the row is cancelled, as both sides depend on what
    // was typed.
    EXPECT_EQ(Chamar("HABILITADIASAVISOINDENIZADO",
                     Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATARESC", "CODIGOCAUSA", "=0", "=1", "AVISOPREVIO",
                               "DISPENSAAVPREVIO", "NOVOEMPREGOAVPREVIO"})),
              habilitado("DIASAVINDEN"));
    EXPECT_EQ(Chamar("HABILITADIASAVISOREAVIDO", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATARESC",
                                                          "CODIGOCAUSA", "=2", "=3", "AVISOPREVIO"})),
              habilitado("DIASAVREAV"));
    // Each field goes with its two column indexes, up to a year first. Daniel's service from
    // 01/06/2021 to 28/02/2025 is above a year, so the second index decides: cause 901 fills
    // ESTABILRESC2 and GRATIFRESC2 but not their "1" columns, and swapped indexes would show as a
    // different enabling.
    const std::pair<const char*, std::pair<const char*, const char*>> pares[] = {
        {"DIASESTABIL", {"=4", "=5"}}, {"DIASTRAB", {"=6", "=7"}}, {"DIASGRATIF", {"=8", "=9"}}};
    for (const auto& [campo, par] : pares)
      EXPECT_EQ(Chamar("HABILITACAMPOSAVISOPREVIO", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATARESC",
                                                             "CODIGOCAUSA", par.first, par.second})),
                habilitado(campo))
          << campo;
    // The answer is "1" when the cause is not of the given kind. A resignation, kind 1, therefore
    // opens DISPENSAAVPREVIO (asked with 0) and closes NOVOEMPREGOAVPREVIO (asked with 1); a
    // dismissal by the employer does the reverse.
    EXPECT_EQ(Chamar("VERIFICATIPODEMISSAO", Args(dm, {"CODIGOCAUSA", "=0"})), habilitado("DISPENSAAVPREVIO"));
    EXPECT_EQ(Chamar("VERIFICATIPODEMISSAO", Args(dm, {"CODIGOCAUSA", "=1"})), habilitado("NOVOEMPREGOAVPREVIO"));
    EXPECT_EQ(Chamar("HABILITADIASAVISOPREVIOPROPORCIONAL", Args(dm, {"CODIGOCAUSA"})), habilitado("DIASAVPROP"));
    EXPECT_EQ(Chamar("CONTROLEHOMOLOGACAO", Args(dm, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATARESC", "DIASAVINDEN"})),
              habilitado("DATAHOMOLOGRESC"));

    // The notice's last day, which the base keeps while the indemnified days are open.
    if (dm.EstadoCampo("DIASAVINDEN").enabled) {
      // The base holds this date in the module and not in a field of the row, hence the wrapping
      // in a TnValor to get the same text form.
      EXPECT_EQ(Chamar("FAVPEGARVALORDATAFINALAV",
                       Args(dm, {"DIASAVINDEN", "DIASAVISOTRAB", "DIASAVREAV", "INICIOCONTAGEM", "DATAAVPREVIO"})),
                Texto(TnValor(dm.DataFinalAV())));
    }
    // The row is never posted: cancelling it lets the next case append a fresh one, with no days
    // or dates left over from this case.
    dm.nClientDataSet().Cancel();
  }
}

// The figures of the cases above, so that both faces are known to hold the
// rules and not merely to agree.
TEST_P(ExpressoesAvisoPrevioTeste, DiasEDatasDosCasos) {
  const std::string pedido = std::to_string(kCausaPedido);
  // Expected texts join the three day counts and the termination date. The 39 days are 30 plus 3
  // for each of 3 full years. Worked from 03/02/2025 they end on 13/03 when that day counts and on
  // 14/03 when counting starts the day after. With 10 days worked, 39 - 10 = 29 stay indemnified
  // and the termination falls on 13/02.
  struct Caso {
    TnParesCampo campos;
    const char* esperado;  // DIASAVISOTRAB, DIASAVINDEN, DIASAVREAV, DATARESC
  } casos[] = {
      // 3 full years: 39 days (Lei 12.506/2011), the termination on the notice's day.
      {{{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "28/02/2025"}}, "0,39,0,28/02/2025"},
      {{{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "1"}, {"INICIOCONTAGEM", "1"}, {"DATAAVPREVIO", "03/02/2025"}},
       "39,0,0,13/03/2025"},
      {{{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "1"}, {"INICIOCONTAGEM", "2"}, {"DATAAVPREVIO", "03/02/2025"}},
       "39,0,0,14/03/2025"},
      {{{"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "4"}, {"DIASAVISOTRAB", "10"}, {"INICIOCONTAGEM", "2"},
        {"DATAAVPREVIO", "03/02/2025"}},
       "10,29,0,13/02/2025"},
      // A resignation's notice taken back: 30 days at most.
      {{{"CODIGOCAUSA", pedido}, {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "28/02/2025"}}, "0,0,30,28/02/2025"},
  };
  for (const Caso& c : casos) {
    // The fourteen arguments in the order of kArgsAviso, for company 1 and contract 51. The
    // positions filled below are 3 cause, 5 worked days, 9 counting start, 10 notice kind, 11
    // notice date, 12 reference date and 13 SEFIP code; a change in the order of the arguments has
    // to be repeated here.
    TnArgumentosExpressao row = {"1", "51", "0", "", "0", "", "0", "0", "0", "2", "", "", "", ""};
    std::map<std::string, std::string> v;
    for (const auto& [campo, texto] : c.campos) v[campo] = texto;
    row[3] = v["CODIGOCAUSA"];
    // An empty text means that the clerk typed no worked days, which is not the same as typing 0;
    // the partly worked case is the one that gives them.
    row[5] = v.count("DIASAVISOTRAB") ? v["DIASAVISOTRAB"] : "";
    // Cases that leave the counting start out get "2", the day after the notice.
    row[9] = v.count("INICIOCONTAGEM") ? v["INICIOCONTAGEM"] : "2";
    row[10] = v["AVISOPREVIO"];
    row[11] = row[12] = v["DATAAVPREVIO"];
    // Relies on CODIGOCAUSA being the first pair of each case. "J" is the code SetUp gives cause
    // 901 and "I1" the one cause 2 carries.
    row[13] = c.campos.front().second == pedido ? "J" : "I1";
    // Taken first because the termination date needs the derived worked days and not the typed
    // ones: the second case types none, gets 39 here, and passes that 39 on to
    // FAVPEGARVALORDATARESC.
    const std::string trab = Chamar("FAVPEGARVALORDIASAVISOTRAB", row);
    const std::string dataResc = Chamar("FAVPEGARVALORDATARESC", {row[10], trab, row[9], row[11]});
    EXPECT_EQ(trab + "," + Chamar("FAVPEGARVALORDIASAVINDEN", row) + "," + Chamar("FAVPEGARVALORDIASAVREAV", row) +
                  "," + dataResc,
              c.esperado)
        << row[3] << " aviso " << row[10];
  }
}

// Pins down what each function answers when an argument is missing or out of range. Value
// functions give "(nada)", enabling functions mostly close with "0", and VERIFICATIPODEMISSAO and
// CONTROLEHOMOLOGACAO stay open with "1".
TEST_P(ExpressoesAvisoPrevioTeste, ArgumentosVaziosNaoDaoValor) {
  // As many empty texts as kArgsAviso has names, so the day functions get a list of full length
  // with nothing in it.
  const TnArgumentosExpressao semAviso(14, "");
  // Beside the empty arguments the table holds worked figures. An indemnified notice of 39 days
  // given on 28/02/2025 ends on 08/04: 31 days in March and 8 in April. A worked one of 30 days
  // counted from 03/02 itself ends on 04/03, as the first day is already one of the 30. A column
  // name is accepted with or without the FLD_ prefix by PEGARVALORFUNCCONTRATO, and an unknown
  // column gives no value.
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    const char* esperado;
  } casos[] = {
      {"VERIFICATIPODEMISSAO", {"", "0"}, "1"},  // no cause yet: both switches open
      {"VERIFICATIPODEMISSAO", {"", "1"}, "1"},
      {"HABILITADIASAVISOINDENIZADO", {"1", "", "", "", "0", "1", "2", "0", "0"}, "0"},
      {"HABILITADIASAVISOREAVIDO", {"1", "51", "", "", "2", "3", "2"}, "0"},
      {"HABILITACAMPOSAVISOPREVIO", {"1", "51", "", "", "6", "7"}, "0"},
      {"HABILITACAMPOSAVISOPREVIO", {"1", "51", "28/02/2025", "2", "60", "61"}, "0"},  // no such pair
      {"CONTROLEHOMOLOGACAO", {"1", "", "", ""}, "1"},
      {"HABILITADIASAVISOPREVIOPROPORCIONAL", {""}, "0"},
      {"HABILITADIASAVISOPREVIOPROPORCIONAL", {"2"}, "1"},
      {"HABILITAPENSAOALIMENTICIA", {"1", ""}, "0"},
      {"HABILITAPROCESSOTRABALHISTA", {""}, "0"},
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_01", {""}, "0"},
      {"AVISOPREVIOESOCIALENVIADO", {"", "1"}, "0"},
      {"PEGARVALORCAUSADEMISSAO", {"", "FLD_CODIGOSAQUE"}, "(nada)"},
      {"PEGARVALORCAUSADEMISSAO", {"2", "FLD_NAOEXISTE"}, "(nada)"},
      {"PEGARVALORCAUSADEMISSAO", {"2", "FLD_TIPOAFASTSEFIP"}, "I1"},
      {"FAVPEGARVALORTIPOAFASTSEFIP", {"", "11", "1"}, "(nada)"},
      {"FAVPEGARVALORTIPOAFASTSEFIP", {"2", "11", "4"}, "V3"},
      {"FAVPEGARVALORDATARESC", {"2", "", "2", ""}, "(nada)"},
      {"FAVPEGARVALORDATARESC", {"3", "", "2", "28/02/2025"}, "(nada)"},
      {"FAVPEGARVALORDIASAVISOTRAB", semAviso, "(nada)"},
      {"FAVPEGARVALORDIASAVINDEN", semAviso, "(nada)"},
      {"FAVPEGARVALORDIASAVREAV", semAviso, "(nada)"},
      // a complementary kind keeps the days of its normal termination
      {"FAVPEGARVALORDIASAVINDEN",
       {"1", "51", "0", "2", "0", "", "0", "0", "2", "2", "2", "28/02/2025", "28/02/2025", "I1"}, "(nada)"},
      {"FAVPEGARVALORDATAFINALAV", {"39", "", "", "2", ""}, "(nada)"},
      {"FAVPEGARVALORDATAFINALAV", {"39", "", "", "2", "28/02/2025"}, "08/04/2025"},
      {"FAVPEGARVALORDATAFINALAV", {"", "30", "", "1", "03/02/2025"}, "04/03/2025"},
      {"PEGARDATAPGTORESC", {"1", "51", "2", "0", "", ""}, "(nada)"},
      {"PEGARFGTSMESANT", {"1", "", "2", "0", "2", ""}, "(nada)"},
      {"PEGARSALARIOFINAL", {"1", "51", ""}, "(nada)"},
      {"PEGARDIASTRAB", {"1", "", "2", "0", "2", "28/02/2025", "0", "0"}, "(nada)"},
      {"PEGARSALDOFGTS", {"1", "51", "0", "", "28/02/2025"}, "(nada)"},
      {"PEGARSALDOFGTS", {"1", "51", "0", "1", "28/02/2025"}, "(nada)"},  // justa causa issues no GRFC
      {"PEGARVALORFUNCCONTRATO", {"1", "", "FLD_DATAADM"}, "(nada)"},
      {"PEGARVALORFUNCCONTRATO", {"1", "51", "FLD_DATAADM"}, "01/06/2021"},
      {"PEGARVALORFUNCCONTRATO", {"1", "51", "DATAADM"}, "01/06/2021"},
      {"FUNCTIMESTAMPADD", {"8", "1", "01/06/2021"}, "01/06/2022"},
  };
  for (const Caso& c : casos) {
    // Quotes each argument so that an empty one can be seen in the failure message.
    std::string args;
    for (const auto& a : c.args) args += "'" + a + "' ";
    EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado) << c.funcao << " " << args;
  }
}

// A row as the web build types it: its value expressions, in their order,
// fill what the notice derives; the last day of the notice follows.
TEST_P(ExpressoesAvisoPrevioTeste, ExpressoesWebPreenchemALinhaDigitada) {
  // Evaluates the expressions without module or screen, so the result shows what they fill from
  // the typed fields alone.
  TnLinhaExpressaoValores linha;
  // What the clerk or the defaults supply. Values keep their types here, numbers and dates, while
  // CODIGOPERCALCULO is present but null, as when no calculation period was chosen.
  const std::map<std::string, TnValor> digitados = {
      {"CODIGOEMPRESA", TnValor(1)},       {"CODIGOFUNCCONTR", TnValor(51)},
      {"COMPLEMENTAR", TnValor(1)},        {"TIPORESCISAO", TnValor(0)},
      {"CODIGOPERCALCULO", TnValor()},     {"CODIGOCAUSA", TnValor(2)},
      {"AVISOPREVIO", TnValor(2)},         {"DATAAVPREVIO", TnValor(Data("28/02/2025"))},
      {"INICIOCONTAGEM", TnValor("2")},    {"DISPENSAAVPREVIO", TnValor("0")},
      {"NOVOEMPREGOAVPREVIO", TnValor("0")}, {"CUMPRIUJORNADAINTEGRALSEMAFAST", TnValor("0")},
      {"JORNADATRABSABCOMPENSEMAFAST", TnValor("0")}};
  for (const auto& [campo, valor] : digitados) linha.DefinirCampo(campo, valor);
  // The derived fields start as null, so an expression that reads one of them sees an empty field
  // until its own expression has run.
  for (const char* campo : {"CODIGOSAQUE", "TIPOAFASTSEFIP", "TIPOAFASTCAGED", "TIPOAFASTRAIS", "DIASAVISOTRAB",
                            "DIASAVINDEN", "DIASAVREAV", "DATARESC", "DATAPGTORESC", "FGTSMESANT", "SALFINAL",
                            "DIASTRAB", "SALDOFGTS", "DATAFINALAVWEB"})
    linha.DefinirCampo(campo, TnValor());
  // A single pass, writing each result back before the next expression is evaluated. The table's
  // order therefore matters: the termination date reads the worked days, and the payment date,
  // salary and days of the month read the termination date.
  for (const TnExpressaoWebAvisoPrevio& e : kExpressoesWebAvisoPrevio) {
    const TnValor v = TnExpressaoCompilada(e.expressao).Avaliar(linha);
    // A null result is not written, following the rule that "no value" leaves a field as it is.
    if (!v.EhNulo()) linha.DefinirCampo(e.campo, v);
  }
  // Kept out of the table and evaluated after it, because it adds up the day counts the pass has
  // just filled: 28/02/2025 plus 39 days is 08/04/2025.
  linha.DefinirCampo("DATAFINALAVWEB", TnExpressaoCompilada(kExpressaoDataFinalAvisoWeb).Avaliar(linha));
  std::string s;
  for (const char* campo : {"TIPOAFASTSEFIP", "DIASAVISOTRAB", "DIASAVINDEN", "DIASAVREAV", "DATARESC",
                            "DATAPGTORESC", "FGTSMESANT", "SALFINAL", "DIASTRAB", "SALDOFGTS", "DATAFINALAVWEB"})
    s += std::string(campo) + "=" + Texto(linha.ValorCampo(campo)) + ";";
  // The payment date is ten days after the termination, 28/02 to 10/03, and the month counts as 30
  // worked days although February 2025 has 28.
  EXPECT_EQ(s,
            "TIPOAFASTSEFIP=I1;DIASAVISOTRAB=0;DIASAVINDEN=39;DIASAVREAV=0;DATARESC=28/02/2025;"
            "DATAPGTORESC=10/03/2025;FGTSMESANT=1;SALFINAL=4500.00;DIASTRAB=30;SALDOFGTS=14000.00;"
            "DATAFINALAVWEB=08/04/2025;");
  // Before the notice date nothing of the notice is given.
  TnLinhaExpressaoValores vazia;
  for (const auto& [campo, valor] : digitados) vazia.DefinirCampo(campo, valor);
  // Has to follow the copy above, which brings the filled date along; the null then replaces it,
  // and the other typed fields stay, so that the missing date is what stops the expressions.
  vazia.DefinirCampo("DATAAVPREVIO", TnValor());
  for (const char* campo : {"DIASAVISOTRAB", "TIPOAFASTSEFIP", "DATARESC"}) vazia.DefinirCampo(campo, TnValor());
  // Limited to the three notice day counts and the termination date. Expressions that depend on
  // the cause or the contract may give a value without a notice date and are not checked.
  for (const TnExpressaoWebAvisoPrevio& e : kExpressoesWebAvisoPrevio)
    if (std::string_view(e.campo).starts_with("DIASAV") || std::string_view(e.campo) == "DATARESC") {
      EXPECT_TRUE(TnExpressaoCompilada(e.expressao).Avaliar(vazia).EhNulo()) << e.campo;
    }
}

// ENVIOUAVISOPREVIOESOCIAL follows its expression by the counting start
// around today; the notice's own definitions as the dictionary gives them.
TEST_P(ExpressoesAvisoPrevioTeste, DefinicoesDoAvisoPrevio) {
  // Reads the column's definition from the dictionary, without opening a module, and tests the
  // expression stored there instead of calling the function directly.
  const TnFieldDefinicao enviou = DefinicaoDaColuna("FUNCAVISOPREVIO", "ENVIOUAVISOPREVIOESOCIAL");
  EXPECT_FALSE(enviou.Visible());
  const TnExpressaoCompilada valor(enviou.Expressao(TnSlotExpressao::Valor));
  // The expression is given no reference date, so the cases are set as distances from the current
  // day. A notice of today counted from the next day, {0, "2"}, is not sent yet; one of yesterday,
  // {-1, "2"}, is.
  const TnData hoje = TnData::Hoje();
  struct Caso {
    int dias;  // from today
    const char* inicio;
    const char* esperado;
  } casos[] = {{0, "1", "1"}, {0, "2", "0"}, {-1, "2", "1"}, {1, "1", "0"}, {-30, "1", "1"}, {2, "2", "0"}};
  for (const Caso& c : casos) {
    TnLinhaExpressaoValores linha;
    linha.DefinirCampo("DATAAVPREVIO", TnValor(hoje.SomarDias(c.dias)));
    linha.DefinirCampo("INICIOCONTAGEM", TnValor(c.inicio));
    EXPECT_EQ(Texto(valor.Avaliar(linha)), c.esperado) << c.dias << " dias, início " << c.inicio;
  }
  TnLinhaExpressaoValores semData;
  semData.DefinirCampo("DATAAVPREVIO", TnValor());
  semData.DefinirCampo("INICIOCONTAGEM", TnValor("1"));
  // Without a date the answer is "0" and not null, so the field gets a definite value before the
  // notice is dated.
  EXPECT_EQ(Texto(valor.Avaliar(semData)), "0");

  const TnFieldDefinicao dataFinal = DefinicaoDaColuna("FUNCAVISOPREVIO", "DATAFINALAVWEB");
  EXPECT_EQ(dataFinal.DisplayLabel(), "Data Final do Aviso Prévio");
  EXPECT_FALSE(dataFinal.Visible());
  EXPECT_TRUE(dataFinal.ReadOnly());

  const TnFieldDefinicao seq = DefinicaoDaColuna("FUNCAVISOPREVIO", "SEQ");
  // The column takes its definition from a shared dictionary entry of another name, not from one
  // called SEQ.
  EXPECT_EQ(seq.NomeEntrada(), "SEQSMALLINT");
  EXPECT_TRUE(seq.Required());
  EXPECT_EQ(DefinicaoDaColuna("FUNCAVISOPREVIO", "TIPOAVISOPREVIO").ValorPadrao(), "1");
  EXPECT_EQ(DefinicaoDaColuna("FUNCAVISOPREVIO", "COMPLEMENTAR").ValorPadrao(), "1");
  EXPECT_FALSE(DefinicaoDaColuna("FUNCAVISOPREVIO", "COMPLEMENTAR").Visible());
  EXPECT_EQ(DefinicaoDaColuna("FUNCAVISOPREVIO", "TIPORESCISAO").ValorPadrao(), "0");
  EXPECT_TRUE(DefinicaoDaColuna("FUNCAVISOPREVIO", "TIPORESCISAO").NomesValores().Vazia());
  // Closed and without a default in the dictionary; it is ConfigurarExpressoesWebAvisoPrevio that
  // opens it and gives "1" in the web build, as ConfiguracaoNaWeb checks. SALFINAL goes the other
  // way, open here and closed there.
  EXPECT_FALSE(DefinicaoDaColuna("FUNCAVISOPREVIO", "FGTSMESANT").Enabled());
  EXPECT_EQ(DefinicaoDaColuna("FUNCAVISOPREVIO", "FGTSMESANT").ValorPadrao(), "");
  EXPECT_TRUE(DefinicaoDaColuna("FUNCAVISOPREVIO", "SALFINAL").Enabled());
  EXPECT_FALSE(DefinicaoDaColuna("FUNCAVISOPREVIO", "NUMCERTOBITO").Visible());
  EXPECT_FALSE(DefinicaoDaColuna("FUNCAVISOPREVIO", "OBSERVACAO").Required());

  // The enablings by the notice kind.
  struct Kind {
    const char* campo;
    // One digit for each kind in order, so "1101" closes the field for kind 3 alone and "1001"
    // leaves it open for the worked and partly worked notices.
    const char* porTipo;  // enabled for AVISOPREVIO 1, 2, 3, 4
  } kinds[] = {{"TIPOAVISOPREVIO", "1001"}, {"DATAAVPREVIO", "1101"}, {"INICIOCONTAGEM", "1001"},
               {"DIASAVISOTRAB", "1001"}};
  for (const Kind& k : kinds) {
    // The notice date's enabling comes from the module's constant, as the table's entry is not
    // where it is kept; the other fields use the dictionary's expression.
    const std::string texto = std::string_view(k.campo) == "DATAAVPREVIO"
                                  ? std::string(kHabilitaDataAvisoPrevio)
                                  : DefinicaoDaColuna("FUNCAVISOPREVIO", k.campo).Expressao(TnSlotExpressao::Enabled);
    const TnExpressaoCompilada habilita(texto);
    std::string s;
    for (int tipo = 1; tipo <= 4; ++tipo) {
      // The row carries nothing but AVISOPREVIO, so the enabling is shown to depend on the notice
      // kind alone.
      TnLinhaExpressaoValores linha;
      linha.DefinirCampo("AVISOPREVIO", TnValor(tipo));
      s += habilita.AvaliarCondicao(linha) ? "1" : "0";
    }
    EXPECT_EQ(s, k.porTipo) << k.campo;
  }
  // An indemnified notice counts from the day after it.
  const TnExpressaoCompilada inicio(DefinicaoDaColuna("FUNCAVISOPREVIO", "INICIOCONTAGEM").Expressao(TnSlotExpressao::Valor));
  TnLinhaExpressaoValores indenizado;
  indenizado.DefinirCampo("AVISOPREVIO", TnValor(2));
  EXPECT_EQ(Texto(inicio.Avaliar(indenizado)), "2");
  // For a worked notice the expression gives no value, which leaves the counting start as typed;
  // for kind 2 it gives "2".
  indenizado.DefinirCampo("AVISOPREVIO", TnValor(1));
  EXPECT_EQ(Texto(inicio.Avaliar(indenizado)), "(nada)");
}

// The module's call: every build forces the expressions the notice's value
// always follows; the web build gives the derived fields theirs.
TEST_P(ExpressoesAvisoPrevioTeste, ConfiguracaoForaDaWeb) {
  auto& dm = AbrirRescisoes();
  // Called directly on the termination module, which shares the notice's base, with the web mode
  // not turned on by the test.
  ConfigurarExpressoesWebAvisoPrevio(dm);
  EXPECT_TRUE(dm.GetDefinicao("INICIOCONTAGEM").ForcarValor());
  EXPECT_EQ(dm.GetDefinicao("DATAAVPREVIO").Expressao(TnSlotExpressao::Enabled), kHabilitaDataAvisoPrevio);
  // No derived field may carry its web expression here: outside the web build the base fills these
  // fields itself as the row is typed.
  for (const TnExpressaoWebAvisoPrevio& e : kExpressoesWebAvisoPrevio)
    EXPECT_NE(dm.GetDefinicao(e.campo).Expressao(TnSlotExpressao::Valor), e.expressao) << e.campo;
  // The salary's enabling has to remain as the dictionary gives it, since closing it belongs to
  // the web build.
  EXPECT_EQ(dm.GetDefinicao("SALFINAL").Enabled(), DefinicaoDaColuna("RESCISAO", "SALFINAL").Enabled());
}

TEST_P(ExpressoesAvisoPrevioTeste, ConfiguracaoNaWeb) {
  // Set before the module is opened and configured, because the configuration chooses what to give
  // the fields by this mode.
  ModosHost(Contexto()).cloud = true;
  auto& dm = AbrirRescisoes();
  ConfigurarExpressoesWebAvisoPrevio(dm);
  // The definitions must hold the table's own expression and its forcar flag, so a new entry in
  // the table is covered without touching this test.
  for (const TnExpressaoWebAvisoPrevio& e : kExpressoesWebAvisoPrevio) {
    EXPECT_EQ(dm.GetDefinicao(e.campo).Expressao(TnSlotExpressao::Valor), e.expressao) << e.campo;
    EXPECT_EQ(dm.GetDefinicao(e.campo).ForcarValor(), e.forcar) << e.campo;
  }
  EXPECT_FALSE(dm.GetDefinicao("SALDOFGTS").ForcarValor());
  // Forced, but still typed: the counting start and a partly worked notice's days.
  EXPECT_TRUE(dm.GetDefinicao("INICIOCONTAGEM").PermiteAlterarValorCloud());
  EXPECT_TRUE(dm.GetDefinicao("DIASAVISOTRAB").PermiteAlterarValorCloud());
  // The termination's web form keeps the notice days typeable, as on the
  // desktop: the expression writes them again when what it reads changes.
  EXPECT_FALSE(dm.GetDefinicao("DIASAVINDEN").ValorSoDaExpressao(false));
  EXPECT_FALSE(dm.GetDefinicao("DIASAVINDEN").ValorSoDaExpressao(true));
  EXPECT_EQ(dm.GetDefinicao("FGTSMESANT").ValorPadrao(), "1");
  EXPECT_TRUE(dm.GetDefinicao("FGTSMESANT").Enabled());
  EXPECT_FALSE(dm.GetDefinicao("SALFINAL").Enabled());

  // Typed on the server, the row holds what both faces derive.
  Responder({});
  // With the web expressions in place the typed row must reach the same figures as the bare row in
  // ExpressoesWebPreenchemALinhaDigitada, 39 indemnified days and payment on 10/03/2025 among
  // them.
  dm.nClientDataSet().Append();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},
                                                 {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
                                                 {"DATAAVPREVIO", "28/02/2025"}})
    DigitarCampo(dm, campo, texto);
  std::string s;
  for (const char* c : {"TIPOAFASTSEFIP", "DIASAVINDEN", "DATARESC", "DATAPGTORESC", "SALFINAL", "DIASTRAB"})
    s += std::string(c) + "=" + Campo(dm, c) + ";";
  EXPECT_EQ(s, "TIPOAFASTSEFIP=I1;DIASAVINDEN=39;DATARESC=28/02/2025;DATAPGTORESC=10/03/2025;SALFINAL=4500.00;"
               "DIASTRAB=30;");
  dm.nClientDataSet().Cancel();
}

// A TEST_P body runs only for a suite that is instantiated, which is left to this macro. It needs
// the fixture's name in scope, so it stays inside the same namespaces and after the class; the
// plain TEST on AvisoPrevioEnviadoESocial does not depend on it.
TAVIREL_NOS_DOIS_MOTORES(ExpressoesAvisoPrevioTeste);

}  // namespace
}  // namespace nRuvExpressoesAvisoPrevio_U_test
}  // namespace corvane
