/*
 * Checks the insert-or-update statements in two stages: first their exact text and the refusals,
 * then their effect on real tables. The text tests compare both engines against FapEstab, a
 * handwritten description, or against one built from a small dictionary. The database tests create
 * the dictionary's tables, write rows through Gravar and read them back through Linhas as one
 * compact string. Both helpers use the same company and competence, so a change to one must be
 * made in the other.
 */
#include "nMergeUpsert_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nSQLNomeado_U.h"
#include "nTraducaoSQL_U.h"

namespace fw {
namespace nMergeUpsert_U_test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// These types decide the casts in the expected texts; kPercentual, with 14 digits and 4 decimals,
// comes out as NUMERIC(14,4).
const TnDefTipo kInteiro{TnTipoCampo::Integer};
const TnDefTipo kData{TnTipoCampo::Date};
const TnDefTipo kPercentual{TnTipoCampo::FMTBCD, 0, 14, 4};

// The establishment FAP row: key company, competence, establishment.
TMergeUpsert FapEstab() {
  TMergeUpsert u;
  u.tabela = "INTEGRACAOFAPESTAB";
  u.chave = {{"CODIGOEMPRESA", kInteiro}, {"COMPET", kData}, {"CODIGOESTAB", kInteiro}};
  u.colunas = {{"PERCENTUALFAP", kPercentual}};
  u.restricao = "PKINTEGRACAOFAPESTAB";
  return u;
}

// The whole text is compared, so a change in spacing, column order or casts fails here. Key
// columns are expected before the others in each list.
TEST(MergeUpsert, ParametrosTipadosNosDoisBancos) {
  EXPECT_EQ(MontarSQLMergeUpsert(FapEstab(), kTipoConFirebird),
            "MERGE INTO INTEGRACAOFAPESTAB D USING (SELECT CAST(:CODIGOEMPRESA AS INTEGER) AS CODIGOEMPRESA, "
            "CAST(:COMPET AS DATE) AS COMPET, CAST(:CODIGOESTAB AS INTEGER) AS CODIGOESTAB, "
            "CAST(:PERCENTUALFAP AS NUMERIC(14,4)) AS PERCENTUALFAP FROM RDB$DATABASE) O "
            "ON (D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.COMPET = O.COMPET AND D.CODIGOESTAB = O.CODIGOESTAB) "
            "WHEN MATCHED THEN UPDATE SET PERCENTUALFAP = O.PERCENTUALFAP "
            "WHEN NOT MATCHED THEN INSERT (CODIGOEMPRESA, COMPET, CODIGOESTAB, PERCENTUALFAP) "
            "VALUES (O.CODIGOEMPRESA, O.COMPET, O.CODIGOESTAB, O.PERCENTUALFAP)");
  EXPECT_EQ(MontarSQLMergeUpsert(FapEstab(), kTipoConPostgreSQL),
            "INSERT INTO INTEGRACAOFAPESTAB (CODIGOEMPRESA, COMPET, CODIGOESTAB, PERCENTUALFAP) "
            "VALUES (CAST(:CODIGOEMPRESA AS INTEGER), CAST(:COMPET AS DATE), CAST(:CODIGOESTAB AS INTEGER), "
            "CAST(:PERCENTUALFAP AS NUMERIC(14,4))) "
            "ON CONFLICT ON CONSTRAINT PKINTEGRACAOFAPESTAB DO UPDATE SET PERCENTUALFAP = EXCLUDED.PERCENTUALFAP");
}

// Types are left empty because a SELECT source produces no casts. With restricao empty,
// PostgreSQL's conflict target falls back to the key columns.
TEST(MergeUpsert, OrigemSelectAtualizaSoAlgumasColunasEConflitoPelaChave) {
  TMergeUpsert u;
  u.tabela = "AFASTAMENTO";
  u.chave = {{"CODIGOEMPRESA", {}}, {"DATAAFAST", {}}};
  u.colunas = {{"CODIGOSIT", {}}, {"ORIGEMDADO", {}}};
  // Lower case on purpose: the name is matched to CODIGOSIT without regard to case, yet it goes
  // into the statement as written here.
  u.atualizar = std::vector<std::string>{"codigosit"};
  u.origem = "SELECT CODIGOEMPRESA, DATAAFAST, CODIGOSIT, 3 AS ORIGEMDADO FROM LANCPERANTAFAST WHERE STATUS IN (2,3)";
  EXPECT_EQ(MontarSQLMergeUpsert(u, kTipoConFirebird),
            "MERGE INTO AFASTAMENTO D USING (" + u.origem +
                ") O ON (D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.DATAAFAST = O.DATAAFAST) "
                "WHEN MATCHED THEN UPDATE SET codigosit = O.codigosit "
                "WHEN NOT MATCHED THEN INSERT (CODIGOEMPRESA, DATAAFAST, CODIGOSIT, ORIGEMDADO) "
                "VALUES (O.CODIGOEMPRESA, O.DATAAFAST, O.CODIGOSIT, O.ORIGEMDADO)");
  EXPECT_EQ(MontarSQLMergeUpsert(u, kTipoConPostgreSQL),
            "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, DATAAFAST, CODIGOSIT, ORIGEMDADO) "
            "SELECT O.CODIGOEMPRESA, O.DATAAFAST, O.CODIGOSIT, O.ORIGEMDADO FROM (" +
                u.origem + ") O ON CONFLICT (CODIGOEMPRESA, DATAAFAST) DO UPDATE SET codigosit = EXCLUDED.codigosit");
}

TEST(MergeUpsert, SemColunasAtualizadasDeixaALinhaComoEsta) {
  TMergeUpsert u = FapEstab();
  // An empty list, unlike an absent one, asks for no updates. Firebird then loses its WHEN MATCHED
  // branch and PostgreSQL ends in DO NOTHING.
  u.atualizar = std::vector<std::string>{};
  const std::string fb = MontarSQLMergeUpsert(u, kTipoConFirebird);
  EXPECT_THAT(fb, ::testing::Not(HasSubstr("WHEN MATCHED")));
  EXPECT_THAT(fb, HasSubstr("WHEN NOT MATCHED THEN INSERT"));
  EXPECT_THAT(MontarSQLMergeUpsert(u, kTipoConPostgreSQL),
              ::testing::EndsWith("ON CONFLICT ON CONSTRAINT PKINTEGRACAOFAPESTAB DO NOTHING"));
}

// One way to break a valid description. estragar is a plain function pointer, so the lambdas given
// to it cannot capture anything; trecho is a piece of the message expected in the exception.
struct CasoRecusa {
  const char* nome;
  void (*estragar)(TMergeUpsert&);
  const char* trecho;
};

TEST(MergeUpsert, RecusaNomesEListasErrados) {
  // Several cases differ from an existing name only in case: alias "d" against the default "D",
  // and "compet" against the key's COMPET. They pin down that comparisons ignore case.
  const CasoRecusa casos[] = {
      {"TabelaComInjecao", [](TMergeUpsert& u) { u.tabela = "T; DROP TABLE EMPRESA"; }, "tabela"},
      {"ColunaComEspaco", [](TMergeUpsert& u) { u.colunas[0].nome = "A B"; }, "'A B'"},
      {"ColunaComAspas", [](TMergeUpsert& u) { u.chave[0].nome = "X\"Y"; }, "coluna"},
      {"RestricaoInvalida", [](TMergeUpsert& u) { u.restricao = "PK--"; }, "restrição"},
      {"ApelidoInvalido", [](TMergeUpsert& u) { u.aliasOrigem = "O)"; }, "apelido"},
      {"ApelidosIguais", [](TMergeUpsert& u) { u.aliasOrigem = "d"; }, "apelidos"},
      {"SemChave", [](TMergeUpsert& u) { u.chave.clear(); }, "chave"},
      {"ColunaRepetida", [](TMergeUpsert& u) { u.colunas.push_back({"compet", kData}); }, "'compet' repetida"},
      {"AtualizaChave", [](TMergeUpsert& u) { u.atualizar = std::vector<std::string>{"COMPET"}; }, "'COMPET'"},
      {"AtualizaDesconhecida", [](TMergeUpsert& u) { u.atualizar = std::vector<std::string>{"X"}; }, "'X'"},
      {"AtualizaDuasVezes",
       [](TMergeUpsert& u) { u.atualizar = std::vector<std::string>{"PERCENTUALFAP", "percentualfap"}; }, "repetida"},
      {"ParametroSemTipo", [](TMergeUpsert& u) { u.colunas[0].tipo = {}; }, "sem tipo"},
  };
  for (const CasoRecusa& c : casos) {
    // Each case starts from a fresh valid description, so the exception comes from the one change
    // made by estragar.
    TMergeUpsert u = FapEstab();
    c.estragar(u);
    // The checks run before the engine is chosen, so both engines must refuse with the same
    // message.
    for (int tipoCon : {kTipoConFirebird, kTipoConPostgreSQL})
      EXPECT_THAT([&] { MontarSQLMergeUpsert(u, tipoCon); }, ThrowsMessage<std::invalid_argument>(HasSubstr(c.trecho)))
          << c.nome;
  }
  // An engine that is not supported is refused on construction, before there is any description to
  // check.
  EXPECT_THROW(TMontarSQLMergeUpsert{kTipoConOracle}, std::invalid_argument);
}

// The first table has the columns of FapEstab plus STATUS, which gives the tests a second non-key
// column to update or leave alone. FAPIMPORTADO feeds the test whose source is a SELECT.
constexpr const char* kDeclaracoes =
    "TABLE INTEGRACAOFAPESTAB\n"
    "  CODIGOEMPRESA INTEGER NOT NULL\n"
    "  COMPET DATE NOT NULL\n"
    "  CODIGOESTAB INTEGER NOT NULL\n"
    "  PERCENTUALFAP NUMERIC(14,4)\n"
    "  STATUS SMALLINT\n"
    "  KEY CODIGOEMPRESA, COMPET, CODIGOESTAB\n"
    "TABLE FAPIMPORTADO\n"
    "  CODIGOESTAB INTEGER NOT NULL\n"
    "  PERCENTUALFAP NUMERIC(14,4)\n"
    "  KEY CODIGOESTAB\n";

std::shared_ptr<const TnDicionario> Dicionario() { return TnDicionario::Montar({{"teste", "teste.tbl", kDeclaracoes}}); }

TEST(MergeUpsert, DaTabelaDoDicionario) {
  // Held in a local because tabela below is a reference obtained from this dictionary.
  const auto dicionario = Dicionario();
  const TnTabelaDef& tabela = dicionario->PegarTabela("INTEGRACAOFAPESTAB");

  // Equality with the handwritten FapEstab also proves that the primary-key constraint name
  // derived from the table is PKINTEGRACAOFAPESTAB.
  EXPECT_EQ(MontarSQLMergeUpsert(MergeUpsertDaTabela(tabela, {"PERCENTUALFAP"}), kTipoConPostgreSQL),
            MontarSQLMergeUpsert(FapEstab(), kTipoConPostgreSQL));
  const TMergeUpsert todas = MergeUpsertDaTabela(tabela);
  // Five columns are declared and three belong to the key, which leaves PERCENTUALFAP and STATUS
  // in declaration order.
  ASSERT_EQ(todas.colunas.size(), 2u);
  EXPECT_EQ(todas.colunas[1].nome, "STATUS");
  EXPECT_EQ(todas.colunas[1].tipo, TnDefTipo{TnTipoCampo::SmallInt});
  // A key column is refused with its own message, before the lookup that reports undeclared names
  // such as NADA.
  EXPECT_THAT([&] { MergeUpsertDaTabela(tabela, {"COMPET"}); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("da chave")));
  EXPECT_THAT([&] { MergeUpsertDaTabela(tabela, {"NADA"}); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("'NADA'")));
}

// ---- The statements run: a first call inserts, the next updates ----

class MergeUpsertNoBanco : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // Returning from the base SetUp does not end this one, so a skipped test has to stop here
    // before it uses the connection.
    if (IsSkipped()) return;
    dicionario_ = Dicionario();
    for (const TnTabelaDef& t : dicionario_->Tabelas()) Conexao().Executar(SQLCriarTabela(t, TipoCon()));
  }

  // The reference comes from dicionario_, which the fixture holds for as long as the test runs.
  const TnTabelaDef& Tabela() const { return dicionario_->PegarTabela("INTEGRACAOFAPESTAB"); }

  // Returns what Executar reports, which the first test expects to be 1 for an insert and also for
  // an update.
  std::int64_t Gravar(const TMergeUpsert& u, int estab, const char* fap, int status) {
    return Conexao().Executar(MontarSQLMergeUpsert(u, TipoCon()), Parametros(estab, fap, status));
  }

  // Names must match the table's columns, since the generated placeholders are named after them.
  // Company 1 and January 2024 are fixed, so estab alone tells the rows apart.
  static TnParametros Parametros(int estab, const char* fap, int status) {
    return {{"CODIGOEMPRESA", 1},
            {"COMPET", TnData::DeAnoMesDia(2024, 1, 1)},
            {"CODIGOESTAB", estab},
            {"PERCENTUALFAP", TnDecimal::Ler(fap).value()},
            {"STATUS", status}};
  }

  // "estab:fap:status" of every row, by establishment.
  std::string Linhas() {
    auto ds = Conexao().Abrir(
        "SELECT CODIGOESTAB, PERCENTUALFAP, STATUS FROM INTEGRACAOFAPESTAB "
        "WHERE CODIGOEMPRESA = 1 AND COMPET = CAST('2024-01-01' AS DATE) ORDER BY CODIGOESTAB");
    std::string r;
    // A space goes before every row but the first, and the percentage is read with 4 decimals: two
    // rows give "1:0.5000:2 2:3.0001:1".
    for (int i = 0; i < ds->RecordCount(); ++i)
      r += std::string(i ? " " : "") + ds->Valor(i, 0).ComoString() + ":" + ds->Valor(i, 1).ComoDecimal(4).ParaTexto() +
           ":" + ds->Valor(i, 2).ComoString();
    return r;
  }

  std::shared_ptr<const TnDicionario> dicionario_;
};

TEST_P(MergeUpsertNoBanco, ParametrosInseremEDepoisAtualizam) {
  const TMergeUpsert u = MergeUpsertDaTabela(Tabela());
  // The same description is used throughout. Establishment 1 is new here and is inserted; the
  // second call finds its key and overwrites both the percentage and the status.
  EXPECT_EQ(Gravar(u, 1, "1.2345", 1), 1);
  EXPECT_EQ(Linhas(), "1:1.2345:1");
  EXPECT_EQ(Gravar(u, 1, "0.5000", 2), 1);
  EXPECT_EQ(Gravar(u, 2, "3.0001", 1), 1);
  EXPECT_EQ(Linhas(), "1:0.5000:2 2:3.0001:1");
}

TEST_P(MergeUpsertNoBanco, SoAsColunasPedidasMudamNumaLinhaExistente) {
  TMergeUpsert u = MergeUpsertDaTabela(Tabela());
  u.atualizar = std::vector<std::string>{"PERCENTUALFAP"};
  Gravar(u, 1, "1.0000", 1);
  Gravar(u, 1, "2.0000", 9);
  // The second call sent status 9, but the row keeps the 1 it was inserted with because STATUS is
  // not in the update list.
  EXPECT_EQ(Linhas(), "1:2.0000:1");

  // Now a match changes nothing: establishment 1 keeps 2.0000 although 3.0000 was sent, while
  // establishment 2 is new and is still inserted with all its values.
  u.atualizar = std::vector<std::string>{};
  Gravar(u, 1, "3.0000", 9);
  Gravar(u, 2, "4.0000", 9);
  EXPECT_EQ(Linhas(), "1:2.0000:1 2:4.0000:9");
}

TEST_P(MergeUpsertNoBanco, OrigemSelectDeVariasLinhasComConflitoPelaChave) {
  for (auto [estab, fap] : {std::pair{1, "1.5000"}, std::pair{2, "2.5000"}})
    Conexao().Executar("INSERT INTO FAPIMPORTADO (CODIGOESTAB, PERCENTUALFAP) VALUES (:E, :F)",
                       {{"E", estab}, {"F", TnDecimal::Ler(fap).value()}});
  // Establishment 1 exists before the merge, with status 7, so the two imported rows exercise one
  // update and one insert in a single statement.
  Gravar(MergeUpsertDaTabela(Tabela()), 1, "9.0000", 7);

  TMergeUpsert u = MergeUpsertDaTabela(Tabela());
  // Without a constraint name PostgreSQL is given the key columns, which works because the table's
  // primary key provides the unique index.
  u.restricao.clear();
  // The SELECT must name every column of the description. Constants are cast so that they arrive
  // with the types of the columns they fill.
  u.origem =
      "SELECT CAST(1 AS INTEGER) AS CODIGOEMPRESA, CAST('2024-01-01' AS DATE) AS COMPET, CODIGOESTAB, "
      "PERCENTUALFAP, CAST(3 AS SMALLINT) AS STATUS FROM FAPIMPORTADO";
  u.atualizar = std::vector<std::string>{"PERCENTUALFAP"};
  Conexao().Executar(MontarSQLMergeUpsert(u, TipoCon()));
  // Establishment 1 takes the imported 1.5000 but keeps status 7; establishment 2 is inserted with
  // the 3 from the SELECT.
  EXPECT_EQ(Linhas(), "1:1.5000:7 2:2.5000:3");
}

TEST_P(MergeUpsertNoBanco, TextoDeCadaBancoGuardadoPorNome) {
  const TMergeUpsert u = MergeUpsertDaTabela(Tabela());
  // Both texts are registered under one name, and the calls below pass that name in place of SQL,
  // whichever engine the test is running on.
  for (int tipoCon : {kTipoConFirebird, kTipoConPostgreSQL})
    RegistrarSQL("TesteMergeUpsertFapEstab", tipoCon, MontarSQLMergeUpsert(u, tipoCon));
  Conexao().Executar("TesteMergeUpsertFapEstab", Parametros(1, "1.0000", 1));
  Conexao().Executar("TesteMergeUpsertFapEstab", Parametros(1, "1.2500", 2));
  RemoverSQL("TesteMergeUpsertFapEstab");
  EXPECT_EQ(Linhas(), "1:1.2500:2");
}

TEST_P(MergeUpsertNoBanco, FalhaDentroDaTransacaoNaoGravaNada) {
  const TMergeUpsert u = MergeUpsertDaTabela(Tabela());
  Conexao().StartTransaction();
  Gravar(u, 1, "1.0000", 1);
  // A key without value fails the statement; the caller rolls back.
  TnParametros semEmpresa = Parametros(2, "1.0000", 1);
  // Adicionar replaces the value already held under this name, so the list still has its five
  // parameters and the failure comes from the null in a NOT NULL key column.
  semEmpresa.Adicionar("CODIGOEMPRESA", TnValor::Nulo());
  EXPECT_ANY_THROW(Conexao().Executar(MontarSQLMergeUpsert(u, TipoCon()), semEmpresa));
  Conexao().RollBack();
  // The first row was written without error, so an empty result shows that the rollback removed it
  // as well.
  EXPECT_EQ(Linhas(), "");
}

// TEST_P bodies run only when their suite is instantiated with parameters, so the fixture has to
// be listed here.
TAVIREL_NOS_DOIS_MOTORES(MergeUpsertNoBanco);

}  // namespace
}  // namespace nMergeUpsert_U_test
}  // namespace fw
