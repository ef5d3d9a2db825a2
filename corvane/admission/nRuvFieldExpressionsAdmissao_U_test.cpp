/*
 * The tests evaluate each function as formula text through EXTERNO and compare the answer as text,
 * so argument parsing and result formatting are exercised along with the rule. ControleAdmissao()
 * is the state shared between a test and the functions: tests write its fields to stage a case and
 * read them afterwards to see what a call kept. Several functions compare their arguments with
 * what an earlier call left there, so the order of rows inside a table is part of the test. SetUp
 * empties that state and seeds the contract types before each test.
 */
#include "nRuvFieldExpressionsAdmissao_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRuvOControleAdmissao_U.h"
#include "platform/bookkeeping/nCodigoContratoAdmissao_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFieldExpressionsAdmissao_U_test {

using namespace fw;
namespace {

// One call and the text it must answer. An empty args list is a call with no parameters, which
// differs from a list holding one empty text.
struct Caso {
  const char* funcao;
  std::vector<std::string> args;
  std::string esperado;
};

// The functions called as the screens call them: through EXTERNO, evaluated
// by the framework on a row of the test's user context.
class FieldExpressionsAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base fixture can mark the test as skipped. Returning at that point keeps the rest from
  // touching the staged admission and the tables.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The clear functions answer by comparing with held values, so leftovers from an earlier test
    // would turn an expected "0" into "1", or the reverse.
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    // Registry contract types of each kind the rules tell apart.
    for (auto [codigo, tipo] : {std::pair{901, "01"}, {904, "04"}, {906, "06"}, {908, "08"}, {909, "09"},
                                {999, "99"}})
      Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", codigo}, {"DESCRTIPOCONTR", std::string("Tipo ") + tipo},
                              {"TIPOCONTR", tipo}, {"CATEGORIA", "01"}});
  }
  // Builds the formula a screen would hold: "HABILITARSALCARNE" with {"904"} becomes
  // EXTERNO("HABILITARSALCARNE", ["904"]). Numbers, dates and booleans all travel as quoted text.
  // Nothing is escaped, so an argument must not contain a double quote.
  std::string Chamar(const char* funcao, const std::vector<std::string>& args) {
    std::string texto = std::string("EXTERNO(\"") + funcao + "\", [";
    // The first argument opens with a bare quote and later ones with a comma before it, so an
    // empty list leaves [] in the formula.
    for (std::size_t i = 0; i < args.size(); ++i) texto += (i ? ", \"" : "\"") + args[i] + "\"";
    texto += "])";
    TnLinhaExpressaoValores linha(&Contexto());
    return TextoArgumento(TnExpressaoCompilada(texto).Avaliar(linha));
  }
  // Rows run in the order written, each exactly once, because a call may change the staged
  // admission and so the next answer. A mismatch does not stop the table, so failures after the
  // first one may only be its consequence. The message puts each argument in brackets, which makes
  // an empty one visible as [].
  void Conferir(const std::vector<Caso>& casos) {
    for (const auto& c : casos) {
      std::string args;
      for (const auto& a : c.args) args += "[" + a + "]";
      EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado) << c.funcao << " " << args;
    }
  }
};

TEST_P(FieldExpressionsAdmissaoTeste, RegistraOsNomesUmaVezEDeixaOsDaPlataforma) {
  // The count and the two ends pin the registration order, so adding, removing or moving a name at
  // either end has to be reflected here.
  EXPECT_EQ(TnRuvFieldExpressionsAdmissao::NomesRegistrados().size(), 44u);
  EXPECT_EQ(TnRuvFieldExpressionsAdmissao::NomesRegistrados().front(), "HABILITAREMPCONTRATAAPRENDIZ");
  EXPECT_EQ(TnRuvFieldExpressionsAdmissao::NomesRegistrados().back(), "HABILITARSALCARNE");
  // The platform's five names must resolve as well, although the admission does not register them.
  for (const auto& nome : TnRuvFieldExpressionsAdmissao::NomesRegistrados())
    EXPECT_TRUE(FieldExpressionFunctions().TemFuncao(nome)) << nome;
  // A platform name in this list would mean the admission registers over a function that has
  // another owner.
  const auto proprios = TnRuvFieldExpressionsAdmissao::NomesProprios();
  for (const char* daPlataforma : {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", "PEGAEXTERNALVAR", "TRANSACAOCONTRATOVAZIO",
                                   "VERIFICAPERIODOAQUISITIVO", "PEGARDESCRTIPOJORNADA"})
    EXPECT_EQ(std::count(proprios.begin(), proprios.end(), daPlataforma), 0) << daPlataforma;
  // These are looked up in the function registry, not in NomesRegistrados(), since the screens'
  // extras are outside the 44 counted above.
  for (const char* extra : {"PEGARMASCARAESPECIAIS", "TIPOCONTRDOMECOOPCONGRUA", "PEGARPISFUNCIONARIO",
                            "PEGARHORAMINUTOATUAL", "PEGARDATACONVOCACAO", "PEGARVALORFUNCIONARIO"})
    EXPECT_TRUE(FieldExpressionFunctions().TemFuncao(extra)) << extra;
  // A second start is a no-op, and the first stop of two keeps the names.
  TnRuvFieldExpressionsAdmissao::Registrar();
  // This stop balances the start just above it. The names must survive because the tests that
  // follow in the same process still call them.
  TnRuvFieldExpressionsAdmissao::DesRegistrar();
  EXPECT_TRUE(FieldExpressionFunctions().TemFuncao("HABILITARSALCARNE"));
}

// Contract type codes are resolved through the seeded registry: 904 leads to type "04". Empty
// text, the unparsable "x" and the unregistered 9876 all answer "0" instead of failing. For
// PEGARCATEGORIATIPOCONTRATO the first argument chooses the source: "True" reads the registry and
// gives "01", "False" hands back the "7" it received.
TEST_P(FieldExpressionsAdmissaoTeste, TipoDeContratoECategoria) {
  // The three CLEARCATEGORIAADMISSAO rows form a sequence: "101" differs from the empty state and
  // answers "1", the same category again answers "0", and "103" answers "1" once more. Reordering
  // them changes the expected values.
  Conferir({
      {"TIPOCONTRDIRETOREAPOSENTADO", {""}, "0"},
      {"TIPOCONTRDIRETOREAPOSENTADO", {"908"}, "1"},
      {"TIPOCONTRDIRETOREAPOSENTADO", {"904"}, "1"},
      {"TIPOCONTRDIRETOREAPOSENTADO", {"901"}, "0"},
      {"TIPOCONTRDIRETOREAPOSENTADO", {"9876"}, "0"},
      {"TIPOCONTRDIRETOREAPOSENTADO", {"x"}, "0"},
      {"HABILITARSALCARNE", {"904"}, "1"},
      {"HABILITARSALCARNE", {"906"}, "1"},
      {"HABILITARSALCARNE", {"909"}, "1"},
      {"HABILITARSALCARNE", {"999"}, "1"},
      {"HABILITARSALCARNE", {"901"}, "0"},
      {"HABILITARSALCARNE", {""}, "0"},
      {"PEGARCATEGORIATIPOCONTRATO", {"True", "901", "7"}, "01"},
      {"PEGARCATEGORIATIPOCONTRATO", {"False", "901", "7"}, "7"},
      {"PEGARCATEGORIATIPOCONTRATO", {"True", "9876", "7"}, ""},
      {"PEGARCATEGSOCIALTIPOCONTRATO", {"0"}, ""},
      {"PEGARCATEGSOCIALTIPOCONTRATO", {"901"}, "101"},
      {"PEGARCATEGESOCIALCONTRATO", {"0", "5"}, "0"},
      {"CLEARCATEGORIAADMISSAO", {"101"}, "1"},
      {"CLEARCATEGORIAADMISSAO", {"101"}, "0"},
      {"CLEARCATEGORIAADMISSAO", {"103"}, "1"},
      {"HABILITAREMPCONTRATAAPRENDIZ", {""}, "1"},
      {"HABILITAREMPCONTRATAAPRENDIZ", {"1"}, "0"},
  });
  // The function stores the category it was last asked about, which is what the next call compares
  // with.
  EXPECT_EQ(ControleAdmissao().ultimaCategoria, "103");
}

// A period's first day counts as day one. From 01/03/2025, 45 days end on 14/04/2025, and the 45 +
// 45 days of both periods end on 29/05/2025. The second period needs the first one's days, so 0
// there gives no end date. The longer CLEARDIASEXPERIENCIA rows use the same count: 30 days from
// 02/03/2025 end on 31/03/2025, so 05/04/2025 no longer fits them and the days are cleared. Thirty
// more days end on 30/04/2025, which is kept, while 10/05/2025 is not.
TEST_P(FieldExpressionsAdmissaoTeste, PeriodosDeExperiencia) {
  Conferir({
      {"PEGARDIASCONTREXPERIENCIA", {"1", "45", "0", "01/03/2025", "3"}, "45"},
      {"PEGARDIASCONTREXPERIENCIA", {"1", "45", "0", "01/03/2025", "3"}, "45"},  // no day added again
      {"PEGARDIASCONTREXPERIENCIA", {"2", "45", "45", "01/03/2025", "3"}, "45"},
      {"PEGARDIASCONTREXPERIENCIA", {"1", "", "0", "01/03/2025", "3"}, ""},
      {"PEGARDIASCONTREXPERIENCIA", {"1", "45", "0", "x", "3"}, ""},
      {"PEGARDATAFIMEXPERIENCIA", {"1", "", "", "0", "0", "01/03/2025"}, ""},
      {"PEGARDATAFIMEXPERIENCIA", {"1", "", "", "45", "45", "01/03/2025"}, "14/04/2025"},
      {"PEGARDATAFIMEXPERIENCIA", {"2", "", "", "45", "45", "01/03/2025"}, "29/05/2025"},
      {"PEGARDATAFIMEXPERIENCIA", {"2", "", "", "0", "45", "01/03/2025"}, ""},
      {"PEGARDATAFIMEXPERIENCIA", {"1", "", "", "0", "45", ""}, ""},
  });
  // Clearing the end date: nothing held first, then a change of days or of
  // the admission date.
  ControleAdmissao().dataAdm = fw::teste::Data("01/03/2025");
  // The staged admission date already equals the one in the first row, so only the days can differ
  // there, and with none held the answer is "0". Going from 30 to 45 days, then from 01/03 to
  // 02/03, each answers "1". In the second period "x" counts as 0 days, so the following 20 is
  // again a first value and answers "0".
  Conferir({
      {"CLEARDATAFIMEXPERIENCIA", {"1", "30", "01/03/2025", ""}, "0"},
      {"CLEARDATAFIMEXPERIENCIA", {"1", "30", "01/03/2025", ""}, "0"},
      {"CLEARDATAFIMEXPERIENCIA", {"1", "45", "01/03/2025", ""}, "1"},
      {"CLEARDATAFIMEXPERIENCIA", {"1", "45", "02/03/2025", ""}, "1"},
      {"CLEARDATAFIMEXPERIENCIA", {"2", "x", "02/03/2025", ""}, "0"},
      {"CLEARDATAFIMEXPERIENCIA", {"2", "20", "02/03/2025", ""}, "0"},
  });
  // The calls wrote back what they received: the last days of each period in a field of its own,
  // and the new admission date.
  EXPECT_EQ(ControleAdmissao().diaContrExp, 45);
  EXPECT_EQ(ControleAdmissao().diaProrrogContrExp, 20);
  EXPECT_EQ(ControleAdmissao().dataAdm, fw::teste::Data("02/03/2025"));
  // Clearing the days: a recorded end date that changes.
  Conferir({
      {"CLEARDIASEXPERIENCIA", {"1", "14/04/2025", "45"}, "0"},
      {"CLEARDIASEXPERIENCIA", {"1", "14/04/2025", "45"}, "0"},
      {"CLEARDIASEXPERIENCIA", {"1", "20/04/2025", "45"}, "1"},
      {"CLEARDIASEXPERIENCIA", {"2", "10/05/2025", "20/04/2025", "20"}, "0"},
      {"CLEARDIASEXPERIENCIA", {"2", "10/05/2025", "21/04/2025", "20"}, "1"},
      {"CLEARDIASEXPERIENCIA", {"1", "x", "45"}, "0"},
  });
  // With the admission date (and the first days for the second period) the
  // days are cleared only when their end date moves while they stay and no
  // longer give it.
  Conferir({
      {"CLEARDIASEXPERIENCIA", {"1", "14/04/2025", "45", "01/03/2025"}, "0"},
      {"CLEARDIASEXPERIENCIA", {"1", "14/04/2025", "45", "01/03/2025"}, "0"},
      {"CLEARDIASEXPERIENCIA", {"1", "14/04/2025", "30", "01/03/2025"}, "0"},  // days typed
      {"CLEARDIASEXPERIENCIA", {"1", "30/03/2025", "30", "01/03/2025"}, "0"},  // their end date
      {"CLEARDIASEXPERIENCIA", {"1", "30/03/2025", "30", "02/03/2025"}, "0"},  // a new admission date
      {"CLEARDIASEXPERIENCIA", {"1", "31/03/2025", "30", "02/03/2025"}, "0"},  // and its end date
      {"CLEARDIASEXPERIENCIA", {"1", "05/04/2025", "30", "02/03/2025"}, "1"},  // an end date of its own
      {"CLEARDIASEXPERIENCIA", {"2", "30/04/2025", "31/03/2025", "30", "02/03/2025", "30"}, "0"},
      {"CLEARDIASEXPERIENCIA", {"2", "30/04/2025", "31/03/2025", "30", "02/03/2025", "30"}, "0"},
      {"CLEARDIASEXPERIENCIA", {"2", "10/05/2025", "31/03/2025", "30", "02/03/2025", "30"}, "1"},
  });
}

// The dates are counted from today so that the boundary between 30 and 31 days since admission
// stays put whenever the test runs.
TEST_P(FieldExpressionsAdmissaoTeste, PeriodoAquisitivoDeFerias) {
  // This must be a reference: assignments made through a copy would not reach the functions under
  // test.
  TnruvOControleAdmissao& c = ControleAdmissao();
  c.codigoDirFerias = 1;
  c.dataAdm = TnData::Hoje().SomarDias(-30);
  c.categESocial = 101;
  Conferir({{"HABILITARDATAINPERAQUIS", {"01"}, "0"}, {"HABILITARDATAINPERAQUIS", {""}, "0"}});
  // With the same 30 days, category 410 opens the field where 101 kept it closed, even for
  // contract type "11".
  c.categESocial = 410;
  Conferir({{"HABILITARDATAINPERAQUIS", {"01"}, "1"}, {"HABILITARDATAINPERAQUIS", {"11"}, "1"}});
  c.categESocial = 101;
  // One more day opens the field for category 101 with type "01". Types "11" and "04" stay closed,
  // so the days alone do not decide.
  c.dataAdm = TnData::Hoje().SomarDias(-31);
  Conferir({{"HABILITARDATAINPERAQUIS", {"01"}, "1"}, {"HABILITARDATAINPERAQUIS", {"11"}, "0"},
            {"HABILITARDATAINPERAQUIS", {"04"}, "0"}});
  // Without a vacation entitlement code the field is closed and has no value, even though 31 days
  // have passed.
  c.codigoDirFerias = 0;
  Conferir({{"HABILITARDATAINPERAQUIS", {"01"}, "0"}, {"PEGARVALORDATAINPERAQUIS", {"9911", "1", "01"}, ""}});
  c.codigoDirFerias = 1;
  // The proposed start of the acquisition period is the admission date itself. Type "08" gets
  // none.
  c.dataAdm = fw::teste::Data("10/02/2025");
  Conferir({{"PEGARVALORDATAINPERAQUIS", {"9911", "1", "01"}, "10/02/2025"},
            {"PEGARVALORDATAINPERAQUIS", {"9911", "1", "08"}, ""}});
}

// Most of these functions carry a flag telling whether to propose a value. With the flag on,
// PEGARDATAOPCAOFGTS turns an empty date into the staged 10/02/2025, provided the option is "1".
// With it off, the typed 05/05/2025 comes back. PEGARVALORTIPOINSCRSEFIP differs: with the flag
// off it answers empty even when "1" was typed.
TEST_P(FieldExpressionsAdmissaoTeste, SalarioFGTSEPagamento) {
  ControleAdmissao().dataAdm = fw::teste::Data("10/02/2025");
  Conferir({
      {"PEGARINFOSALARIO", {"TipoSalarios", "", "10/02/2025", "True"}, "1"},
      {"PEGARINFOSALARIO", {"ValorSalario", "", "10/02/2025", "True"}, "0"},
      {"PEGARINFOSALARIO", {"TipoSalarios", "", "10/02/2025", "False"}, "0"},
      {"PEGARINFOSALARIO", {"ValorSalario", "", "10/02/2025", "False"}, "0"},
      {"PEGARVALORRECEB13SAL", {"False", "1", "04"}, "1"},
      {"PEGARVALORRECEB13SAL", {"True", "05", "05"}, "0"},
      {"PEGARVALORRECEB13SAL", {"True", "0", "01"}, "1"},
      {"PEGARVALORFORMACALCULO", {}, "1"},
      {"PEGARVALORTIPOINSCRSEFIP", {"1", "False", "04"}, ""},
      {"PEGARVALORTIPOINSCRSEFIP", {"", "True", "04"}, "2"},
      {"PEGARVALORTIPOINSCRSEFIP", {"", "True", "99"}, "2"},
      {"PEGARVALORTIPOINSCRSEFIP", {"", "True", "01"}, "1"},
      {"PEGARDATAOPCAOFGTS", {"", "1", "True"}, "10/02/2025"},
      {"PEGARDATAOPCAOFGTS", {"05/05/2025", "1", "False"}, "05/05/2025"},
      {"PEGARDATAOPCAOFGTS", {"", "0", "True"}, ""},
      {"PEGARVALORCODIGOESTRUTSAL", {}, "0"},
  });
  // The first argument names the field wanted, and an unknown name is an error, not an empty
  // answer.
  EXPECT_NE(Erro([&] { Chamar("PEGARINFOSALARIO", {"Outro", "", "10/02/2025", "True"}); }), "");
}

// The month follows the staged admission date: March gives 3 and opens the field. Contract type
// "04" makes the month optional unless the first argument is "1". Calls with no arguments answer
// "0".
TEST_P(FieldExpressionsAdmissaoTeste, ContribuicaoSindical) {
  TnruvOControleAdmissao& c = ControleAdmissao();
  c.dataAdm = fw::teste::Data("31/03/2025");
  Conferir({
      {"PEGARVALORMESCONTRIBSIND", {"0", "01"}, "3"},
      {"CAMPOMESCONTRIBSINDHABILITADO", {"0", "01"}, "1"},
      {"HABILITARDESCANOADMISSAO", {"01"}, "1"},
      {"PEGARVALORDESCANOADMISSAO", {"01"}, "0"},
      {"CAMPOMESCONTRIBSINDOBRIGATORIO", {"0", "04"}, "0"},
      {"CAMPOMESCONTRIBSINDOBRIGATORIO", {"1", "04"}, "1"},
      {"CAMPOMESCONTRIBSINDOBRIGATORIO", {"0", "01"}, "1"},
      {"CAMPOMESCONTRIBSINDOBRIGATORIO", {}, "0"},
      {"PEGARVALORMESCONTRIBSIND", {}, "0"},
  });
  // An admission in November proposes month 12 and turns the year's discount flag to "1", where
  // March left it at "0".
  c.dataAdm = fw::teste::Data("10/11/2025");
  Conferir({{"PEGARVALORMESCONTRIBSIND", {"0", "01"}, "12"}, {"PEGARVALORDESCANOADMISSAO", {"01"}, "1"}});
  // With "1" as the first argument the month is 3 although the admission is in July, and the field
  // is closed to typing.
  c.dataAdm = fw::teste::Data("10/07/2025");
  Conferir({{"PEGARVALORMESCONTRIBSIND", {"1", "01"}, "3"}, {"CAMPOMESCONTRIBSINDHABILITADO", {"1", "01"}, "0"}});
  // A default TnData is no date, and the month then falls to 12.
  c.dataAdm = TnData();
  Conferir({{"PEGARVALORMESCONTRIBSIND", {"0", "01"}, "12"}});
  // Going from month 3 to 4 with the first value still "1" gives "0". With that value at "0" and
  // the month still 4, the answer is "1".
  Conferir({
      {"ALTEROUDESCONTOANUAL", {"1", "3", "0"}, "1"},
      {"ALTEROUDESCONTOANUAL", {"1", "4", "0"}, "0"},
      {"ALTEROUDESCONTOANUAL", {"0", "4", "0"}, "1"},
  });
}

TEST_P(FieldExpressionsAdmissaoTeste, EstabelecimentoEParticipacaoPAT) {
  // The table starts empty so that the first question about establishment 1 finds no row and
  // answers "0".
  Esvaziar({"CFGESTABRUV"});
  TnruvOControleAdmissao& c = ControleAdmissao();
  Conferir({{"PEGARVALORPARTICPAT", {"1", "1"}, "0"}});
  // Company and establishment unchanged: no query runs, whatever the table says.
  Semear("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"PARTICPAT", "1"}});
  // Establishment 1 now has a row saying "1", yet both answers stay "0", which shows that the
  // table was not read again.
  Conferir({{"LIMPARVALORPARTICPAT", {"1", "1"}, "0"}, {"PEGARVALORPARTICPAT", {"1", "1"}, "0"}});
  // A second establishment makes the pair change. LIMPARVALORPARTICPAT notices it once and answers
  // "1", PEGARVALORPARTICPAT then reads the new row, and a repeated question answers "0".
  Semear("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"PARTICPAT", "1"}});
  Conferir({{"LIMPARVALORPARTICPAT", {"1", "2"}, "1"}, {"PEGARVALORPARTICPAT", {"1", "2"}, "1"},
            {"LIMPARVALORPARTICPAT", {"1", "2"}, "0"}, {"LIMPARVALORPARTICPAT", {"0", "0"}, "0"}});
  // The last call passed 0 and 0, and that pair did not replace the establishment held before it.
  EXPECT_EQ(c.codigoEstab, 2);

  // The regional minimum wage: a state without one comes back as typed.
  Esvaziar({"CATEGMINREG"});
  // PR is the only state with a regional wage here, so "SP " takes the path that returns the text
  // untouched, trailing space included.
  Semear("CATEGMINREG", {{"SIGLAESTADO", "PR"}, {"CODIGOCATEG", 1}});
  const TnValor estadoEstab = PegarValorCampo("ESTAB", "SIGLAESTADO", "CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  // The establishment's own state is set to PR because it is the fallback when the state argument
  // is empty.
  ExecutarSQLDireto("UPDATE ESTAB SET SIGLAESTADO = 'PR' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  // The fallback goes through the staged establishment, so it has to point at the row just
  // updated.
  c.codigoEstab = 1;
  Conferir({
      {"PEGARVALORSIGLAESTADOMINREG", {"1", "SP "}, "SP "},
      {"PEGARVALORSIGLAESTADOMINREG", {"1", "PR"}, "PR"},
      {"PEGARVALORSIGLAESTADOMINREG", {"1", ""}, "PR"},
      {"HABILITACODIGOCATEG", {"1", "", "01"}, "1"},
      {"HABILITACODIGOCATEG", {"1", "", "04"}, "0"},
      {"HABILITACODIGOCATEG", {"1", "SP", "01"}, "0"},
  });
  // With no establishment staged there is no state to fall back on, and the answer is empty.
  c.codigoEstab = 0;
  Conferir({{"PEGARVALORSIGLAESTADOMINREG", {"1", ""}, ""}});
  (void)estadoEstab;
}

TEST_P(FieldExpressionsAdmissaoTeste, EstrangeirosELeiaute) {
  Conferir({
      {"PAISESOCIALFORABRASIL", {"SP"}, "0"},
      {"PAISESOCIALFORABRASIL", {""}, "0"},
  });
  // Country 2 has no eSocial code and country 3 has one. That is the only difference the rule
  // should see between states XX and YY, both marked as outside Brazil. XX and the unregistered ZZ
  // answer "0", YY answers "1".
  Semear("PAIS", {{"CODIGOPAIS", 2}, {"NOMEPAIS", "SEM CÓDIGO"}});
  Semear("PAIS", {{"CODIGOPAIS", 3}, {"NOMEPAIS", "ARGENTINA"}, {"CODIGOPAISESOCIAL", 63}});
  Semear("ESTADO", {{"SIGLAESTADO", "XX"}, {"NOMEESTADO", "SEM CÓDIGO"}, {"ESTADOBRASIL", "0"}, {"CODIGOPAIS", 2}});
  Semear("ESTADO", {{"SIGLAESTADO", "YY"}, {"NOMEESTADO", "BUENOS AIRES"}, {"ESTADOBRASIL", "0"}, {"CODIGOPAIS", 3}});
  Conferir({{"PAISESOCIALFORABRASIL", {"XX"}, "0"}, {"PAISESOCIALFORABRASIL", {"ZZ"}, "0"},
            {"PAISESOCIALFORABRASIL", {"YY"}, "1"}});
  ControleAdmissao().tipoVisto = 6;
  Conferir({{"VISTORESIDEFORABRASIL", {}, "0"}, {"CFGOBRIGATORIEDADECAMPOSGERAL", {"1", "", "X"}, "1"},
            {"CFGOBRIGATORIEDADECAMPOSGERAL", {"1", "", ""}, "0"}, {"PEGARVALOREMPRESA", {"7"}, "7"},
            {"PEGARVALORFUNCIONARIO", {"12"}, "12"}, {"PEGARMASCARAESPECIAIS", {"ntInsFedPIS"}, "999.99999.99.9"},
            {"PEGARMASCARAESPECIAIS", {"ntInsFedCPF"}, "999.999.999-99"},
            {"PEGARMASCARAESPECIAIS", {"ntInsFedCNPJ"}, "99.999.999/9999-99"}});
  // The simplified-layout flag follows the company's layout.
  const std::string simplificado = Chamar("PEGAREHLEIAUTESIMPLICADOEMP", {"1"});
  // The expected value is derived from the flag just read, because the layout in force for company
  // 1 is not fixed by this test: a simplified layout means the field is not required.
  EXPECT_EQ(Chamar("CFGOBRIGATORIEDADECAMPOS", {"1", "", "X"}), simplificado == "1" ? "0" : "1");
  // Company 9999 gives the same inverse relation with fixed values: "0" for the flag, then "1" for
  // the obligation.
  EXPECT_EQ(Chamar("PEGAREHLEIAUTESIMPLICADOEMP", {"9999"}), "0");
  EXPECT_EQ(Chamar("CFGOBRIGATORIEDADECAMPOS", {"9999", "", "X"}), "1");
}

TEST_P(FieldExpressionsAdmissaoTeste, FuncoesDaPlataformaQueAAdmissaoChama) {
  EXPECT_EQ(Chamar("EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {""}), "0");
  EXPECT_EQ(Chamar("EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"1", "01/01/2000"}), "0");  // before its first competence
  // Without a date the answer is not pinned down here, so the check is only that the call
  // completes.
  EXPECT_NO_THROW(Chamar("EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"1"}));
  // A call without a name is an error with this exact text, whereas a name that was never defined
  // answers empty.
  EXPECT_EQ(Erro([&] { Chamar("PEGAEXTERNALVAR", {}); }), "Erro ao buscar valor externo PEGAEXTERNALVAR");
  EXPECT_EQ(Chamar("PEGAEXTERNALVAR", {"gNaoDefinido"}), "");
  // The live S-2200 transaction of a contract is the employee registry's
  // test (its module tests seed the transaction tables of the eSocial layer).
  Conferir({{"TRANSACAOCONTRATOVAZIO", {"True", "1", "9901"}, "1"},
            {"TRANSACAOCONTRATOVAZIO", {"False", "x", "9901"}, "0"}});
}

// For the PIS the typed value wins: "999" is returned although another number is staged. The
// staged number is used only when the field is empty and the flag is "True".
TEST_P(FieldExpressionsAdmissaoTeste, ValoresDaTelaDeConvocacaoEDoPIS) {
  TnruvOControleAdmissao& c = ControleAdmissao();
  c.pisFunc = "123.45678.90-1";
  Conferir({{"PEGARPISFUNCIONARIO", {"", "True"}, "123.45678.90-1"},
            {"PEGARPISFUNCIONARIO", {"", "False"}, ""},
            {"PEGARPISFUNCIONARIO", {"999", "True"}, "999"},
            {"PEGARHORAMINUTOATUAL", {"0815"}, "0815"},
            {"PEGARDATACONVOCACAO", {""}, ""},
            {"TIPOCONTRDOMECOOPCONGRUA", {}, "0"}});
  // Hours and minutes are read as one number, so 08:15 becomes 815 and the last minute of the day
  // 2359. An empty answer would make the conversion throw and fail the test.
  const int hhmm = std::stoi(Chamar("PEGARHORAMINUTOATUAL", {""}));
  EXPECT_GE(hhmm, 0);
  EXPECT_LT(hhmm, 2400);
  // The call passes the convocation's code but no company, so the staged company is set to match
  // the row seeded next.
  c.codigoEmpresa = 1;
  Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOCONVOCACAO", 99001},
                                    {"DATAINICIAL", fw::teste::Data("05/06/2025")},
                                    {"DATAFINAL", fw::teste::Data("10/06/2025")}});
  // The answer is the initial date, 05/06/2025, not the final one.
  Conferir({{"PEGARDATACONVOCACAO", {"99001"}, "05/06/2025"}});
}

}  // namespace

// The preliminary record's contract code: the next free one for a row with
// a contract type, and closed once its S-2190 went out.
TEST_P(FieldExpressionsAdmissaoTeste, CodigoDoContratoPreliminar) {
  // The next free code depends on the contracts already in the database, so it is asked for
  // instead of being written as a constant.
  const std::string proximo = std::to_string(bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(1));
  // A company or contract type of 0 yields no code at all. With no transaction seeded yet, the
  // S-2190 question answers "0".
  Conferir({{"PEGARMAXFUNCCONTR", {"1", "2"}, proximo},
            {"PEGARMAXFUNCCONTR", {"1", "0"}, ""},
            {"PEGARMAXFUNCCONTR", {"0", "2"}, ""},
            {"TEMS2190ENVIADO", {"1", "529.982.247-25", "M900", "900"}, "0"},
            {"TEMS2190ENVIADO", {"", "529.982.247-25", "M900", "900"}, "0"}});
  // The header row carries the event and the sent status, the next one the employee's data, and
  // the two are joined by company and transaction code 7101.
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 7101}, {"EVENTO", std::string("S-2190")},
                              {"STATUS", bookkeeping::kStatusEnviada}, {"VERSAOLEIAUTEESOCIAL", 0}, {"OPERACAO", 1}});
  // The CPF is stored as bare digits while the calls pass it with punctuation, so a match also
  // shows that the function compares the two forms as equal.
  Semear("ESOCIALDADOSS2190", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 7101},
                               {"CPFFUNC", std::string("52998224725")}, {"DATAADM", fw::teste::Data("01/04/2026")},
                               {"MATRICULAESOCIAL", std::string("M900")}, {"CODIGOFUNCCONTR", 900}});
  // The same CPF and contract code under registration M901 do not match, so the registration takes
  // part in the search.
  Conferir({{"TEMS2190ENVIADO", {"1", "529.982.247-25", "M900", "900"}, "1"},
            {"TEMS2190ENVIADO", {"1", "529.982.247-25", "M901", "900"}, "0"}});
}

// TEST_P cases run only for the parameters a suite is instantiated with, and this macro takes the
// place of that instantiation for the fixture.
TAVIREL_NOS_DOIS_MOTORES(FieldExpressionsAdmissaoTeste);

}  // namespace nRuvFieldExpressionsAdmissao_U_test
}  // namespace corvane
