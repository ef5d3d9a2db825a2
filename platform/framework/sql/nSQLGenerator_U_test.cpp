/*
 * Checks the generator in two groups. The first compares the generated text, the parameters and
 * the refusals without a database. The second, built on a fixture that creates the table ITEM,
 * queues statements on a block, runs them and reads the rows back. Together they tie the text to
 * its effect: a null condition must both read IS NULL and find its row.
 */
#include "nSQLGenerator_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nBlocoComando_U.h"
#include "nDMConexao_U.h"

namespace fw {
namespace nSQLGenerator_U_test {
namespace {

using T = TnTipoCampo;

// ---- Texts and values, no database.

TEST(SQLGenerator, Insercao) {
  auto g = TnSQLGenerator::New("vale", TnSQLGenerator::kInsert);
  // Lower-case names go in and upper-case ones are expected in the text. The {} is a null value
  // whose only type is the one given as the third argument.
  g->Campo("codigoempresa", 1, T::SmallInt).Campo("NRDOC", "A'1", T::String).Campo("DATAFIM", {}, T::Date);
  EXPECT_EQ(g->SQL(), "INSERT INTO VALE (CODIGOEMPRESA, NRDOC, DATAFIM) VALUES (:CODIGOEMPRESA, :NRDOC, :DATAFIM)");
  const TnParametros p = g->Parametros();
  ASSERT_EQ(p.Quantidade(), 3u);
  EXPECT_EQ(p.Procurar("NRDOC")->valor, TnValor("A'1"));  // bound as it is, never in the text
  EXPECT_TRUE(p.Procurar("DATAFIM")->valor.EhNulo());
  EXPECT_EQ(p.Procurar("DATAFIM")->tipo, T::Date);  // a typed null
  // A value that is not null is added without a separate type; only nulls carry one.
  EXPECT_FALSE(p.Procurar("CODIGOEMPRESA")->tipo.has_value());
}

TEST(SQLGenerator, AlteracaoEExclusao) {
  auto u = TnSQLGenerator::New("VALE", TnSQLGenerator::kUpdate);
  u->Campo("VALOR", TnDecimal::DeTexto("1.5"), T::FMTBCD)
      .Condicao("CODIGO", 7, T::Integer)
      .Condicao("NRDOC", {}, T::String);
  EXPECT_EQ(u->SQL(), "UPDATE VALE SET VALOR = :VALOR WHERE CODIGO = :W_CODIGO AND NRDOC IS NULL");
  // Two parameters for three calls: VALOR and W_CODIGO. The null NRDOC is written as IS NULL and
  // binds nothing.
  EXPECT_EQ(u->Parametros().Quantidade(), 2u);
  EXPECT_EQ(u->Parametros().Procurar("W_CODIGO")->valor, TnValor(7));

  auto d = TnSQLGenerator::New("VALE", TnSQLGenerator::kDelete);
  d->Condicao("CODIGO", 7, T::Integer).Condicao("DATA", TnData::DeAnoMesDia(2025, 3, 1), T::Date);
  EXPECT_EQ(d->SQL(), "DELETE FROM VALE WHERE CODIGO = :W_CODIGO AND DATA = :W_DATA");
}

TEST(SQLGenerator, ValorConvertidoAoTipoDaColuna) {
  auto g = TnSQLGenerator::New("T", TnSQLGenerator::kInsert);
  // Each value starts with a type other than its column's: a text for an integer, an integer for a
  // decimal and an integer for a text.
  g->Campo("A", "12", T::Integer).Campo("B", 3, T::FMTBCD).Campo("C", 5, T::String);
  const TnParametros p = g->Parametros();
  EXPECT_EQ(p.Procurar("A")->valor.Tipo(), T::Integer);
  EXPECT_EQ(p.Procurar("B")->valor.Tipo(), T::FMTBCD);
  EXPECT_EQ(p.Procurar("C")->valor, TnValor("5"));
  EXPECT_THROW(g->Campo("D", "x", T::Integer), EConvertError);
  // 70000 is above 32767, the largest 16-bit integer, so the conversion refuses it rather than
  // cutting it.
  EXPECT_THROW(g->Campo("E", 70000, T::SmallInt), EConvertError);
}

TEST(SQLGenerator, Recusas) {
  struct Caso {
    const char* nome;
    // A plain function pointer is enough because the lambdas in the tables below capture nothing.
    void (*f)();
  };
  // The parenthesis case uses operation 2 on purpose: on an insert, Condicao would refuse the
  // operation before looking at the column name, with a plain std::logic_error. The last case
  // repeats the column in another case, "A" then "a".
  const Caso invalidos[] = {
      {"tabela com espaço", [] { TnSQLGenerator::New("VALE X", 1); }},
      {"tabela com ;", [] { TnSQLGenerator::New("VALE;DROP TABLE VALE", 1); }},
      {"tabela vazia", [] { TnSQLGenerator::New("", 1); }},
      {"operação 0", [] { TnSQLGenerator::New("VALE", 0); }},
      {"operação 4", [] { TnSQLGenerator::New("VALE", 4); }},
      {"coluna com aspas", [] { TnSQLGenerator::New("VALE", 1)->Campo("A\"", 1, T::Integer); }},
      {"coluna com parêntese", [] { TnSQLGenerator::New("VALE", 2)->Condicao("A) OR (1", 1, T::Integer); }},
      {"coluna duas vezes",
       [] { TnSQLGenerator::New("VALE", 1)->Campo("A", 1, T::Integer).Campo("a", 2, T::Integer); }},
  };
  for (const auto& c : invalidos) EXPECT_THROW(c.f(), std::invalid_argument) << c.nome;
  // Here every name is valid and the combination of calls is what fails. The first four cases fail
  // only when SQL() is asked for the text; the last two fail at once in Campo or Condicao.
  const Caso impossiveis[] = {
      {"alteração sem condição", [] { (void)TnSQLGenerator::New("VALE", 2)->Campo("A", 1, T::Integer).SQL(); }},
      {"exclusão sem condição", [] { (void)TnSQLGenerator::New("VALE", 3)->SQL(); }},
      {"inclusão sem coluna", [] { (void)TnSQLGenerator::New("VALE", 1)->SQL(); }},
      {"alteração sem coluna", [] { (void)TnSQLGenerator::New("VALE", 2)->Condicao("A", 1, T::Integer).SQL(); }},
      {"coluna na exclusão", [] { TnSQLGenerator::New("VALE", 3)->Campo("A", 1, T::Integer); }},
      {"condição na inclusão", [] { TnSQLGenerator::New("VALE", 1)->Condicao("A", 1, T::Integer); }},
  };
  for (const auto& c : impossiveis) EXPECT_THROW(c.f(), std::logic_error) << c.nome;
}

// ---- On both engines.

class SQLGeneratorBanco : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this test the
    // table would be created on a connection that may not be there.
    if (IsSkipped()) return;
    Conexao().Executar(
        "CREATE TABLE ITEM (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), VALOR NUMERIC(18,2), "
        "DATA DATE, MOMENTO TIMESTAMP)");
  }
};

TEST_P(SQLGeneratorBanco, GravaAlteraEExcluiNoBloco) {
  TConvBlockCommand bloco(Conexao());
  const TnData data = TnData::DeAnoMesDia(2025, 3, 1);
  // The name holds a quote and a semicolon, so the insert works only if the value travels as a
  // parameter.
  TnSQLGenerator::New("ITEM", TnSQLGenerator::kInsert)
      ->Campo("CODIGO", 1, T::Integer)
      .Campo("NOME", "O'Brien; DROP TABLE ITEM", T::String)
      .Campo("VALOR", TnDecimal::DeTexto("33.34"), T::FMTBCD)
      .Campo("DATA", data, T::Date)
      .Campo("MOMENTO", TnDataHora::DeComponentes(2025, 3, 1, 10, 30), T::TimeStamp)
      .AdicionarEm(bloco);
  // Typed nulls: PostgreSQL needs them typed.
  TnSQLGenerator::New("ITEM", TnSQLGenerator::kInsert)
      ->Campo("CODIGO", 2, T::Integer)
      .Campo("NOME", {}, T::String)
      .Campo("VALOR", {}, T::FMTBCD)
      .Campo("DATA", {}, T::Date)
      .Campo("MOMENTO", {}, T::TimeStamp)
      .AdicionarEm(bloco);
  // Row 2 was queued with a null NOME, so this update changes it only through IS NULL; row 1 must
  // keep 33.34.
  TnSQLGenerator::New("ITEM", TnSQLGenerator::kUpdate)
      ->Campo("VALOR", TnDecimal::DeTexto("16.65"), T::FMTBCD)
      .Condicao("CODIGO", 2, T::Integer)
      .Condicao("NOME", {}, T::String)
      .AdicionarEm(bloco);
  // Three statements are queued and none has run yet; they run in ExecutarTodos.
  EXPECT_EQ(bloco.Quantidade(), 3u);
  bloco.ExecutarTodos();
  // Rows end in ';' and a null shows as nothing between commas, so row 2 has an empty name and an
  // empty date.
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME, VALOR, DATA FROM ITEM ORDER BY CODIGO"),
            "1,O'Brien; DROP TABLE ITEM,33.34,01/03/2025;2,,16.65,;");

  TnSQLGenerator::New("ITEM", TnSQLGenerator::kDelete)
      ->Condicao("CODIGO", 1, T::Integer)
      .Condicao("DATA", data, T::Date)
      .AdicionarEm(bloco);
  // The block must hold just the delete by now: running the inserts again would break the primary
  // key.
  bloco.ExecutarTodos();
  EXPECT_EQ(Linhas("SELECT CODIGO FROM ITEM ORDER BY CODIGO"), "2;");

  // A delete without a condition never reaches the block.
  EXPECT_THROW(TnSQLGenerator::New("ITEM", TnSQLGenerator::kDelete)->AdicionarEm(bloco), std::logic_error);
  // Vazio() covers two things: the previous run emptied the block, and the refused delete added
  // nothing.
  EXPECT_TRUE(bloco.Vazio());
  EXPECT_EQ(Linhas("SELECT CODIGO FROM ITEM ORDER BY CODIGO"), "2;");
}

TAVIREL_NOS_DOIS_MOTORES(SQLGeneratorBanco);

}  // namespace
}  // namespace nSQLGenerator_U_test
}  // namespace fw
