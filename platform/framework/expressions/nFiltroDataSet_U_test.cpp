/*
 * Checks the filter and constraint language from text to answer. Tables of texts with their
 * expected results are run through loops that compile each text and evaluate it, many of them
 * against one shared in-memory row whose values the tables depend on. Changing a value in that row
 * can therefore flip expectations in several tests at once. Other tests check the error side,
 * where the reported position and part of the message must match, and the evaluation by index,
 * which needs a bind before the first row. The last ones damage valid filters at random and check
 * how a filter is combined with a further condition.
 */
#include "nFiltroDataSet_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nFiltroSQL_U.h"

#include <random>

namespace fw {
namespace nFiltroDataSet_U_test {
namespace {

// Takes the parts in the order day, month, year and hands them on as year, month, day: D(10, 5,
// 2023) is 10 May 2023.
TnData D(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }
// Built from text rather than from a double, so that "150.00" stays an exact decimal and the
// equality cases do not hang on binary rounding.
TnDecimal Dec(const char* texto) { return TnDecimal::DeTexto(texto); }

// One row with a field of each kind the datasets hold.
TnLinhaFiltroValores LinhaPadrao() {
  TnLinhaFiltroValores l;
  // The integers come in several widths on purpose, so that comparisons between unlike types are
  // exercised. TnValor() is a null, while BRANCO holds an empty text, and the null tests need
  // both. CODIGOTIPOCALC (7) and T_T.CODIGOTIPOCALC (9) are two separate fields, the prefix being
  // part of the name.
  const std::pair<const char*, TnValor> campos[] = {
      {"CODIGOEVENTO", TnValor(100)},
      {"VALOREVENTO", TnValor(Dec("150.00"))},
      {"TIPOEVENTO", TnValor(std::int16_t{4})},
      {"CODIGOTIPOCALC", TnValor(std::int64_t{7})},
      {"NOME", TnValor("Ação Social")},
      {"DESCRICAO", TnValor("Relatório")},
      {"TIPO", TnValor("Processo")},
      {"DATAADM", TnValor(D(10, 5, 2023))},
      {"DATAHORA", TnValor(TnDataHora::DeComponentes(2023, 5, 10, 14, 30))},
      {"DATADEM", TnValor()},
      {"DATAFINAL", TnValor()},
      {"CODIGOESTAB", TnValor(1)},
      {"CLASSIFORGAN", TnValor()},
      {"TIPOSIT", TnValor("14")},
      {"AFASTAMENTOESOCIAL", TnValor("43")},
      {"SELECIONADO", TnValor(0)},
      {"ATIVO", TnValor(true)},
      {"BRANCO", TnValor("")},
      {"FATOR", TnValor(1.5)},
      {"ESTADO", TnValor(1)},
      {"ORIGEM", TnValor(-1)},
      {"CODIGOTEMPOSERVICO", TnValor()},
      {"ANUIDADE", TnValor(0)},
      {"CODIGOANUIDADE", TnValor()},
      {"T_T.CODIGOTIPOCALC", TnValor(9)},
      {"T_T.TIPODCTOCOMPL", TnValor(3)},
      {"Descrição Longa", TnValor("Texto")},
      {"FLAG", TnValor("1")},
      {"TIPOHORARIO", TnValor(1)},
  };
  for (const auto& [nome, valor] : campos) l.DefinirCampo(nome, valor);
  return l;
}

// One filter and the answer expected on the standard row. The damage test reuses the texts of
// kFormas and ignores their answers.
struct TnCaso {
  const char* filtro;
  bool esperado;
};

// Every filter form the system's modules write, against the row above.
const TnCaso kFormas[] = {
    {"CodigoEvento < 5000 and ValorEvento > 0", true},
    {"CodigoEvento < 50 and ValorEvento > 0", false},
    {"NOT TIPOEVENTO IN (4 , 5)", false},
    {"NOT TIPOEVENTO IN (5, 6)", true},
    {"not CodigoTipoCalc in (70, 71, 22)", true},
    {"CODIGOEVENTO = 100 and not CodigoTipoCalc in (70, 71, 22)", true},
    {"CodigoTipoCalc in (70, 7)", true},
    {"TIPOEVENTO NOT IN (4)", false},
    {"CODIGOTEMPOSERVICO IS NOT NULL OR (CODIGOTEMPOSERVICO IS NULL AND ANUIDADE = 0 AND CODIGOANUIDADE IS NULL)", true},
    {"CODIGOANUIDADE IS NOT NULL OR (CODIGOANUIDADE IS NULL AND ANUIDADE > 0 AND CODIGOTEMPOSERVICO IS NULL)", false},
    {"DATADEM IS NULL", true},
    {"DataDem is null", true},
    {"DataFinal = null", true},
    {" DATAFINAL = null ", true},
    {"DATAFINAL <> NULL", false},
    {"CodigoEstab is not null", true},
    {"classifOrgan is not null", false},
    {"TIPO = 'Processo'", true},
    {"TIPO = 'Relatório'", false},
    {"TipoSit = '14' and afastamentoesocial = '43'", true},
    {"TipoSit = '26'", false},
    {"SELECIONADO = 1", false},
    {"SELECIONADO = 0", true},
    {"TipoHorario = 99 or CODIGOEVENTO = 100", true},
    {"CODIGOEVENTO > 0 ", true},
    {"((Estado = 1) and (Origem = 1))", false},
    {"((Origem = 0) AND (Estado = 0))", false},
    {"(Origem >= 0)", false},
    {" (Origem = -1)", true},
    {" (Estado = 1) ", true},
    {" CODIGOEVENTO <> 1", true},
    {" ESTADO = 1  and  ORIGEM = -1", true},
    {"CodigoEvento=100 AND Estado=1 AND CodigoEstab<>5", true},
    {" ((T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 3) or (T_T.CodigoTipoCalc = 9))", true},
    {"DATAADM <= '10/05/2023'", true},
    {"DATAADM < '2023-05-10'", false},
    {"UPPER(DESCRICAO) = 'RELATÓRIO'", true},
    {"NOME = 'Aç*'", true},
    {"NOME like 'Ação%'", true},
    {"CODIGOEVENTO != 100", false},
    {"[Descrição Longa] = \"Texto\"", true},
    {"ATIVO", true},
    {"FLAG = '1' or FLAG = '0'", true},
};

class FiltroDataSet : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each one starts from a fresh copy of
  // the row and cannot disturb another.
  TnLinhaFiltroValores linha = LinhaPadrao();
};

TEST_F(FiltroDataSet, FormasDoSistema) {
  for (const TnCaso& c : kFormas) {
    // All cases share the one expectation below, so the trace is what tells in a failure message
    // which filter gave the wrong answer.
    SCOPED_TRACE(c.filtro);
    EXPECT_EQ(CompilarFiltro(c.filtro).Aceita(linha), c.esperado);
  }
}

// The kind of the operands picks the comparison. DATAHORA is 14:30 on 10/05/2023, so it is greater
// than '10/05/2023', a text without a time standing for the start of that day, and for the same
// reason differs from DATAADM. SUBSTRING counts characters from 1 and stops at the end of the
// text: in "Ação Social" the S is character 6, and asking for 100 characters from there gives
// "Social".
TEST_F(FiltroDataSet, ComparaPeloTipoDoCampo) {
  const TnCaso casos[] = {
      // numbers: exact decimals, integers of any width, doubles, texts read as numbers
      {"VALOREVENTO = 150", true},
      {"VALOREVENTO = 150.001", false},
      {"VALOREVENTO >= '150,00'", true},
      {"TIPOEVENTO = CODIGOTIPOCALC", false},
      {"FATOR > 1.25 and FATOR < 2", true},
      {"TIPOSIT = 14", true},
      {"TIPOSIT > 9", true},  // as a number, not as text ("14" < "9")
      {"TIPOSIT > '9'", false},
      // dates and date-times against texts in either form
      {"DATAADM = '10/05/2023'", true},
      {"DATAADM > '09/05/2023' and DATAADM < '2023-05-11'", true},
      {"DATAHORA > '10/05/2023'", true},
      {"DATAHORA < '10/05/2023 15:00'", true},
      {"DATAHORA = DATAADM", false},
      // texts: exact, case-sensitive unless wrapped
      {"TIPO = 'processo'", false},
      {"UPPER(TIPO) = 'PROCESSO'", true},
      {"LOWER(NOME) = 'ação social'", true},
      {"UPPER(NOME) = 'AÇÃO SOCIAL'", true},
      {"TRIM('  Processo ') = TIPO", true},
      {"SUBSTRING(NOME, 1, 3) = 'Açã'", true},
      {"SUBSTRING(NOME, 6, 100) = 'Social'", true},
      {"TIPO >= 'P' and TIPO < 'Q'", true},
      // partial match and LIKE
      {"TIPO = 'Pro*'", true},
      {"TIPO = 'pro*'", false},
      {"TIPO <> 'Pro*'", false},
      {"TIPO = '*'", true},
      {"NOME LIKE '_ção%'", true},
      {"NOME LIKE '%Soc_al'", true},
      {"NOME LIKE '%soc%'", false},
      {"NOME NOT LIKE 'X%'", true},
      {"CODIGOEVENTO LIKE '1%'", true},
      // ranges
      {"CODIGOEVENTO BETWEEN 100 AND 200", true},
      {"CODIGOEVENTO NOT BETWEEN 1 AND 99", true},
      {"DATAADM BETWEEN '01/05/2023' AND '31/05/2023'", true},
      // logic and precedence: AND binds tighter than OR
      {"CODIGOEVENTO = 1 or CODIGOEVENTO = 100 and ESTADO = 1", true},
      {"(CODIGOEVENTO = 1 or CODIGOEVENTO = 100) and ESTADO = 2", false},
      {"not not ATIVO", true},
      {"ATIVO = TRUE and not FALSE", true},
      {"FLAG", true},
  };
  for (const TnCaso& c : casos) {
    SCOPED_TRACE(c.filtro);
    EXPECT_EQ(CompilarFiltro(c.filtro).Aceita(linha), c.esperado);
  }
}

// A null fails even the patterns that match any text, LIKE '%' and '*', and fails both IN and NOT
// IN. NOT in front of the whole condition is different: CLASSIFORGAN IN (1, 2) is false, so its
// negation is true. A null inside an IN list does not spoil the other items, so 100 is still found
// in (NULL, 100). A null field standing alone counts as false.
TEST_F(FiltroDataSet, NuloSoCasaComTesteDeNulo) {
  const TnCaso casos[] = {
      {"DATADEM = '10/05/2023'", false},
      {"DATADEM <> '10/05/2023'", false},
      {"DATADEM < '10/05/2023'", false},
      {"CLASSIFORGAN IN (1, 2)", false},
      {"CLASSIFORGAN NOT IN (1, 2)", false},
      {"NOT CLASSIFORGAN IN (1, 2)", true},  // NOT of a false comparison
      {"CLASSIFORGAN LIKE '%'", false},
      {"CLASSIFORGAN = '*'", false},
      {"UPPER(CLASSIFORGAN) IS NULL", true},
      {"NULL = CLASSIFORGAN", true},
      {"CODIGOEVENTO IN (NULL, 100)", true},
      {"BRANCO IS NOT NULL", true},  // blank text is a value
      {"BRANCO = ''", true},
      {"DATAFINAL", false},
  };
  for (const TnCaso& c : casos) {
    SCOPED_TRACE(c.filtro);
    EXPECT_EQ(CompilarFiltro(c.filtro).Aceita(linha), c.esperado);
  }
}

// The literals the framework writes for in-memory filters read back as the
// same value.
TEST(FiltroDataSetLiterais, ValorParaFiltroCasaComOProprioValor) {
  // The text holds both kinds of quote, so whichever one delimits the literal, its content has to
  // be escaped. The null at the end checks that the written filter tests for null, since an
  // ordinary comparison would be false on it.
  const TnValor valores[] = {
      TnValor(42), TnValor(-7), TnValor(Dec("1234.56")), TnValor("O'Neil \"x\""),
      TnValor(D(31, 1, 2024)), TnValor(TnDataHora::DeComponentes(2024, 1, 31, 8, 15, 30)),
      TnValor(true), TnValor(false), TnValor(),
  };
  for (const TnValor& v : valores) {
    const std::string filtro = ValorParaFiltro("CAMPO", v);
    SCOPED_TRACE(filtro);
    TnLinhaFiltroValores l;
    l.DefinirCampo("CAMPO", v);
    EXPECT_TRUE(CompilarFiltro(filtro).Aceita(l));
    // The opposite operator must refuse the same value; without this, a literal that was misread
    // but happened to be accepted would go unnoticed.
    EXPECT_FALSE(CompilarFiltro(ValorParaFiltro("CAMPO", v, "<>")).Aceita(l));
  }
}

TEST_F(FiltroDataSet, CamposReferenciadosEmMaiusculasSemRepetir) {
  const TnFiltroCompilado f = CompilarFiltro("CodigoEvento < 5 or [Descrição Longa] = 'x' and codigoevento > 1 and T_T.Compet IS NULL");
  // CodigoEvento appears twice in different case and yields one entry. Only the ASCII letters of a
  // name are raised, so "ç" and "ã" stay lower case here, unlike in the UPPER function of the
  // language, which turns "Relatório" into "RELATÓRIO".
  EXPECT_EQ(f.CamposReferenciados(), (std::vector<std::string>{"CODIGOEVENTO", "DESCRIçãO LONGA", "T_T.COMPET"}));
  EXPECT_TRUE(CompilarFiltro("").CamposReferenciados().empty());
  EXPECT_TRUE(CompilarFiltro("").AceitaTudo());
}

// A dataset's row by index, as the dataset binds it.
class TnLinhaIndexada : public ITnLinhaFiltroIndexada {
 public:
  // Runs parallel to valores: position i in one describes position i in the other, so both must be
  // filled in the same order and to the same length.
  std::vector<std::string> nomes;
  std::vector<TnValor> valores;
  // Returns a reference into valores, which lasts only until that vector is reassigned or resized.
  // A negative index becomes a huge unsigned number in the cast, so at() throws for it as it does
  // for one past the end.
  const TnValor& ValorCampo(int indice) const override { return valores.at(static_cast<std::size_t>(indice)); }
  int Indice(std::string_view nome) const {
    for (std::size_t i = 0; i < nomes.size(); ++i)
      if (IguaisSemCaixa(nomes[i], nome)) return static_cast<int>(i);
    // A negative result is how Vincular learns that the field does not exist.
    return -1;
  }
};

// The fields are held in an order unlike that of the filter: CODIGOEVENTO is named first but
// resolves to index 1, so an evaluation that confused order of mention with index would read
// ESTADO instead.
TEST_F(FiltroDataSet, VinculadoAvaliaPorIndiceComoPorNome) {
  TnLinhaIndexada porIndice;
  porIndice.nomes = {"ESTADO", "CodigoEvento", "TIPO", "DATADEM"};
  porIndice.valores = {TnValor(1), TnValor(100), TnValor("Processo"), TnValor()};
  TnFiltroCompilado f = CompilarFiltro("CODIGOEVENTO < 5000 and TIPO = 'Pro*' and DATADEM is null and not ESTADO in (2)");
  EXPECT_THROW(f.Aceita(porIndice), std::logic_error);
  f.Vincular([&](std::string_view nome) { return porIndice.Indice(nome); });
  EXPECT_TRUE(f.Vinculado());
  EXPECT_TRUE(f.Aceita(porIndice));
  // Binding does not take away evaluation by name; the same compiled filter still serves a row of
  // the other kind.
  EXPECT_TRUE(f.Aceita(linha));
  // Only the value changes, not the field layout, so no new bind is needed: 6000 < 5000 is false
  // and the row is refused.
  porIndice.valores[1] = TnValor(6000);
  EXPECT_FALSE(f.Aceita(porIndice));
}

// ESTADO resolves to 0 and Sumido to -1. The position is that of the name in the text: "ESTADO = 1
// and " takes 15 characters, so Sumido starts at 16.
TEST_F(FiltroDataSet, VincularCampoDesconhecidoNomeiaCampoEPosicao) {
  TnFiltroCompilado f = CompilarFiltro("ESTADO = 1 and Sumido = 2");
  try {
    f.Vincular([](std::string_view nome) { return IguaisSemCaixa(nome, "ESTADO") ? 0 : -1; });
    FAIL() << "esperado EnFiltro";
  } catch (const EnFiltro& e) {
    EXPECT_EQ(e.Posicao(), 16u);
    EXPECT_NE(e.Problema().find("SUMIDO"), std::string::npos);
  }
  // A bind that fails part way leaves the filter unbound, although ESTADO had an index.
  EXPECT_FALSE(f.Vinculado());
}

// An expected failure: the text, the 1-based position in characters, and a fragment, so the rest
// of the message can be reworded without breaking the test.
struct TnCasoErro {
  const char* filtro;
  std::size_t posicao;
  const char* trecho;  // part of what the error says
};

// A missing token is reported where it was expected, which may be one past the end: "(A = 1" has 6
// characters and fails at 7. An unclosed quote or [ is reported where it opens instead. In "((A =
// 1) or (B = 2)" the position is 20, after the last character, and the message points back to the
// bracket at 1.
TEST(FiltroDataSetErros, MalFormadoNomeiaPosicaoEOEsperado) {
  const TnCasoErro casos[] = {
      {"(A = 1", 7, "')'"},
      {"((A = 1) or (B = 2)", 20, "'(' da posição 1"},
      {"A = 1)", 6, "')' sem o '('"},
      {"A == 1", 3, "operador desconhecido '=='"},
      {"A => 1", 3, "operador desconhecido '=>'"},
      {"A ~ 1", 3, "operador desconhecido '~'"},
      {"NOME = 'abc", 8, "aspa"},
      {"NOMÉ = \"abc", 8, "aspa"},  // positions count characters, not bytes
      {"X IN ()", 7, "lista do IN vazia"},
      {"X IN 1", 6, "'('"},
      {"X IN (1, 2", 11, "')'"},
      {"A 1", 3, "esperado um operador"},
      {"A =", 4, "esperado um campo ou valor"},
      {"A = 1 AND", 10, "esperado um campo ou valor"},
      {"AND A = 1", 1, "esperado um campo ou valor"},
      {"FOO(A) = 1", 1, "função desconhecida 'FOO'"},
      {"SUBSTRING(A, 1) = 'x'", 1, "3 argumento"},
      {"[Campo = 1", 1, "']'"},
      {"A IS 1", 6, "NULL"},
      {"A NOT = 1", 7, "IN, LIKE ou BETWEEN"},
      {"A BETWEEN 1 OR 2", 13, "AND"},
      {"A = 12abc", 5, "número inválido"},
      {"A = :DATA", 5, "caractere inesperado ':'"},
      {"A = - B", 7, "número"},
  };
  // Nesting deep enough to exhaust the stack is refused, not followed.
  EXPECT_THROW(CompilarFiltro(std::string(100000, '(') + "A = 1"), EnFiltro);
  // This chain is well formed by the grammar, so only a limit on depth can refuse it. It nests
  // through NOT, a different route from the brackets above.
  std::string muitosNot;
  for (int i = 0; i < 50000; ++i) muitosNot += "NOT ";
  EXPECT_THROW(CompilarFiltro(muitosNot + "ATIVO"), EnFiltro);
  for (const TnCasoErro& c : casos) {
    SCOPED_TRACE(c.filtro);
    try {
      CompilarFiltro(c.filtro);
      // ADD_FAILURE records the failure without leaving the function, so the remaining cases still
      // run.
      ADD_FAILURE() << "esperado EnFiltro";
    } catch (const EnFiltro& e) {
      EXPECT_EQ(e.Filtro(), c.filtro);
      EXPECT_EQ(e.Posicao(), c.posicao);
      EXPECT_NE(e.Problema().find(c.trecho), std::string::npos) << e.Problema();
      EXPECT_NE(std::string(e.what()).find(c.filtro), std::string::npos);
    }
  }
}

// These texts are valid and fail only against a row. Where there are two conditions, the first is
// chosen so that the answer depends on the second: ESTADO is 1, so "ESTADO = 1 and" and "ESTADO =
// 2 or" both leave it open. A comparison that cannot be made is reported at its left operand, so
// the impossible date is placed at 15, where DATAADM starts.
TEST_F(FiltroDataSet, ErroNaAvaliacaoNomeiaCampoOuComparacao) {
  const TnCasoErro casos[] = {
      {"ESTADO = 1 and Sumido = 2", 16, "campo desconhecido 'SUMIDO'"},
      {"CODIGOEVENTO = 'abc'", 1, "'abc' não é um número"},
      {"ESTADO = 2 or DATAADM > '31/02/2023'", 15, "não é uma data"},
      {"DATAADM = 5", 1, "não é possível comparar"},
      {"CODIGOEVENTO", 1, "valor lógico"},
  };
  for (const TnCasoErro& c : casos) {
    SCOPED_TRACE(c.filtro);
    // Compiled outside the try, so an EnFiltro thrown already at this stage fails the test rather
    // than passing for an evaluation error.
    const TnFiltroCompilado f = CompilarFiltro(c.filtro);
    try {
      f.Aceita(linha);
      ADD_FAILURE() << "esperado EnFiltro";
    } catch (const EnFiltro& e) {
      EXPECT_EQ(e.Filtro(), c.filtro);
      EXPECT_EQ(e.Posicao(), c.posicao);
      EXPECT_NE(e.Problema().find(c.trecho), std::string::npos) << e.Problema();
    }
  }
}

struct TnCasoRestricao {
  const char* restricao;
  TnValor valor;
  bool aceita;
};

// No constraint here uses the name USAMEMCALC it is compiled with; Campo, x, Value and SEXO all
// stand for the value tested. A null passes "x >= 1 and x <= 9999" although the comparisons are
// false on it, but is refused by "x IS NOT NULL", which asks about null itself. An empty text is a
// value and gets no such pass.
TEST(RestricaoCampo, VioladaQuandoFalsaNuloPassaSalvoTesteDeNulo) {
  const TnCasoRestricao casos[] = {
      {"Campo = '1' or Campo = '0'", TnValor("1"), true},
      {"Campo = '1' or Campo = '0'", TnValor("0"), true},
      {"Campo = '1' or Campo = '0'", TnValor("2"), false},
      {"Campo = '1' or Campo = '0'", TnValor(""), false},
      {"Campo = '1' or Campo = '0'", TnValor(), true},
      {"x >= 1 and x <= 9999", TnValor(1), true},
      {"x >= 1 and x <= 9999", TnValor(9999), true},
      {"x >= 1 and x <= 9999", TnValor(0), false},
      {"x >= 1 and x <= 9999", TnValor(10000), false},
      {"x >= 1 and x <= 9999", TnValor(), true},
      {"Value > 0", TnValor(Dec("0.01")), true},
      {"SEXO in ('M', 'F')", TnValor("X"), false},
      {"x IS NOT NULL", TnValor(), false},
      {"x IS NOT NULL and x > 0", TnValor(5), true},
      {"x is null or x > 0", TnValor(), true},
      {"", TnValor("qualquer"), true},
  };
  for (const TnCasoRestricao& c : casos) {
    // The value is part of the trace because the same constraint is repeated with different
    // values.
    SCOPED_TRACE(std::string(c.restricao) + " com " + c.valor.ParaTexto());
    EXPECT_EQ(CompilarRestricao(c.restricao, "USAMEMCALC").Aceita(c.valor), c.aceita);
  }
  EXPECT_THROW(CompilarRestricao("x >= ", "CAMPO"), EnFiltro);
  EXPECT_EQ(CompilarRestricao("x > 0", "CODIGO").Campo(), "CODIGO");
}

// Malformed input never crashes: every truncation and a few hundred random
// damages of valid filters either compile or throw EnFiltro, and what
// compiles evaluates to an answer or EnFiltro.
TEST_F(FiltroDataSet, TruncadosEDanificadosCompilamOuFalhamComEnFiltro) {
  // A fixed seed, with plain remainders instead of a library distribution, gives the same damages
  // on each run and platform, so a failure can be reproduced.
  std::mt19937 sorteio(20240131);
  // Drawn from the language's own punctuation, digits and keyword letters, so that a damaged text
  // tends to get deep into the parser.
  const std::string lixo = "()'\"[],=<>!-. %*_NOTANDORINISNULL19";
  int tentativas = 0;
  // The answer is ignored, as a damaged filter may rightly accept or refuse the row. Only EnFiltro
  // is caught; an exception of another type escapes and fails the test.
  auto Tentar = [&](const std::string& texto) {
    ++tentativas;
    try {
      const TnFiltroCompilado f = CompilarFiltro(texto);
      try {
        f.Aceita(linha);
      } catch (const EnFiltro&) {
      }
    } catch (const EnFiltro&) {
    }
  };
  for (const TnCaso& c : kFormas) {
    const std::string texto = c.filtro;
    // Runs from the empty text up to the whole one, so "ATIVO" gives 6 attempts. The cut is made
    // by bytes and can fall inside an accented character, which the parser must survive too.
    for (std::size_t n = 0; n <= texto.size(); ++n) Tentar(texto.substr(0, n));
    for (int k = 0; k < 10; ++k) {
      std::string danificado = texto;
      // The extra 1 lets the stray character land after the last one as well.
      const std::size_t onde = sorteio() % (danificado.size() + 1);
      danificado.insert(onde, 1, lixo[sorteio() % lixo.size()]);
      // One byte goes after one was added, so the length is unchanged; the byte removed may be
      // half of an accented character.
      if (!danificado.empty()) danificado.erase(sorteio() % danificado.size(), 1);
      Tentar(danificado);
    }
  }
  // Guards against a pass with nothing tried, as would happen if the table were emptied.
  EXPECT_GT(tentativas, 300);
}

// The condition holds whatever the filter before it says: an OR of the
// filter cannot let a row past it.
TEST(FiltroDataSetRestringir, CondicaoValeSobreTodoOFiltro) {
  EXPECT_EQ(RestringirFiltro("", "TIPOOUTEMP = 9"), "TIPOOUTEMP = 9");
  EXPECT_EQ(RestringirFiltro("   ", "TIPOOUTEMP = 9"), "TIPOOUTEMP = 9");
  const std::string filtro = RestringirFiltro(" CODIGOOUTEMP = 1 or CODIGOOUTEMP = 2 ", "TIPOOUTEMP = 9");
  // The blanks around the filter are dropped before it is bracketed.
  EXPECT_EQ(filtro, "(CODIGOOUTEMP = 1 or CODIGOOUTEMP = 2) and TIPOOUTEMP = 9");
  TnLinhaFiltroValores outroTipo;
  // This row meets the first half of the OR but not the condition. Since AND binds tighter, the
  // text without brackets would read as "1 or (2 and 9)" and accept it.
  outroTipo.DefinirCampo("CODIGOOUTEMP", TnValor(1));
  outroTipo.DefinirCampo("TIPOOUTEMP", TnValor(2));
  EXPECT_FALSE(CompilarFiltro(filtro).Aceita(outroTipo));
  // Defining the field again replaces its value, so now both the filter and the condition hold.
  outroTipo.DefinirCampo("TIPOOUTEMP", TnValor(9));
  EXPECT_TRUE(CompilarFiltro(filtro).Aceita(outroTipo));
}

}  // namespace
}  // namespace nFiltroDataSet_U_test
}  // namespace fw
