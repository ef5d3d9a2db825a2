/*
 * Pins the exact SQL text generated for engine 0 (Firebird) and engine 3 (PostgreSQL). The tests
 * build a dictionary from declaration text in memory, take table, index, sequence and view
 * definitions from it, and compare the generated statements with literals, so a changed space or
 * line break counts as a failure. No database is opened. One shared sample serves the table,
 * index, view and whole-schema tests; the view cycle and the long table name have small
 * dictionaries of their own.
 */
#include "nDDL_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fw {
namespace nDDL_U_test {
namespace {

constexpr int kFirebird = 0;
constexpr int kPostgres = 3;

// The sample carries the cases the tests rely on. SEQ is in the KEY but has no NOT NULL of its
// own, MOTIVO gives NOT NULL before DEFAULT and has a doubled quote in its literal, VWB is
// declared before the VWA it reads, and VWA has a separate text for Firebird. A change here also
// changes Colunas() and the statement count in the schema test.
constexpr std::string_view kAmostra = R"(
TABLE AFASTAMENTO "Afastamentos"
  CODIGOEMPRESA    SMALLINT      NOT NULL
  CODIGOFUNCCONTR  INTEGER       NOT NULL
  DATAAFAST        DATE          NOT NULL
  SEQ              SMALLINT
  MOTIVO           VARCHAR(60)   NOT NULL DEFAULT 'Doença d''água'
  OBS              MEMO
  ANEXO            BLOB
  VALOR            NUMERIC(18,2) DEFAULT -1.5
  TAXA             FLOAT
  ATIVO            BOOLEAN       DEFAULT TRUE
  DATAHORALCTO     TIMESTAMP     DEFAULT CURRENT_TIMESTAMP
  UF               CHAR(2)
  KEY CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ
  UNIQUE DESCENDING INDEX IXAFASTAMENTODATA DATAAFAST, SEQ
SEQUENCE GEN_AFASTAMENTO
VIEW VWB
  SELECT * FROM VWA
END
VIEW VWA
  SELECT CODIGOEMPRESA FROM AFASTAMENTO
FOR FIREBIRD
  SELECT FIRST 1 CODIGOEMPRESA FROM AFASTAMENTO
END
)";

std::shared_ptr<const TnDicionario> Amostra() { return TnDicionario::Montar({{"teste", "teste/ddl.tbl", kAmostra}}); }

// The expected CREATE TABLE body after its opening line. Only the binary and memo types differ
// between the engines for this sample, so they are the parameters. SEQ is expected as NOT NULL
// because it belongs to the key, DEFAULT comes before NOT NULL whatever the order in the
// declaration, and the doubled quote in MOTIVO passes through unchanged.
std::string Colunas(std::string_view blob, std::string_view memo) {
  return std::string(
             "  CODIGOEMPRESA SMALLINT NOT NULL,\n"
             "  CODIGOFUNCCONTR INTEGER NOT NULL,\n"
             "  DATAAFAST DATE NOT NULL,\n"
             "  SEQ SMALLINT NOT NULL,\n"
             "  MOTIVO VARCHAR(60) DEFAULT 'Doença d''água' NOT NULL,\n"
             "  OBS ") +
         std::string(memo) + ",\n  ANEXO " + std::string(blob) +
         ",\n"
         "  VALOR NUMERIC(18,2) DEFAULT -1.5,\n"
         "  TAXA DOUBLE PRECISION,\n"
         "  ATIVO BOOLEAN DEFAULT TRUE,\n"
         "  DATAHORALCTO TIMESTAMP DEFAULT CURRENT_TIMESTAMP,\n"
         "  UF CHAR(2),\n"
         "  CONSTRAINT PKAFASTAMENTO PRIMARY KEY (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ)\n)";
}

TEST(TnDDLTest, CriarTabelaPorBanco) {
  // The table definition is a reference into the dictionary, so d has to stay in scope as long as
  // t is used.
  auto d = Amostra();
  const TnTabelaDef& t = d->PegarTabela("AFASTAMENTO");
  EXPECT_EQ(SQLCriarTabela(t, kFirebird),
            "CREATE TABLE AFASTAMENTO (\n" + Colunas("BLOB SUB_TYPE BINARY", "BLOB SUB_TYPE TEXT"));
  EXPECT_EQ(SQLCriarTabela(t, kPostgres), "CREATE TABLE AFASTAMENTO (\n" + Colunas("BYTEA", "TEXT"));
}

TEST(TnDDLTest, TiposPorBanco) {
  struct Caso {
    const char* declarado;
    const char* firebird;
    const char* postgres;
  };
  for (const Caso& c : {Caso{"SMALLINT", "SMALLINT", "SMALLINT"}, Caso{"INTEGER", "INTEGER", "INTEGER"},
                        Caso{"BIGINT", "BIGINT", "BIGINT"}, Caso{"VARCHAR(8191)", "VARCHAR(8191)", "VARCHAR(8191)"},
                        Caso{"CHAR(1)", "CHAR(1)", "CHAR(1)"}, Caso{"MEMO", "BLOB SUB_TYPE TEXT", "TEXT"},
                        Caso{"BLOB", "BLOB SUB_TYPE BINARY", "BYTEA"}, Caso{"GRAPHIC", "BLOB SUB_TYPE BINARY", "BYTEA"},
                        Caso{"DATE", "DATE", "DATE"}, Caso{"TIMESTAMP", "TIMESTAMP", "TIMESTAMP"},
                        Caso{"FLOAT", "DOUBLE PRECISION", "DOUBLE PRECISION"},
                        Caso{"NUMERIC(18,4)", "NUMERIC(18,4)", "NUMERIC(18,4)"},
                        Caso{"BOOLEAN", "BOOLEAN", "BOOLEAN"}}) {
    const auto tipo = LerDefTipo(c.declarado);
    // Ends the test on a type that cannot be read, since dereferencing an empty optional below
    // would be undefined.
    ASSERT_TRUE(tipo) << c.declarado;
    EXPECT_EQ(TipoColunaSQL(*tipo, kFirebird), c.firebird);
    EXPECT_EQ(TipoColunaSQL(*tipo, kPostgres), c.postgres);
  }
  // Engine 1 is neither of the two supported numbers, so even a plain INTEGER is refused instead
  // of falling back to one engine's spelling.
  EXPECT_THROW(TipoColunaSQL({TnTipoCampo::Integer}, 1), std::invalid_argument);
}

TEST(TnDDLTest, IndiceColunaSequenceEViewPorBanco) {
  auto d = Amostra();
  const TnTabelaDef& t = d->PegarTabela("AFASTAMENTO");
  // Firebird gives the direction once for the whole index, PostgreSQL per column: DATAAFAST, SEQ
  // becomes DATAAFAST DESC, SEQ DESC.
  EXPECT_EQ(SQLCriarIndice(t, t.indices[0], kFirebird),
            "CREATE UNIQUE DESCENDING INDEX IXAFASTAMENTODATA ON AFASTAMENTO (DATAAFAST, SEQ)");
  EXPECT_EQ(SQLCriarIndice(t, t.indices[0], kPostgres),
            "CREATE UNIQUE INDEX IXAFASTAMENTODATA ON AFASTAMENTO (DATAAFAST DESC, SEQ DESC)");
  EXPECT_EQ(SQLAdicionarColuna(t, *t.Coluna("MOTIVO"), kFirebird),
            "ALTER TABLE AFASTAMENTO ADD MOTIVO VARCHAR(60) DEFAULT 'Doença d''água' NOT NULL");
  // DATAAFAST is declared NOT NULL and is a key column, yet passing false still leaves the
  // constraint out.
  EXPECT_EQ(SQLAdicionarColuna(t, *t.Coluna("DATAAFAST"), kPostgres, false),
            "ALTER TABLE AFASTAMENTO ADD COLUMN DATAAFAST DATE");
  EXPECT_EQ(SQLCriarSequence(d->Sequences()[0], kPostgres), "CREATE SEQUENCE GEN_AFASTAMENTO");
  // VWA has its own Firebird text, so the general one is not used here; PostgreSQL has none and
  // gets the general text.
  EXPECT_EQ(SQLCriarView(*d->View("VWA"), kFirebird),
            "CREATE VIEW VWA AS\nSELECT FIRST 1 CODIGOEMPRESA FROM AFASTAMENTO");
  EXPECT_EQ(SQLCriarView(*d->View("VWA"), kPostgres), "CREATE VIEW VWA AS\nSELECT CODIGOEMPRESA FROM AFASTAMENTO");
}

TEST(TnDDLTest, EsquemaCompletoEmOrdemDeDependencia) {
  // The temporary dictionary lives until the end of this statement. That is enough, because the
  // result holds its own strings.
  const auto sql = SQLCriarEsquema(*Amostra(), kPostgres);
  // One sequence, one table, one index and two views make five. The assertion stops the test
  // before the indexing below could run past the end.
  ASSERT_EQ(sql.size(), 5u);
  EXPECT_EQ(sql[0], "CREATE SEQUENCE GEN_AFASTAMENTO");
  EXPECT_THAT(sql[1], ::testing::StartsWith("CREATE TABLE AFASTAMENTO"));
  EXPECT_THAT(sql[2], ::testing::StartsWith("CREATE UNIQUE INDEX"));
  // VWB reads VWA: VWA comes first although declared after.
  EXPECT_THAT(sql[3], ::testing::StartsWith("CREATE VIEW VWA "));
  EXPECT_THAT(sql[4], ::testing::StartsWith("CREATE VIEW VWB "));
}

// Each view reads the other, so no valid order exists. Montar still accepts the declarations; the
// cycle is reported only when the views are ordered.
TEST(TnDDLTest, CicloEntreViewsERecusado) {
  auto d = TnDicionario::Montar(
      {{"teste", "teste/ciclo.tbl", "VIEW VWA\n  SELECT * FROM VWB\nEND\nVIEW VWB\n  SELECT * FROM VWA\nEND\n"}});
  EXPECT_THROW(OrdenarViews(*d), EnDicionario);
}

// The table name alone has 31 characters, so "PK" in front makes 33 and forces the shortened form.
// The constraint in the SQL must be the same name NomeChavePrimaria() gives.
TEST(TnDDLTest, ChaveDeTabelaDeNomeLongoUsaNomeDerivado) {
  auto d = TnDicionario::Montar(
      {{"teste", "teste/longo.tbl", "TABLE ESOCIALRETORNOEVENTOTOTALIZADOR\n  A SMALLINT\n  KEY A\n"}});
  const TnTabelaDef& t = d->PegarTabela("ESOCIALRETORNOEVENTOTOTALIZADOR");
  const std::string pk = t.NomeChavePrimaria();
  EXPECT_EQ(pk.size(), 31u);
  EXPECT_THAT(SQLCriarTabela(t, kFirebird), ::testing::HasSubstr("CONSTRAINT " + pk + " PRIMARY KEY (A)"));
}

}  // namespace
}  // namespace nDDL_U_test
}  // namespace fw
