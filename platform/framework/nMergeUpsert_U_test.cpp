/*
 * Pins the exact upsert text built from a TMergeUpsert description: a MERGE for Firebird and an
 * INSERT with ON CONFLICT for PostgreSQL. The tests compare strings only, so no database
 * connection is needed. FapEstab supplies a valid description that several tests use as is or
 * alter in one respect, and bad descriptions must end in std::invalid_argument with a telling
 * message. The last test derives the description from a dictionary table and feeds it to the same
 * builder, so both routes have to agree.
 */
#include "nMergeUpsert_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nDicionario_U.h"
#include "nTraducaoSQL_U.h"

namespace fw {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const TnDefTipo kInteiro{TnTipoCampo::Integer};
const TnDefTipo kData{TnTipoCampo::Date};
// The 14 and 4 surface as NUMERIC(14,4) in the expected casts, matching the column type written in
// the dictionary test.
const TnDefTipo kPercentual{TnTipoCampo::FMTBCD, 0, 14, 4};

// The establishment FAP row: key company, competence, establishment.
TMergeUpsert FapEstab() {
  TMergeUpsert u;
  u.tabela = "INTEGRACAOFAPESTAB";
  u.chave = {{"CODIGOEMPRESA", kInteiro}, {"COMPET", kData}, {"CODIGOESTAB", kInteiro}};
  u.colunas = {{"PERCENTUALFAP", kPercentual}};
  // Only the PostgreSQL text uses this name, as the ON CONFLICT target; the Firebird MERGE matches
  // rows by comparing the key columns.
  u.restricao = "PKINTEGRACAOFAPESTAB";
  return u;
}

TEST(MergeUpsert, ParametrosTipadosNosDoisBancos) {
  // With no origem set, the source is a single row of parameters selected from RDB$DATABASE. Each
  // one is cast because Firebird cannot infer the type of a bare parameter in a select list.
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

TEST(MergeUpsert, OrigemSelectAtualizaSoAlgumasColunasEConflitoPelaChave) {
  TMergeUpsert u;
  u.tabela = "AFASTAMENTO";
  // Empty types are accepted here because origem supplies the values and no CAST is written. The
  // same empty type is refused in the parameter form, as the ParametroSemTipo case shows.
  u.chave = {{"CODIGOEMPRESA", {}}, {"DATAAFAST", {}}};
  u.colunas = {{"CODIGOSIT", {}}, {"ORIGEMDADO", {}}};
  // Names are matched without regard to case but written as spelled here, hence codigosit in the
  // SET clause. ORIGEMDADO is left out, so a new row receives 3 while an existing row keeps its
  // value.
  u.atualizar = std::vector<std::string>{"codigosit"};
  u.origem = "SELECT CODIGOEMPRESA, DATAAFAST, CODIGOSIT, 3 AS ORIGEMDADO FROM LANCPERANTAFAST WHERE STATUS IN (2,3)";
  EXPECT_EQ(MontarSQLMergeUpsert(u, kTipoConFirebird),
            "MERGE INTO AFASTAMENTO D USING (" + u.origem +
                ") O ON (D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.DATAAFAST = O.DATAAFAST) "
                "WHEN MATCHED THEN UPDATE SET codigosit = O.codigosit "
                "WHEN NOT MATCHED THEN INSERT (CODIGOEMPRESA, DATAAFAST, CODIGOSIT, ORIGEMDADO) "
                "VALUES (O.CODIGOEMPRESA, O.DATAAFAST, O.CODIGOSIT, O.ORIGEMDADO)");
  // Since restricao is not set, the conflict target falls back to the list of key columns.
  EXPECT_EQ(MontarSQLMergeUpsert(u, kTipoConPostgreSQL),
            "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, DATAAFAST, CODIGOSIT, ORIGEMDADO) "
            "SELECT O.CODIGOEMPRESA, O.DATAAFAST, O.CODIGOSIT, O.ORIGEMDADO FROM (" +
                u.origem + ") O ON CONFLICT (CODIGOEMPRESA, DATAAFAST) DO UPDATE SET codigosit = EXCLUDED.codigosit");
}

TEST(MergeUpsert, SemColunasAtualizadasDeixaALinhaComoEsta) {
  TMergeUpsert u = FapEstab();
  // An empty list differs from an unset one: unset updates the non-key columns, while empty
  // updates nothing and only inserts missing rows.
  u.atualizar = std::vector<std::string>{};
  const std::string fb = MontarSQLMergeUpsert(u, kTipoConFirebird);
  EXPECT_THAT(fb, ::testing::Not(HasSubstr("WHEN MATCHED")));
  EXPECT_THAT(fb, HasSubstr("WHEN NOT MATCHED THEN INSERT"));
  EXPECT_THAT(MontarSQLMergeUpsert(u, kTipoConPostgreSQL),
              ::testing::EndsWith("ON CONFLICT ON CONSTRAINT PKINTEGRACAOFAPESTAB DO NOTHING"));
}

// One way to break a valid description: estragar alters it, trecho must appear in the exception
// message, and nome labels a failure.
struct CasoRecusa {
  const char* nome;
  void (*estragar)(TMergeUpsert&);
  const char* trecho;
};

TEST(MergeUpsert, RecusaNomesEListasErrados) {
  // Comparisons ignore case: alias "d" collides with the target alias D, and "compet" repeats the
  // key column COMPET. Messages quote the name as the caller spelled it.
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
    // A new description per case keeps one case's damage from causing the next one's exception.
    TMergeUpsert u = FapEstab();
    c.estragar(u);
    // Both databases must refuse every case, even a bad constraint name that the Firebird text
    // would never contain, so validation cannot depend on the target.
    for (int tipoCon : {kTipoConFirebird, kTipoConPostgreSQL})
      EXPECT_THAT([&] { MontarSQLMergeUpsert(u, tipoCon); }, ThrowsMessage<std::invalid_argument>(HasSubstr(c.trecho)))
          << c.nome;
  }
  // An unsupported database is refused on construction, before any description is supplied.
  EXPECT_THROW(TMontarSQLMergeUpsert{kTipoConOracle}, std::invalid_argument);
}

TEST(MergeUpsert, DaTabelaDoDicionario) {
  const auto dicionario = TnDicionario::Montar({{"teste", "teste.tbl",
                                                 "TABLE INTEGRACAOFAPESTAB\n"
                                                 "  CODIGOEMPRESA INTEGER NOT NULL\n"
                                                 "  COMPET DATE NOT NULL\n"
                                                 "  CODIGOESTAB INTEGER NOT NULL\n"
                                                 "  PERCENTUALFAP NUMERIC(14,4)\n"
                                                 "  STATUS SMALLINT\n"
                                                 "  KEY CODIGOEMPRESA, COMPET, CODIGOESTAB\n"}});
  const TnTabelaDef& tabela = dicionario->PegarTabela("INTEGRACAOFAPESTAB");

  // The table text names no constraint, yet equality requires ON CONSTRAINT PKINTEGRACAOFAPESTAB,
  // so the dictionary route has to provide that name itself.
  EXPECT_EQ(MontarSQLMergeUpsert(MergeUpsertDaTabela(tabela, {"PERCENTUALFAP"}), kTipoConPostgreSQL),
            MontarSQLMergeUpsert(FapEstab(), kTipoConPostgreSQL));
  // Without a column list, the non-key columns are taken in declared order: five columns less
  // three in KEY leaves PERCENTUALFAP and STATUS. The size is asserted first so that index 1 is
  // valid.
  const TMergeUpsert todas = MergeUpsertDaTabela(tabela);
  ASSERT_EQ(todas.colunas.size(), 2u);
  EXPECT_EQ(todas.colunas[1].nome, "STATUS");
  EXPECT_EQ(todas.colunas[1].tipo, TnDefTipo{TnTipoCampo::SmallInt});
  // COMPET exists but belongs to the key, whereas NADA does not exist at all; each gets its own
  // message.
  EXPECT_THAT([&] { MergeUpsertDaTabela(tabela, {"COMPET"}); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("da chave")));
  EXPECT_THAT([&] { MergeUpsertDaTabela(tabela, {"NADA"}); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("'NADA'")));
}

}  // namespace
}  // namespace fw
