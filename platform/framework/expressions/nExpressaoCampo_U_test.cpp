#include "nExpressaoCampo_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nExpressaoCampo_U_test {
namespace {

// Takes the day first, as dates are written in the expressions, and turns the order round for
// DeAnoMesDia.
TnData D(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }
TnDecimal Dec(const char* texto) { return TnDecimal::DeTexto(texto); }

// Functions the tests' expressions call. The counting one keeps its count in
// the row's store, as a function with state must.
void RegistrarFuncoesDeTeste() {
  // The registry is reached by reference and outlives a single test. This function runs for the
  // fixture and again in the CamposReferenciados test, so registering the same name twice has to
  // be accepted.
  auto& r = FieldExpressionFunctions();
  // Arguments arrive as texts, so ArgInteiro reads the number back: the row's CODIGOEVENTO of 100
  // comes as "100" and gives true.
  r.RegisterFunction("VERIFICACAMPOVALOR", [](const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
    return TnValor(ArgInteiro(a, 0) == 100);
  });
  r.RegisterFunction("TIPOCONTRDOMECOOPCONGRUA", [](const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(false); });
  r.RegisterFunction("PEGARMASCARAESPECIAIS", [](const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
    return TnValor(a.at(0) == "ntInsFedPIS" ? "999.99999.99.9" : "");
  });
  r.RegisterFunction("PEGARCENTROCUSTOOUTRAEMPRESA", [](const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(); });
  r.RegisterFunction("TESTEJUNTAR", [](const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
    std::string r;
    // The bar goes before each item but the first, so empty arguments stay visible as neighbouring
    // bars, and a call without arguments gives "".
    for (std::size_t i = 0; i < a.size(); ++i) r += (i ? "|" : "") + a[i];
    return TnValor(r);
  });
  r.RegisterFunction("TESTECONTAR", [](const TnArgumentosExpressao&, ITnLinhaExpressao& linha) {
    // Pegar hands back the stored counter itself, so the increment remains in the row's store; the
    // first call on a row answers 1.
    return TnValor(++linha.EstadoFuncoes().Pegar<int>("TESTECONTAR"));
  });
  r.RegisterFunction("TESTEFALHAR", [](const TnArgumentosExpressao&, ITnLinhaExpressao&) -> TnValor {
    // Throws when it is called at all, which turns the evaluation of a branch that was not chosen
    // into a test failure.
    throw std::runtime_error("avaliado sem ser escolhido");
  });
}

class ExpressaoCampo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegistrarFuncoesDeTeste(); }

  // googletest builds a new fixture object for each test, so this row, and the function counters
  // in its store, start afresh every time.
  void SetUp() override {
    // The kinds matter to the expected results: TIPOPIX is a number while MODOPGTO is a text
    // holding a digit, CODIGOCONVOCACAO is null, and DATAZERO is a date without a value, which the
    // cases expect to count as empty.
    const std::pair<const char*, TnValor> campos[] = {
        {"CATEGESOCIAL", TnValor(107)},          {"TIPOCONTR", TnValor("4")},
        {"MODOPGTO", TnValor("3")},              {"TIPOPIX", TnValor(1)},
        {"TIPOCHAVEPIX", TnValor("01")},         {"CODIGOCONVOCACAO", TnValor()},
        {"DATACONVOCACAO", TnValor(D(15, 3, 2024))}, {"SITUACAO", TnValor("2")},
        {"DEFFISICA", TnValor("0")},             {"DEFREABILITADO", TnValor("1")},
        {"CPFFUNC", TnValor("12345678901")},     {"DATAADM", TnValor(D(10, 5, 2023))},
        {"DIASFERIAS", TnValor(30)},             {"DIASABONO", TnValor(10)},
        {"RECEITAANEXOOUTRAS", TnValor(Dec("1234.56"))}, {"RECEITAANEXOIV", TnValor(Dec("0.44"))},
        {"CODIGOSINDDISSIDIO", TnValor()},       {"NOME", TnValor("Ação")},
        {"DATAZERO", TnValor(TnData())},         {"COMPETINI", TnValor(D(1, 1, 2024))},
        {"COMPETFIM", TnValor(D(1, 1, 2024))},   {"VALOREVENTO", TnValor(Dec("150.00"))},
        {"CODIGOEVENTO", TnValor(100)},          {"TPINSCR", TnValor(2)},
        {"CODIGOTIPOCALC", TnValor(7)},          {"TIPODCTOCOMPL", TnValor(3)},
        {"NUMEROINSCRINSS", TnValor("123")},     {"AGENTEINTEGRACAO", TnValor(5)},
        {"TEXTOLIVRE", TnValor("abc")},          {"ESPACOS", TnValor("   ")},
    };
    for (const auto& [nome, valor] : campos) linha.DefinirCampo(nome, valor);
    // Only these two modules have a state; FORMSTATE on another name is expected to give an empty
    // text.
    linha.DefinirEstadoModulo("TnRuvDMAfastamento", "dsInsert");
    linha.DefinirEstadoModulo("TnRuvDMPeriodoCalculo", "dsBrowse");
  }

  // Compiles anew and evaluates without a shared context, so answers cached by EXTERNO do not pass
  // from one call of this helper to the next.
  TnValor Avaliar(std::string_view texto) { return TnExpressaoCompilada(texto).Avaliar(linha); }

  TnLinhaExpressaoValores linha;
};

// The expected value stands for its kind too: the loop compares Tipo as well as the value.
struct TnCaso {
  const char* expressao;
  TnValor esperado;
};

TEST_F(ExpressaoCampo, ExpressionsOfTheSystemGiveTheirValuesOnARow) {
  // Some results worked out: COPY counts characters from 1, so 8, 4 on "12345678901" gives "8901",
  // and 2, 2 on "Ação" gives "çã". On a date it works on the text "10/05/2023", where 4, 2 is
  // "05". SOMAR adds days to a date, 10/05 + 1 + 2 = 13/05, and INCDAY with 30 passes the 31 days
  // of May to reach 09/06. A null is less than or equal to 0 and equal to "", yet not equal to 0.
  const TnCaso casos[] = {
      {R"(AND([ IGUAL (1, TIPOPIX), IGUAL ( MODOPGTO , "3" ) ]))", TnValor(true)},
      {R"(IGUAL ( 1, TIPOPIX ) AND IN( TIPOCHAVEPIX, ["01","02"] ))", TnValor(true)},
      {R"(IGUAL ( 2, TIPOPIX ) OR IGUAL ( 1, TIPOPIX ) AND IGUAL(MODOPGTO, "3"))", TnValor(true)},
      {R"(OR([ DIFERENTE(1, TIPOPIX), NOT(IGUAL ( MODOPGTO , "3" )) ]))", TnValor(false)},
      {R"(IF( IN( CATEGESOCIAL, ["107","108"] ) , 1 , 0 ))", TnValor(1)},
      {R"(IF( IN( CATEGESOCIAL, [107,108] ) , 1 , 0 ))", TnValor(1)},
      {R"(IF(IN(TIPOCONTR,["4","8"]),'0','1'))", TnValor("0")},
      {R"(NOT(IN(TIPOCONTR,["4","5","8"])))", TnValor(false)},
      {R"(IF( IGUAL(DEFFISICA, "0"), 3, IF(IGUAL(DEFREABILITADO, "1"), 1, 2) ))", TnValor(3)},
      {R"(OR([ NOT( VAZIO( CODIGOCONVOCACAO ) ), NOT( VAZIO( DATACONVOCACAO ) ) ]))", TnValor(true)},
      {R"(AND([ IN( CATEGESOCIAL, ["111"] ), IN(SITUACAO, ["0", "2", "3"]) ]))", TnValor(false)},
      {R"(IF( AND([ IN( CATEGESOCIAL, ["111"] ), IN(SITUACAO, ["0", "2", "3"]) ]), 2, ))", TnValor()},
      {R"(IF(IGUAL(TIPOPIX, 2), 1))", TnValor()},
      {R"(CASE(TPINSCR, [1,2], ["999.999.999-99","99.999.999/9999-99"],""))", TnValor("99.999.999/9999-99")},
      {R"(CASE(TPINSCR, [5,6], ["a","b"]))", TnValor()},
      {R"(CASE(TPINSCR, [5,6], ["a","b"], []))", TnValor()},  // an empty list as the default: none
      {R"(IF(IGUAL(1, 2), 1, []))", TnValor()},
      {R"(CASE(CODIGOTIPOCALC,[7,9,15],[1,3,2],''))", TnValor(1)},
      {R"(OR([ IGUAL(CODIGOTIPOCALC, 9), AND([IGUAL(CODIGOTIPOCALC, 7), IGUAL(TIPODCTOCOMPL, 3)])]))", TnValor(true)},
      {R"(AND(IGUAL(CODIGOTIPOCALC, 7), IGUAL(TIPODCTOCOMPL, 4)))", TnValor(false)},
      {R"(SOMAR( RECEITAANEXOOUTRAS , [RECEITAANEXOIV]))", TnValor(Dec("1235.00"))},
      {R"(SUBTRAIR(SOMAR(DIASFERIAS,[DIASABONO]),[1]))", TnValor(std::int64_t{39})},
      {R"(SOMAR(DATAADM, [1, 2]))", TnValor(D(13, 5, 2023))},
      {R"(COPY(CPFFUNC, 1, 7))", TnValor("1234567")},
      {R"(COPY(CPFFUNC, 8, 4))", TnValor("8901")},
      {R"(COPY(NOME, 2, 2))", TnValor("çã")},
      {R"(COPY(NOME, 0, 99))", TnValor("Ação")},
      {R"(COPY(DATAADM, 4, 2))", TnValor("05")},
      {R"(MONTHOF(DATAADM))", TnValor(5)},
      {R"(MONTHOF(DATAZERO))", TnValor()},
      {R"(RETORNARPRIMEIRODIADATA(DATAADM))", TnValor(D(1, 5, 2023))},
      {R"(RETORNARPRIMEIRODIADATA('31/12/2023'))", TnValor(D(1, 12, 2023))},
      {R"(RETORNARPRIMEIRODIADATA(DATAZERO))", TnValor()},
      {R"(INCDAY(DATAADM, 30))", TnValor(D(9, 6, 2023))},
      {R"(INCDAY('31/12/2023'))", TnValor(D(1, 1, 2024))},
      {R"(INCDAY(DATAZERO, 1))", TnValor()},
      {R"(IN(FORMSTATE("TnRuvDMAfastamento"),["dsInsert","dsEdit"]))", TnValor(true)},
      {R"(IGUAL(FORMSTATE("TnRuvDMPeriodoCalculo"),"dsInsert"))", TnValor(false)},
      {R"(FORMSTATE("NaoAberto"))", TnValor("")},
      {R"(MENORIGUAL(CODIGOSINDDISSIDIO , 0 ))", TnValor(true)},
      {R"(IGUAL(CODIGOSINDDISSIDIO, 0))", TnValor(false)},
      {R"(IGUAL(CODIGOSINDDISSIDIO, ""))", TnValor(true)},
      {R"(OR([VAZIO(COMPETINI),IGUAL(COMPETINI,COMPETFIM)]))", TnValor(true)},
      {R"(AND([VAZIO(DATAZERO), VAZIO(ESPACOS), NOT(VAZIO(TIPOPIX))]))", TnValor(true)},
      {R"(NOT(1))", TnValor(false)},
      {R"(MAIORQUE(AGENTEINTEGRACAO, "0"))", TnValor(true)},
      {R"(MAIORQUE("10", "9"))", TnValor(false)},  // two texts compare as texts
      {R"(MAIORQUE(10, "9"))", TnValor(true)},
      {R"(MAIORQUE(DATACONVOCACAO, DATAADM))", TnValor(true)},
      {R"(MENORQUE(DATACONVOCACAO, "01/01/2025"))", TnValor(true)},
      {R"(MAIORIGUAL(VALOREVENTO, 150))", TnValor(true)},
      {R"(IGUAL(1.50, 1.5))", TnValor(true)},
      {R"(IF(EXTERNO("VERIFICACAMPOVALOR",[CODIGOEVENTO]),VALOREVENTO,0))", TnValor(Dec("150.00"))},
      {R"(IF(  AND([    EXTERNO("TIPOCONTRDOMECOOPCONGRUA" , []),    NOT(IN(CATEGESOCIAL, ["902"]))  ]),  EXTERNO("PEGARMASCARAESPECIAIS" , ["ntInsFedPIS"]),  IF(    NOT(VAZIO(NUMEROINSCRINSS)),    EXTERNO("PEGARMASCARAESPECIAIS" , ["ntInsFedPIS"]),    ""  )))",
       TnValor("999.99999.99.9")},
      {R"(IGUAL(EXTERNO("PEGARCENTROCUSTOOUTRAEMPRESA" ,[CODIGOEMPRESA,CODIGOOUTEMP]),""))", TnValor(true)},
      {R"(NOT (VERIFICACAMPOVALOR(CODIGOEVENTO)))", TnValor(false)},
      {R"(igual(tipopix, 1))", TnValor(true)},
      {R"('It''s')", TnValor("It's")},
      {R"("a""b")", TnValor("a\"b")},
      {R"(-1.50)", TnValor(Dec("-1.50"))},
      {R"(3000000000)", TnValor(std::int64_t{3000000000})},
      {R"(False)", TnValor(false)},
  };
  // Read by the PEGARCENTROCUSTOOUTRAEMPRESA case: its function ignores the arguments, but they
  // are evaluated first, and a field missing from the row is an error.
  linha.DefinirCampo("CODIGOEMPRESA", TnValor(1));
  linha.DefinirCampo("CODIGOOUTEMP", TnValor(2));
  for (const auto& c : casos) {
    TnValor v = Avaliar(c.expressao);
    EXPECT_EQ(v, c.esperado) << c.expressao << " gave " << v.ComoString();
    // Checked apart from the value, so that a sum answering 39 as a 64-bit integer could not
    // change to another numeric kind unnoticed.
    EXPECT_EQ(v.Tipo(), c.esperado.Tipo()) << c.expressao;
  }
}

TEST_F(ExpressaoCampo, RegisteredFunctionsReceiveTexts) {
  // One argument list serves both ways of calling, directly by name and through the list of
  // EXTERNO, which must hand the function the same texts.
  const char* juntar = R"(DATAADM, DATAZERO, CODIGOSINDDISSIDIO, RECEITAANEXOOUTRAS, true, "x", FORMSTATE("TnRuvDMAfastamento"), CATEGESOCIAL)";
  // The zero date and the null each become an empty text, hence three bars in a row after the
  // first date; true becomes "1" and the decimal keeps its point.
  const std::string esperado = "10/05/2023|||1234.56|1|x|dsInsert|107";
  EXPECT_EQ(Avaliar(std::string("TESTEJUNTAR(") + juntar + ")"), TnValor(esperado));
  EXPECT_EQ(Avaliar(std::string("EXTERNO(\"TESTEJUNTAR\", [") + juntar + "])"), TnValor(esperado));
  // The list may be left out, which means no arguments, and the quoted name is found whatever its
  // case.
  EXPECT_EQ(Avaliar(R"(EXTERNOSEMCACHE("testejuntar"))"), TnValor(""));
  // A date-time at midnight is written as a date alone; with any other time, as in the next line,
  // hours, minutes and seconds follow.
  EXPECT_EQ(TextoArgumento(TnValor(TnDataHora::DeComponentes(2024, 3, 15, 0, 0))), "15/03/2024");
  EXPECT_EQ(TextoArgumento(TnValor(TnDataHora::DeComponentes(2024, 3, 15, 8, 30))), "15/03/2024 08:30:00");
}

TEST_F(ExpressaoCampo, OnlyTheChosenBranchIsEvaluated) {
  // TESTEFALHAR sits where evaluation must not arrive. TPINSCR is 2, so CASE takes the second
  // result. In the fourth text AND stops at IGUAL(TIPOPIX, 9), since TIPOPIX is 1, and the OR 1
  // then makes the whole true.
  const char* expressoes[] = {
      "IF(true, 1, TESTEFALHAR())",
      "IF(IGUAL(TIPOPIX, 2), TESTEFALHAR(), 1)",
      "CASE(TPINSCR, [1, 2], [TESTEFALHAR(), 1], TESTEFALHAR())",
      "AND([IGUAL(TIPOPIX, 1), 1, IGUAL(TIPOPIX, 9), TESTEFALHAR()]) OR 1",
      "OR([IGUAL(TIPOPIX, 1), TESTEFALHAR()])",
  };
  for (const char* e : expressoes) EXPECT_TRUE(EhVerdadeiro(Avaliar(e))) << e;
  // The counterpart: once its branch is chosen the function does throw, without which the cases
  // above would prove nothing.
  EXPECT_THROW(Avaliar("IF(false, 1, TESTEFALHAR())"), std::runtime_error);
}

TEST_F(ExpressaoCampo, ExternoCachesPerContextAndExternoSemCacheNever) {
  // The counter runs on through the whole test, so the expected numbers depend on the order of
  // these statements. The arguments are part of what identifies a cached call: [1] is answered
  // once, [2] is called separately.
  TnExpressaoCompilada comCache(R"(SOMAR(EXTERNO("TESTECONTAR", [1]), [EXTERNO("TESTECONTAR", [1]), EXTERNO("TESTECONTAR", [2])]))");
  TnExpressaoCompilada semCache(R"(SOMAR(EXTERNOSEMCACHE("TESTECONTAR", [1]), [EXTERNOSEMCACHE("TESTECONTAR", [1])]))");
  // 1st and 2nd calls share the answer 1; [2] is a new call answering 2.
  EXPECT_EQ(comCache.Avaliar(linha), TnValor(std::int64_t{1 + 1 + 2}));
  // Calls 3 and 4, both made.
  EXPECT_EQ(semCache.Avaliar(linha), TnValor(std::int64_t{3 + 4}));

  // A context owned by the caller keeps the answers across evaluations for as long as it is passed
  // along, here through two calls giving 5.
  TnContextoAvaliacao rodada;
  TnExpressaoCompilada umaChamada(R"(EXTERNO("TESTECONTAR", ["x"]))");
  EXPECT_EQ(umaChamada.Avaliar(linha, rodada), TnValor(5));
  EXPECT_EQ(umaChamada.Avaliar(linha, rodada), TnValor(5));  // the round's answer
  EXPECT_EQ(umaChamada.Avaliar(linha), TnValor(6));          // a new round calls again
  // Clearing drops the stored 5, so the function is called again. The count is 7 because the
  // evaluation without this context had already used 6.
  rodada.Limpar();
  EXPECT_EQ(umaChamada.Avaliar(linha, rodada), TnValor(7));

  // The count lives in the row's store: another row starts from nothing.
  TnLinhaExpressaoValores outra;
  EXPECT_EQ(umaChamada.Avaliar(outra), TnValor(1));
}

// posicao is counted from 1 in characters, not bytes: in IGUAL("ção", 1)) the surplus parenthesis
// is number 16, although ç and ã take two bytes each. problema is a fragment looked for in the
// message.
struct TnCasoErro {
  const char* expressao;
  std::size_t posicao;
  const char* problema;
};

TEST_F(ExpressaoCampo, MalformedExpressionsNameWhereAndWhat) {
  // A text that ends too early is reported one past its last character: "IF(TIPOPIX, 1, 2" has 16,
  // so the position is 17. A wrong number of arguments points at the function's name, a wrong
  // argument at the argument itself, and an unregistered function at its quoted name inside
  // EXTERNO.
  const TnCasoErro casos[] = {
      {"IF(TIPOPIX, 1, 2", 17, "esperado \",\" ou \")\""},
      {"IF(TIPOPIX, 1, 2))", 18, "esperado o fim da expressão"},
      {"IGUAL(TIPOPIX, 1) IGUAL(TIPOPIX, 2)", 19, "esperado o fim da expressão"},
      {"IGUAL(\"ção\", 1))", 16, "esperado o fim da expressão"},
      {"NAOEXISTE(TIPOPIX)", 1, "função desconhecida NAOEXISTE"},
      {R"(AND([TIPOPIX, EXTERNO("NAOREGISTRADA", [TIPOPIX])]))", 23, "função desconhecida NAOREGISTRADA"},
      {"EXTERNO(TIPOPIX, [1])", 9, "entre aspas"},
      {"IGUAL(TIPOPIX)", 1, "IGUAL espera 2 argumento(s), recebeu 1"},
      {"IF(TIPOPIX)", 1, "IF espera de 2 a 3 argumentos"},
      {"IGUAL(TIPOPIX, )", 16, "argumento ausente em IGUAL"},
      {"AND([TIPOPIX, ])", 15, "esperado um valor"},
      {"IN(TIPOPIX, 1)", 13, "IN espera uma lista"},
      {"IGUAL([1], 1)", 7, "IGUAL não espera uma lista"},
      {"CASE(TIPOPIX, [1,2], [3])", 22, "tamanhos diferentes"},
      {"IN(TIPOPIX, [1, [2]])", 17, "lista dentro de lista"},
      {"[1, 2]", 1, "lista fora dos argumentos"},
      {"IGUAL(TIPOPIX, 1) AND [1]", 23, "lista fora dos argumentos"},
      {"12abc", 1, "número inválido"},
      {"IGUAL(TIPOPIX, 1.2.3)", 16, "número inválido"},
      {"IGUAL(TIPOPIX, 1.)", 16, "número inválido"},
      {"- TIPOPIX", 3, "esperado um número"},
      {"IGUAL(TIPOPIX, 'aberto)", 16, "texto sem a aspa de fecho"},
      {"IGUAL(TIPOPIX; 1)", 14, "caractere inesperado ';'"},
      {"", 1, "expressão vazia"},
      {"IGUAL(TIPOPIX, 1) AND", 22, "esperado um valor"},
  };
  for (const auto& c : casos) {
    try {
      // Construction alone must throw. No row takes part, so each of these mistakes is found
      // before any evaluation.
      TnExpressaoCompilada e(c.expressao);
      // Records the failure and lets the loop go on, so one text that compiles does not hide the
      // remaining cases.
      ADD_FAILURE() << c.expressao << " compiled";
    } catch (const EnExpressao& erro) {
      EXPECT_EQ(erro.Posicao(), c.posicao) << c.expressao << ": " << erro.what();
      EXPECT_NE(erro.Problema().find(c.problema), std::string::npos) << c.expressao << ": " << erro.what();
      EXPECT_EQ(erro.Expressao(), c.expressao);
      EXPECT_NE(std::string(erro.what()).find(c.expressao), std::string::npos);
    }
  }
}

TEST_F(ExpressaoCampo, FailuresOnTheRowNameTheCall) {
  // These texts compile and fail only when they meet the row. An unknown field is reported at its
  // own place, 7 in the first case, and a value that cannot be converted at the start of the call
  // that received it.
  const TnCasoErro casos[] = {
      {"IGUAL(NAOHA, 1)", 7, "NAOHA"},
      {"INCDAY(CPFFUNC, 1)", 1, "INCDAY"},
      {"NOT(TEXTOLIVRE)", 1, "não é um valor lógico"},
      {"SOMAR(TEXTOLIVRE, [1])", 1, "SOMAR"},
  };
  for (const auto& c : casos) {
    try {
      Avaliar(c.expressao);
      ADD_FAILURE() << c.expressao << " evaluated";
    } catch (const EnExpressao& erro) {
      EXPECT_EQ(erro.Posicao(), c.posicao) << c.expressao << ": " << erro.what();
      EXPECT_NE(erro.Problema().find(c.problema), std::string::npos) << c.expressao << ": " << erro.what();
    }
  }
  // A bare field has no call to name; as a condition, "abc" cannot be read as true or false, so
  // AvaliarCondicao refuses it.
  EXPECT_THROW(TnExpressaoCompilada("TEXTOLIVRE").AvaliarCondicao(linha), EnExpressao);
}

// A row where every field is still empty, as on a new record.
class TnLinhaNova : public ITnLinhaExpressao {
 public:
  // Answers null whatever the name, so no expression can fail here for an unknown field.
  TnValor ValorCampo(std::string_view) const override { return {}; }
  std::string EstadoModulo(std::string_view) const override { return "dsInsert"; }
  TnContextoHost* ContextoHost() const override { return nullptr; }
};

TEST(ExpressoesDoSistema, TheLongFormsCompileAndRunOnANewRecord) {
  // Each name needs a registration before the texts below compile. The functions answer null,
  // which sends the expressions through their handling of empty values.
  for (const char* nome : {"FUNCTIMESTAMPADD", "PEGARVALORFUNCCONTRATO", "PEGARVALORCAUSADEMISSAO", "PEGARDATAAVISO",
                           "PEGARDATAFINALABONO", "PEGARVALORDATATERMINO", "VALIDAULTIMOEVENTO",
                           "EHLEIAUTESIMPLIFICADOESOCIAL", "CONSULTAFUNCAONUTIL", "UTILIZAPPP", "CONCESSAODOABONO"})
    FieldExpressionFunctions().RegisterFunction(nome, [](const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(); });
  const char* expressoes[] = {
      R"(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(CODIGOCAUSA)),IN(AVISOPREVIO,[2,4]),OR([AND([NOT(MAIORIGUAL(DATAAVPREVIO,EXTERNO("FUNCTIMESTAMPADD",[8,1,EXTERNO("PEGARVALORFUNCCONTRATO",[CODIGOEMPRESA,CODIGOFUNCCONTR,"FLD_DATAADM"])]))),IGUAL(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_AVISOPREVINDEN1"]),1)]),AND([MAIORIGUAL(DATAAVPREVIO,EXTERNO("FUNCTIMESTAMPADD",[8,1,EXTERNO("PEGARVALORFUNCCONTRATO",[CODIGOEMPRESA,CODIGOFUNCCONTR,"FLD_DATAADM"])])),IGUAL(EXTERNO("PEGARVALORCAUSADEMISSAO",[CODIGOCAUSA,"FLD_AVISOPREVINDEN2"]),1)])])]))",
      R"(IF(AND([NOT(VAZIO(DATAAVPREVIO)),NOT(VAZIO(DIASAVINDEN)),NOT(VAZIO(INICIOCONTAGEM))]), EXTERNO("PEGARDATAAVISO",[DATAAVPREVIO,DIASAVINDEN,DIASAVISOTRAB,INICIOCONTAGEM]) ,))",
      R"(CASE(CONCESSAOABONO,[0,1],[DATAINICIALFERIAS,EXTERNO("PEGARDATAFINALABONO",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL,DATAINICIALFERIAS,DIASFERIAS,false])]))",
      R"(IF(IN(FORMSTATE("TnRuvDMAfastamento"),["dsInsert","dsEdit"]),EXTERNO("PEGARVALORDATATERMINO",[CODIGOSIT,DATAAFAST,TIPOPRORROG,DIASAFAST,ENVIARDATATERMINOESOCIAL])))",
      R"(EXTERNO("VALIDAULTIMOEVENTO", [CODIGOEVENTO, DATAINICIAL, FORMSTATE("TnRuvDMEventoHistorico")]))",
      R"(NOT (EXTERNO("EHLEIAUTESIMPLIFICADOESOCIAL",[CODIGOEMPRESA])))",
      R"(IF( EXTERNO("CONSULTAFUNCAONUTIL" , ["EHCLOUD"]),IGUAL(EXTERNO("UTILIZAPPP",[]),1),''))",
      R"(OR([IGUAL (TIPORESCISAO , 3), AND([IGUAL (TIPORESCISAO , 5), VAZIO( CODIGOSINDDISSIDIOEMP )])]))",
      R"(IF(AND([MAIORQUE(DIASABONO,0),IGUAL(TIPORECIBO,1)]),IF(IGUAL(CONCESSAOABONO,2),1,EXTERNOSEMCACHE("CONCESSAODOABONO",[DIASABONO])),2))",
      "AND([\n  IN( TIPOADMRAIS, [\"1\", \"2\"]),\n  NOT(IN(TIPOCONTR,[\"4\",\"5\",\"8\"]))\n])",
  };
  TnLinhaNova linha;
  for (const char* e : expressoes) {
    // Compiled outside EXPECT_NO_THROW: a text that does not compile ends the test by its
    // exception, while a failure in evaluation is reported with its text and the loop goes on.
    TnExpressaoCompilada compilada(e);
    EXPECT_NO_THROW(compilada.Avaliar(linha)) << e;
  }
}

TEST(CamposReferenciados, NamesEachFieldOnceInOrderOfMention) {
  // This test does not use the fixture, whose suite set-up therefore cannot be relied on, and
  // TESTEJUNTAR must be known for the text to compile.
  RegistrarFuncoesDeTeste();
  const auto campos = CamposReferenciados(
      R"(IF(AND([NOT(VAZIO(DATAAVPREVIO)),NOT(VAZIO(diasavinden)), true]), EXTERNO("TESTEJUNTAR",[DATAAVPREVIO,DIASAVINDEN,"LITERAL",DIASAVISOTRAB]) ,))");
  // The mention of diasavinden in small letters and the later one in capitals count as one field,
  // given in capitals. The quoted "LITERAL" and the word true are not fields.
  EXPECT_EQ(campos, (std::vector<std::string>{"DATAAVPREVIO", "DIASAVINDEN", "DIASAVISOTRAB"}));
  // The argument of FORMSTATE names a module, so it does not appear among the fields;
  // UsaEstadoModulo tells of that dependence instead.
  EXPECT_TRUE(CamposReferenciados(R"(IGUAL(FORMSTATE("TnRuvDMAfastamento"), "dsInsert"))").empty());
  EXPECT_TRUE(TnExpressaoCompilada(R"(IN(FORMSTATE("X"), ["dsEdit"]))").UsaEstadoModulo());
  EXPECT_FALSE(TnExpressaoCompilada("VAZIO(A)").UsaEstadoModulo());
  EXPECT_THROW(CamposReferenciados("IGUAL(A"), EnExpressao);
}

}  // namespace
}  // namespace nExpressaoCampo_U_test
}  // namespace fw
