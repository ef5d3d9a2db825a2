/*
 * Checks the translator from two sides. Table-driven cases compare the exact text TraduzirSQL
 * gives for Firebird and PostgreSQL, and the error message it throws for malformed input, without
 * opening a connection. A second group sends statements with escapes through a live connection to
 * a small table of six numbers and compares the values that come back. The text cases pin the
 * spelling, while the database cases show that the two spellings mean the same, so a change to a
 * translation usually touches both. A new text case is one more table row; the test bodies stay as
 * they are.
 */
#include "nTraducaoSQL_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace fw {
namespace nTraducaoSQL_U_test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// One statement and the exact text expected from it per engine, spaces included. nome becomes the
// last part of the test name, so GoogleTest needs it unique within its table and made of ASCII
// letters, digits or underscores.
struct CasoTraducao {
  const char* nome;
  const char* sql;
  const char* firebird;
  const char* postgres;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoTraducao. Without it a failing case would be printed as the raw bytes of the struct's
// pointers.
void PrintTo(const CasoTraducao& c, std::ostream* os) { *os << c.nome; }

// Shared by the three tables below, each instantiated under its own prefix, so one test body
// serves them all.
class TraducaoSQL : public ::testing::TestWithParam<CasoTraducao> {};

TEST_P(TraducaoSQL, TraduzParaCadaBanco) {
  const CasoTraducao& c = GetParam();
  // expected and actual compare by content, because the left side is a std::string. Both checks
  // are non-fatal: a wrong Firebird text still lets the PostgreSQL one be reported.
  EXPECT_EQ(TraduzirSQL(c.sql, kTipoConFirebird), c.firebird);
  EXPECT_EQ(TraduzirSQL(c.sql, kTipoConPostgreSQL), c.postgres);
}

// Where the limit lands. Firebird replaces the escape in place; PostgreSQL drops it together with
// the space after it and writes LIMIT at the end of the same select, before a closing parenthesis,
// a semicolon or a trailing comment, since text put after "--" would be swallowed. A skip of
// literal 0 is left out: {LIMIT(0, 1)} gives FIRST 1 or LIMIT 1. A lone :N stays bare, while :N +
// 1 gets parentheses. The ')' inside quotes must not be taken for the end of the select.
const CasoTraducao kLimites[] = {
    {"LimiteSimples", "SELECT {LIMIT(1)} A FROM T", "SELECT FIRST 1 A FROM T", "SELECT A FROM T LIMIT 1"},
    {"LimiteComPularZeroEOrdem", "SELECT {LIMIT(0, 1)} A FROM T ORDER BY A DESC",
     "SELECT FIRST 1 A FROM T ORDER BY A DESC", "SELECT A FROM T ORDER BY A DESC LIMIT 1"},
    {"LimiteComPular", "select {limit ( 5 , 10 )} a from t", "select FIRST 10 SKIP 5 a from t",
     "select a from t LIMIT 10 OFFSET 5"},
    {"LimiteParametroEExpressao", "SELECT {LIMIT(:N)} A FROM T WHERE B IN (SELECT {LIMIT(:N + 1)} B FROM U)",
     "SELECT FIRST :N A FROM T WHERE B IN (SELECT FIRST (:N + 1) B FROM U)",
     "SELECT A FROM T WHERE B IN (SELECT B FROM U LIMIT (:N + 1)) LIMIT :N"},
    {"LimiteEmTabelaDerivada", "SELECT * FROM (SELECT {LIMIT(200)} A FROM T) Q ORDER BY A",
     "SELECT * FROM (SELECT FIRST 200 A FROM T) Q ORDER BY A",
     "SELECT * FROM (SELECT A FROM T LIMIT 200) Q ORDER BY A"},
    {"LimiteEmCadaRamoDaUniao", "select {LIMIT (1)} a from x union select {LIMIT (1)} b from y",
     "select FIRST 1 a from x union select FIRST 1 b from y",
     "(select a from x LIMIT 1) union (select b from y LIMIT 1)"},
    {"OrdemFinalOrdenaAUniao", "SELECT A FROM X UNION ALL SELECT {LIMIT(2)} B FROM Y ORDER BY 1",
     "SELECT A FROM X UNION ALL SELECT FIRST 2 B FROM Y ORDER BY 1",
     "SELECT A FROM X UNION ALL (SELECT B FROM Y LIMIT 2) ORDER BY 1"},
    {"RamoDoMeioEOrdemEmAgregado",
     "SELECT A FROM X UNION SELECT {LIMIT(1)} STRING_AGG(B, ',' ORDER BY B) FROM Y EXCEPT SELECT C FROM Z",
     "SELECT A FROM X UNION SELECT FIRST 1 STRING_AGG(B, ',' ORDER BY B) FROM Y EXCEPT SELECT C FROM Z",
     "SELECT A FROM X UNION (SELECT STRING_AGG(B, ',' ORDER BY B) FROM Y LIMIT 1) EXCEPT SELECT C FROM Z"},
    {"RamoJaEntreParenteses", "SELECT A FROM X UNION (SELECT {LIMIT(1)} B FROM Y ORDER BY B)",
     "SELECT A FROM X UNION (SELECT FIRST 1 B FROM Y ORDER BY B)",
     "SELECT A FROM X UNION (SELECT B FROM Y ORDER BY B LIMIT 1)"},
    {"LimiteAntesDeComentarioFinal", "SELECT {LIMIT(1)} A FROM T -- ultimo\n", "SELECT FIRST 1 A FROM T -- ultimo\n",
     "SELECT A FROM T LIMIT 1 -- ultimo\n"},
    {"LimiteComTextoComParenteses", "SELECT {LIMIT(1)} A FROM T WHERE B = ')' ; SELECT 2",
     "SELECT FIRST 1 A FROM T WHERE B = ')' ; SELECT 2", "SELECT A FROM T WHERE B = ')' LIMIT 1 ; SELECT 2"},
};
// The lambda replaces GoogleTest's default numeric suffix with nome, so a failure reads as
// Limite/TraducaoSQL.TraduzParaCadaBanco/LimiteSimples and can be picked by filter.
INSTANTIATE_TEST_SUITE_P(Limite, TraducaoSQL, ::testing::ValuesIn(kLimites),
                         [](const auto& info) { return std::string(info.param.nome); });

// Points easy to break here: PostgreSQL subtracts, so TIMESTAMPDIFF(DAY, A, B) has to come out as
// B minus A. An amount such as -1 or N + 1 is parenthesised for DATEADD, a plain 5 is not. Adding
// months to a cast date is cast back to DATE, adding hours to CURRENT_DATE is not, as the time of
// day would be lost. Inner escapes are translated inside the outer one's arguments, and a CASE
// used as the date gets its own parentheses so that the addition applies to the whole of it.
const CasoTraducao kFuncoes[] = {
    {"Maiusculas", "WHERE {UCASE(NOME)} = {ucase('joão')}", "WHERE UPPER(NOME) = UPPER('joão')",
     "WHERE UPPER(NOME) = UPPER('joão')"},
    {"Trecho", "SELECT {SUBSTRING(T.DESCRICAO, 1, 200)} FROM T",
     "SELECT SUBSTRING(T.DESCRICAO FROM 1 FOR 200) FROM T", "SELECT SUBSTRING(T.DESCRICAO FROM 1 FOR 200) FROM T"},
    {"Agora", "SELECT {NOW()} FROM T", "SELECT CURRENT_TIMESTAMP FROM T", "SELECT LOCALTIMESTAMP FROM T"},
    {"MesEAno", "{MONTH(D)} = {YEAR(D)}", "EXTRACT(MONTH FROM D) = EXTRACT(YEAR FROM D)",
     "CAST(EXTRACT(MONTH FROM D) AS INTEGER) = CAST(EXTRACT(YEAR FROM D) AS INTEGER)"},
    {"Extrair", "{EXTRACT(DAY, D)} {EXTRACT('SECOND', H)}", "EXTRACT(DAY FROM D) EXTRACT(SECOND FROM H)",
     "CAST(EXTRACT(DAY FROM D) AS INTEGER) EXTRACT(SECOND FROM H)"},
    {"SomarDiasUnidadeEntreAspas", "{TIMESTAMPADD('DAY', 5, D)}", "DATEADD(5 DAY TO D)",
     "(D + (5) * INTERVAL '1 day')"},
    {"SomarMesesAData", "{TIMESTAMPADD(MONTH, -1, (cast('2024-03-31' as Date)))}",
     "DATEADD((-1) MONTH TO (cast('2024-03-31' as Date)))",
     "CAST((cast('2024-03-31' as Date)) + (-1) * INTERVAL '1 month' AS DATE)"},
    {"SomarHorasAData", "{TIMESTAMPADD(HOUR, N + 1, CURRENT_DATE)}", "DATEADD((N + 1) HOUR TO CURRENT_DATE)",
     "(CURRENT_DATE + (N + 1) * INTERVAL '1 hour')"},
    {"DiferencaDias", "{TIMESTAMPDIFF('DAY', A, B)}", "DATEDIFF(DAY FROM A TO B)",
     "CAST(CAST(B AS DATE) - CAST(A AS DATE) AS BIGINT)"},
    {"DiferencaMeses", "{TIMESTAMPDIFF(MONTH, A, B)}", "DATEDIFF(MONTH FROM A TO B)",
     "CAST((EXTRACT(YEAR FROM CAST(B AS TIMESTAMP)) - EXTRACT(YEAR FROM CAST(A AS TIMESTAMP))) * 12 + "
     "EXTRACT(MONTH FROM CAST(B AS TIMESTAMP)) - EXTRACT(MONTH FROM CAST(A AS TIMESTAMP)) AS BIGINT)"},
    {"DiferencaAnos", "{TIMESTAMPDIFF(YEAR, A, B)}", "DATEDIFF(YEAR FROM A TO B)",
     "CAST(EXTRACT(YEAR FROM CAST(B AS TIMESTAMP)) - EXTRACT(YEAR FROM CAST(A AS TIMESTAMP)) AS BIGINT)"},
    {"DiferencaSegundosComFn", "{fn TIMESTAMPDIFF('SECOND', E.DATAENVIO, CURRENT_TIMESTAMP)} <= 3600",
     "DATEDIFF(SECOND FROM E.DATAENVIO TO CURRENT_TIMESTAMP) <= 3600",
     "CAST(EXTRACT(EPOCH FROM DATE_TRUNC('second', CAST(CURRENT_TIMESTAMP AS TIMESTAMP)) - "
     "DATE_TRUNC('second', CAST(E.DATAENVIO AS TIMESTAMP))) AS BIGINT) <= 3600"},
    {"DiferencaMinutosComEscapeAninhado", "{TIMESTAMPDIFF(MINUTE, DATAHORA, {NOW()})} > 1",
     "DATEDIFF(MINUTE FROM DATAHORA TO CURRENT_TIMESTAMP) > 1",
     "CAST(EXTRACT(EPOCH FROM DATE_TRUNC('minute', CAST(LOCALTIMESTAMP AS TIMESTAMP)) - "
     "DATE_TRUNC('minute', CAST(DATAHORA AS TIMESTAMP))) / 60 AS BIGINT) > 1"},
    {"Se", "{fn IF(A IN (1, 2), 'x, y)', COALESCE(B, 'z'))}", "IIF(A IN (1, 2), 'x, y)', COALESCE(B, 'z'))",
     "CASE WHEN A IN (1, 2) THEN 'x, y)' ELSE COALESCE(B, 'z') END"},
    {"AninhadosEmVariosNiveis", "{TIMESTAMPADD('DAY', ({TIMESTAMPDIFF('DAY', DI, DF)}), {fn IF(X = 1, DI, DF)})}",
     "DATEADD((DATEDIFF(DAY FROM DI TO DF)) DAY TO IIF(X = 1, DI, DF))",
     "((CASE WHEN X = 1 THEN DI ELSE DF END) + ((CAST(CAST(DF AS DATE) - CAST(DI AS DATE) AS BIGINT))) * "
     "INTERVAL '1 day')"},
};
// A fixture can be instantiated repeatedly only under distinct prefixes, hence Funcao here.
INSTANTIATE_TEST_SUITE_P(Funcao, TraducaoSQL, ::testing::ValuesIn(kFuncoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// Braces in quotes and comments must come out unchanged, even unbalanced ones. A doubled quote
// keeps the text open: in 'a''}b' the brace is still inside the quotes, so it does not close
// {UCASE(...)}, which is itself translated as usual.
const CasoTraducao kTextosIntocados[] = {
    {"SemEscape", "SELECT A FROM T WHERE B = :B", "SELECT A FROM T WHERE B = :B", "SELECT A FROM T WHERE B = :B"},
    {"EscapeEntreAspas", "SELECT '{LIMIT(1)}', 'it''s {NOW()}' AS \"{X}\" FROM T",
     "SELECT '{LIMIT(1)}', 'it''s {NOW()}' AS \"{X}\" FROM T",
     "SELECT '{LIMIT(1)}', 'it''s {NOW()}' AS \"{X}\" FROM T"},
    {"EscapeEmComentario", "SELECT 1 /* {NOW()} } */ FROM T -- {\n", "SELECT 1 /* {NOW()} } */ FROM T -- {\n",
     "SELECT 1 /* {NOW()} } */ FROM T -- {\n"},
    {"ChaveEntreAspasNoArgumento", "{UCASE('a''}b')}", "UPPER('a''}b')", "UPPER('a''}b')"},
};
INSTANTIATE_TEST_SUITE_P(Intocado, TraducaoSQL, ::testing::ValuesIn(kTextosIntocados),
                         [](const auto& info) { return std::string(info.param.nome); });

// A malformed statement and two fragments of its error message. Positions count from 1 and point
// at the offending character, which need not be where the escape starts: in "SELECT {UCASE(A} FROM
// T" the escape opens at 8, but the stray brace is at 16.
struct CasoErro {
  const char* nome;
  const char* sql;
  const char* trecho1;  // both must appear in the message
  const char* trecho2;
};

// Same role as the overload for CasoTraducao: failures show the case name.
void PrintTo(const CasoErro& c, std::ostream* os) { *os << c.nome; }

class ErroTraducaoSQL : public ::testing::TestWithParam<CasoErro> {};

// Runs every bad statement for both engines, so a mistake is refused with the same fragments
// whichever database is in use.
TEST_P(ErroTraducaoSQL, RecusaNomeandoEscapeEPosicao) {
  const CasoErro& c = GetParam();
  for (int tipoCon : {kTipoConFirebird, kTipoConPostgreSQL}) {
    try {
      TraduzirSQL(c.sql, tipoCon);
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the other engine is still tried.
      ADD_FAILURE() << "aceitou: " << c.sql;
    } catch (const std::invalid_argument& e) {
      // Another exception type would not be caught above and fails the test through GoogleTest
      // itself. The fragments are matched byte by byte, so accents must have the same encoding
      // here and in the messages.
      EXPECT_THAT(e.what(), AllOf(HasSubstr(c.trecho1), HasSubstr(c.trecho2)));
    }
  }
}

// Names are reported in upper case whatever the input: {d '2024-01-01'} is refused as {D}, at 15,
// the position of the inner brace rather than the outer one at 8.
const CasoErro kErros[] = {
    {"Desconhecido", "SELECT {FOO(1)} FROM T", "{FOO}", "posição 8"},
    {"DesconhecidoAninhado", "SELECT {UCASE({d '2024-01-01'})} FROM T", "{D}", "posição 15"},
    {"SemChaveDeFechamento", "SELECT {UCASE(A) FROM T", "{UCASE}", "falta '}'"},
    {"SemParentesesDeFechamento", "SELECT {UCASE(A FROM T", "{UCASE}", "sem fechamento"},
    {"ChaveAntesDoParenteses", "SELECT {UCASE(A} FROM T", "{UCASE}", "posição 16"},
    {"ChaveSemAbertura", "SELECT A} FROM T", "'}'", "posição 9"},
    {"SemParenteses", "SELECT {NOW} FROM T", "{NOW}", "'('"},
    {"SemNome", "SELECT {} FROM T", "sem nome", "posição 8"},
    {"ArgumentosDemais", "SELECT {UCASE(A, B)} FROM T", "{UCASE}", "espera 1"},
    {"ArgumentoVazio", "SELECT {TIMESTAMPADD(DAY, , D)} FROM T", "{TIMESTAMPADD}", "argumento vazio"},
    {"LimiteForaDoSelect", "SELECT A, {LIMIT(1)} FROM T", "{LIMIT}", "após SELECT"},
    {"LimiteSemArgumento", "SELECT {LIMIT()} A FROM T", "{LIMIT}", "espera 1 ou 2"},
    {"UnidadeDesconhecida", "{TIMESTAMPADD(WEEK, 1, D)}", "{TIMESTAMPADD}", "WEEK"},
    {"AspasSemFechamento", "SELECT {NOW()}, 'abc FROM T", "aspas", "posição 17"},
    {"ComentarioSemFechamento", "SELECT {NOW()} /* FROM T", "Comentário", "posição 16"},
};
INSTANTIATE_TEST_SUITE_P(Erro, ErroTraducaoSQL, ::testing::ValuesIn(kErros),
                         [](const auto& info) { return std::string(info.param.nome); });

// Oracle has a constant but must be refused by name; 2 has no constant at all. ListaAgregada takes
// the engine code directly, so it has to make the same refusal on its own.
TEST(TraducaoSQLBanco, RecusaBancosQueNaoRodamos) {
  EXPECT_THAT([] { TraduzirSQL("SELECT 1", kTipoConOracle); },
              ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Oracle")));
  EXPECT_THROW(TraduzirSQL("SELECT 1", 2), std::invalid_argument);
  EXPECT_THROW(ListaAgregada("A", ";", kTipoConOracle), std::invalid_argument);
}

TEST(ListaAgregada, EscolheAFuncaoDoBancoEProtegeOSeparador) {
  EXPECT_EQ(ListaAgregada("E.CODIGOEMPRESA", ";", kTipoConFirebird), "LIST(E.CODIGOEMPRESA, ';')");
  EXPECT_EQ(ListaAgregada("E.CODIGOEMPRESA", ";", kTipoConPostgreSQL, "E.CODIGOEMPRESA"),
            "STRING_AGG(CAST(E.CODIGOEMPRESA AS VARCHAR), ';' ORDER BY E.CODIGOEMPRESA)");
  // The separator arrives as plain text: each quote in ', ' is doubled and the result is then
  // wrapped in quotes, giving ''', '''.
  EXPECT_EQ(ListaAgregada("NOME", "', '", kTipoConPostgreSQL), "STRING_AGG(CAST(NOME AS VARCHAR), ''', ''')");
}

// ---- The translations run on both engines and give the same values ----

class TraducaoNoBanco : public teste::TnTesteBanco {
 protected:
  // The base must run first, since Conexao() is used right after it. A skip raised in the base
  // only returns from the base method, so without the IsSkipped test the table would be created
  // even for a skipped run.
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("CREATE TABLE NUMS (N INTEGER NOT NULL PRIMARY KEY)");
    // The expected values further down are worked out from exactly the rows 1 to 6.
    for (int n = 1; n <= 6; ++n) Conexao().Executar("INSERT INTO NUMS (N) VALUES (:N)", {{"N", n}});
  }

  // The first column of every row, joined by commas.
  std::string Valores(const std::string& sql, const TnParametros& p = {}) {
    // An empty result gives an empty text. Only column 0 is read, so statements should select the
    // value of interest first.
    auto ds = Conexao().Abrir(sql, p);
    std::string r;
    for (int i = 0; i < ds->RecordCount(); ++i) r += (i ? "," : "") + ds->Valor(i, 0).ComoString();
    return r;
  }

  // N is the primary key, so the filter leaves exactly one row and one value. It also lets an
  // expression use the column N, which is 1 here.
  std::string Expressao(const std::string& expr, const TnParametros& p = {}) {
    return Valores("SELECT " + expr + " FROM NUMS WHERE N = 1", p);
  }
};

// expr is a bare expression when passed to Expressao and a whole statement when passed to Valores.
// esperado is in the form ComoString gives, with dates as dd/mm/yyyy.
struct CasoValor {
  const char* expr;
  const char* esperado;
};

// Differences count boundaries, not elapsed time: 10:00:00.900 to 10:00:01.100 is 0.2 s but gives
// 1, and 15/06/2020 to 14/06/2024 gives 4. Reversed arguments give a negative count, such as -29
// across the leap February. Additions clamp to the month's end, 31/01 plus a month being
// 29/02/2024, and the missing time part shows that the result is still a DATE. With N = 1, N + 29
// adds 30 s to 23:59:45 and reaches 00:00:15.
TEST_P(TraducaoNoBanco, CadaEscapeDaOValorEsperado) {
  const CasoValor casos[] = {
      {"{UCASE('joão')}", "JOÃO"},
      {"{SUBSTRING('ocorrência', 3, 4)}", "orrê"},
      {"{MONTH(CAST('2024-03-05' AS DATE))}", "3"},
      {"{YEAR(CAST('2024-03-05' AS DATE))}", "2024"},
      {"{EXTRACT(DAY, CAST('2024-03-05' AS DATE))}", "5"},
      {"{EXTRACT('MINUTE', CAST('2024-03-05 10:42:00' AS TIMESTAMP))}", "42"},
      {"{fn IF(N = 2, 'sim', 'não')}", "não"},
      {"{fn IF(N IN (1, 3), {UCASE('a,b')}, 'c')}", "A,B"},
      {"{TIMESTAMPADD('DAY', 1, CAST('2024-02-28' AS DATE))}", "29/02/2024"},
      {"{TIMESTAMPADD(MONTH, 1, CAST('2024-01-31' AS DATE))}", "29/02/2024"},
      {"{TIMESTAMPADD(YEAR, -1, CAST('2024-02-29' AS DATE))}", "28/02/2023"},
      {"{TIMESTAMPADD(MINUTE, 90, CAST('2024-01-31 23:00:00' AS TIMESTAMP))}", "01/02/2024 00:30:00"},
      {"{TIMESTAMPADD(SECOND, N + 29, CAST('2024-01-31 23:59:45' AS TIMESTAMP))}", "01/02/2024 00:00:15"},
      {"{TIMESTAMPDIFF(DAY, CAST('2024-01-01 23:00:00' AS TIMESTAMP), CAST('2024-01-02 01:00:00' AS TIMESTAMP))}",
       "1"},
      {"{TIMESTAMPDIFF('DAY', CAST('2024-03-01' AS DATE), CAST('2024-02-01' AS DATE))}", "-29"},
      {"{TIMESTAMPDIFF(HOUR, CAST('2024-01-01 10:59:00' AS TIMESTAMP), CAST('2024-01-01 11:01:00' AS TIMESTAMP))}",
       "1"},
      {"{TIMESTAMPDIFF(MINUTE, CAST('2024-01-01 23:59:30' AS TIMESTAMP), CAST('2024-01-02 00:00:10' AS TIMESTAMP))}",
       "1"},
      {"{TIMESTAMPDIFF(MINUTE, CAST('2024-01-02 00:00:10' AS TIMESTAMP), CAST('2024-01-01 23:59:30' AS TIMESTAMP))}",
       "-1"},
      {"{fn TIMESTAMPDIFF('SECOND', CAST('2024-01-01 10:00:00.900' AS TIMESTAMP), "
       "CAST('2024-01-01 10:00:01.100' AS TIMESTAMP))}",
       "1"},
      {"{TIMESTAMPDIFF(MONTH, CAST('2024-01-31' AS DATE), CAST('2024-02-01' AS DATE))}", "1"},
      {"{TIMESTAMPDIFF(MONTH, CAST('2024-03-14' AS DATE), CAST('2024-01-15' AS DATE))}", "-2"},
      {"{TIMESTAMPDIFF(YEAR, CAST('2020-06-15' AS DATE), CAST('2024-06-14' AS DATE))}", "4"},
      {"{TIMESTAMPDIFF(SECOND, {NOW()}, {NOW()})}", "0"},
      {"{TIMESTAMPDIFF(DAY, CURRENT_DATE, {NOW()})}", "0"},
      {"{TIMESTAMPADD('DAY', ({TIMESTAMPDIFF('DAY', CAST('2024-01-01' AS DATE), CAST('2024-01-11' AS DATE))}), "
       "(CAST('2024-02-01' AS DATE)))}",
       "11/02/2024"},
  };
  for (const CasoValor& c : casos) EXPECT_EQ(Expressao(c.expr), c.esperado) << c.expr;
}

TEST_P(TraducaoNoBanco, ParametrosNosArgumentos) {
  // The CAST gives the parameter a type and marks it as a date for the translator, so the result
  // prints without a time. 25/02/2024 plus 10 days is 06/03, as that February has 29 days.
  EXPECT_EQ(Expressao("{TIMESTAMPADD(DAY, :DIAS, CAST(:D AS DATE))}",
                      {{"DIAS", 10}, {"D", TnData::DeAnoMesDia(2024, 2, 25)}}),
            "06/03/2024");
  EXPECT_EQ(Expressao("{UCASE(CAST(:T AS VARCHAR(20)))}", {{"T", "ação"}}), "AÇÃO");
}

// LIMIT(2, 3) in descending order skips 6 and 5 and returns 4,3,2. In the MAX/MIN union the
// closing ORDER BY sorts both branches, so 6 and 1 come out as 1,6. The COUNT case has unordered
// limits, where the engine may choose the rows, so it checks only their number: 2 + 3 = 5, with
// UNION ALL keeping duplicates.
TEST_P(TraducaoNoBanco, LimiteNoSelectNasUnioesENasSubconsultas) {
  const CasoValor casos[] = {
      {"SELECT {LIMIT(2)} N FROM NUMS ORDER BY N", "1,2"},
      {"SELECT {LIMIT(2, 3)} N FROM NUMS ORDER BY N DESC", "4,3,2"},
      {"SELECT {LIMIT(0, 1)} N FROM NUMS ORDER BY N DESC", "6"},
      {"SELECT N FROM NUMS WHERE N = (SELECT {LIMIT(1)} N FROM NUMS ORDER BY N DESC)", "6"},
      {"SELECT * FROM (SELECT {LIMIT(2)} N FROM NUMS ORDER BY N DESC) Q ORDER BY N", "5,6"},
      {"SELECT {LIMIT(1)} MAX(N) FROM NUMS UNION ALL SELECT {LIMIT(1)} MIN(N) FROM NUMS ORDER BY 1", "1,6"},
      {"SELECT COUNT(*) FROM (SELECT {LIMIT(2)} N FROM NUMS UNION ALL SELECT {LIMIT(1, 3)} N FROM NUMS) U", "5"},
      {"SELECT N FROM NUMS WHERE N < 3 UNION SELECT {LIMIT(1)} N FROM NUMS WHERE N > 5 ORDER BY 1 DESC", "6,2,1"},
  };
  for (const CasoValor& c : casos) EXPECT_EQ(Valores(c.expr), c.esperado) << c.expr;
  // Kept out of the table because it needs a parameter, which CasoValor has no field for.
  EXPECT_EQ(Valores("SELECT {LIMIT(:Q)} N FROM NUMS ORDER BY N", {{"Q", 3}}), "1,2,3");
}

TEST_P(TraducaoNoBanco, ListaAgregadaJuntaOsValoresDoGrupo) {
  // ListaAgregada is not an escape, so the test passes it the engine of the current run; the N
  // given as order matters on PostgreSQL only.
  std::string lista =
      Valores("SELECT " + ListaAgregada("N", ";", TipoCon(), "N") + " FROM NUMS WHERE N IN (2, 4, 5)");
  std::vector<std::string> partes;
  for (size_t i = 0; i <= lista.size();) {
    // For the last piece find returns npos, and min turns it into the length. Left as npos, fim +
    // 1 would wrap to 0 and the loop would never end. With "2;4;5", i goes 0, 2, 4 and then 6,
    // past the length 5.
    const size_t fim = std::min(lista.find(';', i), lista.size());
    partes.push_back(lista.substr(i, fim - i));
    i = fim + 1;
  }
  // The sort is by text, which matches numeric order only for single digits: a 10 would come
  // before 2.
  std::sort(partes.begin(), partes.end());  // Firebird's LIST keeps no order
  EXPECT_EQ(partes, (std::vector<std::string>{"2", "4", "5"}));
}

// The test bodies of this fixture never name an engine; they go through Conexao() and TipoCon(),
// so the same expected values apply to each run.
TAVIREL_NOS_DOIS_MOTORES(TraducaoNoBanco);

}  // namespace
}  // namespace nTraducaoSQL_U_test
}  // namespace fw
