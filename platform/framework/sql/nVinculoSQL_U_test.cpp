/*
 * Runs parameter binding end to end: statements go through a connection with values given by name
 * or by position, and the rows, stored values or errors that come back are checked. The cases work
 * on the CLIENTE table and are repeated on Firebird and PostgreSQL, since the final text and its
 * placeholders differ between the two.
 */
#include "nVinculoSQL_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTabelaClienteTeste_U.h"
#include "nDMConexao_U.h"
#include "nErroBanco_U.h"
#include "nSQLNomeado_U.h"

namespace fw {
namespace nVinculoSQL_U_test {
namespace {

class VinculoSQLTeste : public teste::TnTesteTabelaCliente {};

TEST_P(VinculoSQLTeste, DecimalComoParametroDeExpressao) {
  Inserir(1, "x");
  Gravar("SALDO", TnDecimal::DeTexto("10.25"));
  auto ds = Conexao().Abrir("SELECT SALDO * :F FROM CLIENTE WHERE SALDO > :MINIMO",
                            {{"F", TnDecimal::DeTexto("1.5")}, {"MINIMO", TnDecimal::DeTexto("10.2")}});
  ASSERT_EQ(ds->RecordCount(), 1);
  // 10.25 * 1.5 = 15.375 exactly; a factor rounded to a whole 2 would give 20.50.
  EXPECT_EQ(ds->Valor(0, 0).ComoDecimal(), TnDecimal::DeTexto("15.375"));
}

TEST_P(VinculoSQLTeste, ComentariosComDoisPontosEBooleanos) {
  Inserir(1, "x");
  // Neither the colon in 10:30 nor the :C in the block comment may count as a parameter. The line
  // comment ends at the line break, so the WHERE still applies.
  EXPECT_EQ(Conexao().Abrir("SELECT NOME FROM CLIENTE -- às 10:30\n WHERE CODIGO = :C /* :C */", {{"C", 1}})->RecordCount(), 1);
  Conexao().Executar("CREATE TABLE MARCA (M BOOLEAN)");
  for (const TnValor& v : {TnValor(true), TnValor("0"), TnValor()}) Conexao().Executar("INSERT INTO MARCA VALUES (:M)", {{"M", v}});
  auto ds = Conexao().Abrir("SELECT M FROM MARCA");
  ASSERT_EQ(ds->RecordCount(), 3);
  EXPECT_EQ(ds->Fields(0).Tipo().tipo, TnTipoCampo::Boolean);
  EXPECT_EQ(ds->Valor(0, 0), TnValor(true));
  EXPECT_EQ(ds->Valor(1, 0), TnValor(false));
  EXPECT_TRUE(ds->Valor(2, 0).EhNulo());
}

TEST_P(VinculoSQLTeste, ValorForaDaFaixaFalhaEmVezDeSerCortado) {
  Inserir(1, "x");
  struct Caso {
    const char* coluna;
    TnValor valor;
  };
  // 70000 is given as integer, text and real because each kind is bound differently; cut to 16
  // bits it would be stored as 4464. Likewise 5000000000 cut to 32 bits would become 705032704.
  for (const Caso& c : {Caso{"PEQUENO", 70000}, Caso{"PEQUENO", "70000"}, Caso{"PEQUENO", 1e6},
                        Caso{"CODIGO", std::int64_t{5000000000}}, Caso{"TAXA", TnDecimal::DeTexto("3000000.5")},
                        Caso{"TAXA", std::int64_t{3000000}}}) {  // NUMERIC(9,3): beyond both engines' range
    SCOPED_TRACE(c.coluna);
    // The column name is joined to the text because a placeholder can only stand for a value.
    EXPECT_THROW(Conexao().Executar(std::string("UPDATE CLIENTE SET ") + c.coluna + " = :V", {{"V", c.valor}}),
                 EnBancoDados);
  }
  // The refused updates must leave the row as it was inserted.
  EXPECT_EQ(Coluna("CODIGO"), TnValor(1));
  EXPECT_TRUE(Coluna("PEQUENO").EhNulo());
  EXPECT_TRUE(Coluna("TAXA").EhNulo());
  // In range, the same kinds are taken.
  Gravar("PEQUENO", "-12");
  EXPECT_EQ(Coluna("PEQUENO"), TnValor(std::int16_t{-12}));
  Gravar("TAXA", 5);
  EXPECT_EQ(Coluna("TAXA"), TnValor(TnDecimal::DeTexto("5.000")));
  Gravar("TAXA", 2.5);
  EXPECT_EQ(Coluna("TAXA"), TnValor(TnDecimal::DeTexto("2.5")));
}

TEST_P(VinculoSQLTeste, ParametrosPorNomeSemCaixaRepetidosOuPorPosicao) {
  Inserir(1, "um");
  Inserir(2, "dois");
  auto porNome = Conexao().Abrir("SELECT NOME FROM CLIENTE WHERE CODIGO = :cod OR CODIGO = :COD + 1 ORDER BY CODIGO",
                                 {{"Cod", 1}});
  EXPECT_EQ(porNome->RecordCount(), 2);
  // One value per distinct name, in order of first appearance.
  auto porPosicao = Conexao().Abrir(
      "SELECT NOME FROM CLIENTE WHERE (CODIGO = :A OR CODIGO = :B) AND NOME <> :A2 AND CODIGO <> :B", TnValores{1, 3, "x"});
  // Four placeholders take three values: A = 1, B = 3 in both places, and A2 = "x", a name
  // distinct from A. Only row 1 passes.
  ASSERT_EQ(porPosicao->RecordCount(), 1);
  EXPECT_EQ(porPosicao->Valor(0, 0).ComoString(), "um");
  // Text inside quotes is never a parameter; extra names are ignored.
  EXPECT_EQ(Conexao().Abrir("SELECT ':NAO' FROM CLIENTE WHERE CODIGO = :C", {{"C", 1}, {"SOBRA", 9}})->Valor(0, 0),
            TnValor(":NAO"));
}

TEST_P(VinculoSQLTeste, ParametroFaltandoOuSobrandoNomeiaOQueFalhou) {
  try {
    Conexao().Abrir("SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO");
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    EXPECT_NE(std::string(e.what()).find(":CODIGO"), std::string::npos) << e.what();
    EXPECT_NE(e.Comando().find("SELECT NOME FROM CLIENTE"), std::string::npos);
  }
  // By position a surplus value is an error, unlike an extra name, which is ignored.
  EXPECT_THROW(Conexao().Abrir("SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO", TnValores{1, 2}), EnBancoDados);
}

TEST_P(VinculoSQLTeste, ComandoRegistradoPorNome) {
  TnSQLNomeado::Instancia().Registrar("ClienteTeste01", "SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO");
  Inserir(7, "sete");
  auto ds = Conexao().Abrir("ClienteTeste01", {{"CODIGO", 7}});
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("nome").ComoString(), "sete");
  try {
    Conexao().Abrir("ClienteTeste01");
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    // A registered statement is reported by its name, not by its text.
    EXPECT_EQ(e.Comando(), "ClienteTeste01");
  }
  // The registry outlives the case, which runs once per engine in the same program.
  TnSQLNomeado::Instancia().Remover("ClienteTeste01");
}

TEST_P(VinculoSQLTeste, EscapesSaoTraduzidos) {
  Inserir(1, "b");
  Inserir(2, "a");
  auto ds = Conexao().Abrir("SELECT {LIMIT(1)} {UCASE(NOME)} AS N FROM CLIENTE ORDER BY NOME");
  // Ordering comes before the limit: "a" sorts first although inserted second, and is then
  // upper-cased.
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("N").ComoString(), "A");
}

TEST_P(VinculoSQLTeste, NuloTipadoOndeOMotorNaoDeduzOTipo) {
  Inserir(1, "x");
  TnParametros p;
  // A null carries no type of its own and IS NULL gives the engine no hint, so the type is stated
  // here.
  p.Nulo("FILTRO", TnTipoCampo::Integer);
  // The row comes through the IS NULL side; CODIGO = NULL alone would match nothing.
  EXPECT_EQ(Conexao().Abrir("SELECT CODIGO FROM CLIENTE WHERE (:FILTRO IS NULL OR CODIGO = :FILTRO)", p)->RecordCount(), 1);
}

// Without this instantiation the TEST_P cases above would not run.
TAVIREL_NOS_DOIS_MOTORES(VinculoSQLTeste);

}  // namespace
}  // namespace nVinculoSQL_U_test
}  // namespace fw
