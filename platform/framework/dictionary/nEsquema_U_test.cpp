/*
 * Exercises schema creation, upgrade and comparison by turning declaration text into a dictionary,
 * applying it to a database and checking both the returned report and what the database then
 * holds. The first two tests need no database: they fill a report and a catalogue by hand. The
 * others take their connection from the fixture and usually apply a text, change something with
 * plain SQL or a newer text, and apply again, because the second run is where the add-only rules
 * show. The last part repeats that cycle from a table of cases, each on its own temporary
 * database, to pin down which official rows a later delivery may insert.
 */
#include "nEsquema_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {
namespace nEsquema_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Wraps the text as the only source of a dictionary, so a test sees just the tables it declares
// and none of the process-wide ones.
std::shared_ptr<const TnDicionario> Dicionario(std::string_view texto) {
  return TnDicionario::Montar({{"teste", "teste/esquema.tbl", texto}});
}

// Every declared type, a key, indexes, a sequence, a view per engine, and
// official and demo rows.
constexpr std::string_view kEsquema = R"(
TABLE TESQTIPOS "Tipos"
  CODIGO      SMALLINT       NOT NULL
  INTEIRO     INTEGER
  GRANDE      BIGINT
  NOME        VARCHAR(40)    NOT NULL
  SIGLA       CHAR(2)        DEFAULT 'SP'
  OBS         MEMO
  ARQUIVO     BLOB
  FOTO        GRAPHIC
  DATA        DATE           DEFAULT CURRENT_DATE
  MOMENTO     TIMESTAMP
  TAXA        FLOAT
  VALOR       NUMERIC(18,2)  NOT NULL DEFAULT 0
  PEQUENO     NUMERIC(4,1)
  ATIVO       BOOLEAN        DEFAULT TRUE
  KEY CODIGO
  UNIQUE INDEX IXTESQTIPOSNOME NOME
  DESCENDING INDEX IXTESQTIPOSDATA DATA, CODIGO
TABLE TESQITEM
  CODIGO      SMALLINT
  ITEM        INTEGER
  DESCRICAO   VARCHAR(60)
  KEY CODIGO, ITEM
SEQUENCE GEN_TESQ
VIEW VWTESQNOMES
  SELECT CODIGO, NOME FROM TESQTIPOS
FOR POSTGRESQL
  SELECT CODIGO, NOME FROM TESQTIPOS WHERE ATIVO OR ATIVO IS NULL
END
ROWS TESQTIPOS CODIGO, NOME, VALOR, DATA
  1, 'Situação oficial', 12345678901234.56, '2024-02-29'
END
DEMO ROWS TESQTIPOS CODIGO, NOME
  2, 'Ação, coração & pão'
END
)";

// Returns the first column of the first row. The marker for an empty result keeps a missing row
// from passing as a row whose text is empty.
std::string Texto(TnDMConexao& c, const std::string& sql, const TnParametros& p = {}) {
  auto ds = c.Abrir(sql, p);
  return ds->IsEmpty() ? std::string("(nenhuma linha)") : ds->Valor(0).ComoString();
}

// The table name is joined into the SQL because an identifier cannot be a bound parameter; callers
// pass literals.
std::int64_t Contar(TnDMConexao& c, const std::string& tabela) {
  return c.Abrir("SELECT COUNT(*) FROM " + tabela)->Valor(0).ComoInt64();
}

// Keeps the order of the differences, so a caller using ElementsAre also checks the order in which
// they are listed.
std::vector<TnTipoDiferenca> Tipos(const std::vector<TnDiferencaEsquema>& ds) {
  std::vector<TnTipoDiferenca> r;
  for (const auto& d : ds) r.push_back(d.tipo);
  return r;
}

// ---------------------------------------------------------------------------
// Without a database.

TEST(TnRelatorioEsquemaTest, ResumoContaTudoMesmoZero) {
  // A count of zero is still printed, and in the plural. The second-run test below relies on this
  // text as the picture of a run that did nothing.
  TnRelatorioEsquema vazio;
  EXPECT_FALSE(vazio.HouveMudanca());
  EXPECT_EQ(vazio.Resumo(),
            "Esquema do banco de dados: 0 tabelas criadas, 0 colunas adicionadas, 0 índices criados, "
            "0 sequences criadas, 0 views criadas, 0 linhas oficiais incluídas, "
            "0 linhas de demonstração incluídas.");

  // Picks counts of 1, 2 and 0 to cover singular and plural wording: "1 tabela criada", "2 colunas
  // adicionadas", "0 índices criados". The warning goes on a line of its own after the sentence.
  TnRelatorioEsquema r;
  r.tabelasCriadas = {"A"};
  r.colunasAdicionadas = {"B.X", "B.Y"};
  r.linhasDemo = 1;
  r.avisos = {"cuidado"};
  EXPECT_TRUE(r.HouveMudanca());
  EXPECT_EQ(r.Resumo(),
            "Esquema do banco de dados: 1 tabela criada, 2 colunas adicionadas, 0 índices criados, "
            "0 sequences criadas, 0 views criadas, 0 linhas oficiais incluídas, "
            "1 linha de demonstração incluída.\nAviso: cuidado");
}

TEST(TnCompararEsquemaTest, ListaOQueFaltaOuDifere) {
  auto d = Dicionario(kEsquema);
  TnCatalogoBanco c;
  TnTabelaBanco& tipos = c.tabelas["TESQTIPOS"];
  // Starts from a table identical to its declaration, so each change made below is the sole cause
  // of one expected difference.
  for (const auto& col : d->PegarTabela("TESQTIPOS").colunas) tipos.colunas[col.nome] = {col.tipo, col.obrigatorio};
  tipos.temChavePrimaria = true;
  tipos.colunas.erase("OBS");
  // Declared as VARCHAR(40); only the length differs, which is enough for TipoDiferente.
  tipos.colunas["NOME"].tipo.tamanho = 20;
  tipos.colunas["INTEIRO"].obrigatorio = true;
  tipos.colunas["FOTO"].tipo.tipo = TnTipoCampo::Blob;  // one column type on the engines
  c.tabelas["OUTRA"];                                     // not declared: no difference
  // IXTESQTIPOSDATA, GEN_TESQ and the whole of TESQITEM are left out of the catalogue on purpose.
  // The missing table must give one difference, not one more for each of its columns or its key.
  c.indices = {"IXTESQTIPOSNOME"};
  c.views = {"VWTESQNOMES"};

  const auto r = CompararEsquema(*d, c);
  // The order is part of the check: the sequence first, then the tables as declared, with each
  // table's columns in declaration order (INTEIRO, NOME, OBS) before its indexes.
  EXPECT_THAT(Tipos(r), ElementsAre(TnTipoDiferenca::SequenceAusente, TnTipoDiferenca::ObrigatoriedadeDiferente,
                                    TnTipoDiferenca::TipoDiferente, TnTipoDiferenca::ColunaAusente,
                                    TnTipoDiferenca::IndiceAusente, TnTipoDiferenca::TabelaAusente));
  EXPECT_EQ(DescreverDiferencas(r),
            "Sequence GEN_TESQ ausente no banco\n"
            "Coluna TESQTIPOS.INTEIRO: o banco exige NOT NULL, a declaração aceita nulos\n"
            "Coluna TESQTIPOS.NOME: VARCHAR(20) no banco, VARCHAR(40) declarado\n"
            "Coluna TESQTIPOS.OBS ausente no banco\n"
            "Índice IXTESQTIPOSDATA da tabela TESQTIPOS ausente no banco\n"
            "Tabela TESQITEM ausente no banco");
  EXPECT_EQ(DescreverDiferencas({}), "Nenhuma diferença entre o dicionário e o banco de dados.");
}

// ---------------------------------------------------------------------------
// On both engines.

class TnEsquemaTest : public teste::TnTesteBanco {
 protected:
  // Builds a new dictionary from the text on each call, so two calls with different texts stand
  // for two releases applied to the same database.
  TnRelatorioEsquema Aplicar(std::string_view texto, bool demo = false) {
    TnOpcoesEsquema opcoes;
    opcoes.demo = demo;
    opcoes.dicionario = Dicionario(texto);
    return CriarOuAtualizarEsquema(Conexao(), opcoes);
  }
};

// The second run must be a no-op even though the same official and demo rows are offered again.
TEST_P(TnEsquemaTest, CriaTudoEDepoisNaoMudaNada) {
  const TnRelatorioEsquema r = Aplicar(kEsquema, true);
  EXPECT_THAT(r.tabelasCriadas, ElementsAre("TESQTIPOS", "TESQITEM"));
  EXPECT_THAT(r.indicesCriados, ElementsAre("IXTESQTIPOSNOME", "IXTESQTIPOSDATA"));
  EXPECT_THAT(r.sequencesCriadas, ElementsAre("GEN_TESQ"));
  EXPECT_THAT(r.viewsCriadas, ElementsAre("VWTESQNOMES"));
  EXPECT_EQ(r.linhasOficiais, 1);
  EXPECT_EQ(r.linhasDemo, 1);
  EXPECT_THAT(r.avisos, IsEmpty());

  // The catalogue reads back every type as declared, and the key's name.
  EXPECT_THAT(CompararEsquema(Conexao(), Dicionario(kEsquema)), IsEmpty());
  EXPECT_TRUE(LerCatalogo(Conexao()).indices.count("PKTESQTIPOS"));

  const TnRelatorioEsquema again = Aplicar(kEsquema, true);
  EXPECT_FALSE(again.HouveMudanca()) << again.Resumo();
  // Stricter than HouveMudanca: the summary also has a line per official row left out and per
  // warning, so equality with an empty report shows that a row delivered earlier and still present
  // is not reported as skipped.
  EXPECT_EQ(again.Resumo(), TnRelatorioEsquema{}.Resumo());
  // One official row and one demo row, neither duplicated by the second run.
  EXPECT_EQ(Contar(Conexao(), "TESQTIPOS"), 2);
}

TEST_P(TnEsquemaTest, LinhasGuardamValoresExatosETextoPortugues) {
  Aplicar(kEsquema, true);
  auto ds = Conexao().Abrir("SELECT NOME, VALOR, DATA, SIGLA, ATIVO FROM TESQTIPOS WHERE CODIGO = 1");
  ASSERT_FALSE(ds->IsEmpty());
  EXPECT_EQ(ds->FieldByName("NOME").ComoString(), "Situação oficial");
  // Compared as a decimal because .56 has no exact binary form; a value that passed through
  // floating point could come back changed.
  EXPECT_EQ(ds->FieldByName("VALOR").ComoDecimal(), TnDecimal::DeTexto("12345678901234.56"));
  EXPECT_EQ(ds->FieldByName("DATA").ComoData(), TnData::DeAnoMesDia(2024, 2, 29));
  EXPECT_EQ(ds->FieldByName("SIGLA").ComoString(), "SP");  // the column's default
  // ATIVO is not in the ROWS column list, so TRUE can only come from the column's default.
  EXPECT_TRUE(ds->FieldByName("ATIVO").ComoBoolean());
  // The demo text holds a comma inside its quotes, which must not split the value in two. The
  // PostgreSQL view filters on ATIVO, and row 2 passes through the default TRUE.
  EXPECT_EQ(Texto(Conexao(), "SELECT NOME FROM VWTESQNOMES WHERE CODIGO = 2"), "Ação, coração & pão");
}

TEST_P(TnEsquemaTest, DemoSoComOpcaoENuncaSobrescreveOUsuario) {
  const TnRelatorioEsquema semDemo = Aplicar(kEsquema);
  EXPECT_EQ(semDemo.linhasOficiais, 1);
  EXPECT_EQ(semDemo.linhasDemo, 0);
  EXPECT_EQ(Contar(Conexao(), "TESQTIPOS"), 1);

  // Changes a delivered row without touching its key. The next upgrade finds key 1 present and
  // must leave the new name alone while still adding demo row 2.
  Conexao().Executar("UPDATE TESQTIPOS SET NOME = :NOME WHERE CODIGO = 1", {{"NOME", "Mudado pelo usuário"}});
  const TnRelatorioEsquema comDemo = Aplicar(kEsquema, true);
  EXPECT_EQ(comDemo.linhasOficiais, 0);
  EXPECT_EQ(comDemo.linhasDemo, 1);
  EXPECT_EQ(Texto(Conexao(), "SELECT NOME FROM TESQTIPOS WHERE CODIGO = 1"), "Mudado pelo usuário");
  EXPECT_FALSE(Aplicar(kEsquema, true).HouveMudanca());
}

TEST_P(TnEsquemaTest, AtualizacaoAdicionaColunasSemPerderLinhas) {
  Aplicar("TABLE TESQCRESCE\n  A SMALLINT\n  B VARCHAR(10)\n  KEY A\n"
          "ROWS TESQCRESCE A, B\n  1, 'um'\n  2, 'dois'\nEND\n");
  // The three new columns cover three cases: C is required with a default, so existing rows
  // receive 'padrão'; D is required without one, so it has to accept nulls; E is optional. The
  // text has no ROWS, yet the two rows inserted earlier must survive.
  constexpr std::string_view kNova =
      "TABLE TESQCRESCE\n  A SMALLINT\n  B VARCHAR(10)\n"
      "  C VARCHAR(10) NOT NULL DEFAULT 'padrão'\n  D INTEGER NOT NULL\n  E DATE\n  KEY A\n"
      "  INDEX IXTESQCRESCEE E\n";
  const TnRelatorioEsquema r = Aplicar(kNova);
  EXPECT_THAT(r.colunasAdicionadas, ElementsAre("TESQCRESCE.C", "TESQCRESCE.D", "TESQCRESCE.E"));
  EXPECT_THAT(r.indicesCriados, ElementsAre("IXTESQCRESCEE"));
  EXPECT_THAT(r.tabelasCriadas, IsEmpty());
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_THAT(r.avisos[0], HasSubstr("TESQCRESCE.D incluída aceitando nulos"));

  EXPECT_EQ(Contar(Conexao(), "TESQCRESCE"), 2);
  EXPECT_EQ(Texto(Conexao(), "SELECT B FROM TESQCRESCE WHERE A = 2"), "dois");
  EXPECT_EQ(Texto(Conexao(), "SELECT C FROM TESQCRESCE WHERE A = 1"), "padrão");

  // D stays a lasting difference: the database accepts nulls where the declaration does not. The
  // upgrade after it still reports no change, because an existing column is never altered.
  const auto diferencas = CompararEsquema(Conexao(), Dicionario(kNova));
  ASSERT_EQ(diferencas.size(), 1u);
  EXPECT_EQ(diferencas[0].tipo, TnTipoDiferenca::ObrigatoriedadeDiferente);
  EXPECT_EQ(diferencas[0].objeto, "TESQCRESCE.D");
  EXPECT_FALSE(Aplicar(kNova).HouveMudanca());
}

// The table and the sequence are valid and only the view fails, so their absence afterwards shows
// that the schema statements share one transaction.
TEST_P(TnEsquemaTest, ComandoQueFalhaDesfazTudoENomeiaOComando) {
  constexpr std::string_view kRuim =
      "TABLE TESQBOA\n  A SMALLINT\n  KEY A\nSEQUENCE GEN_TESQBOA\n"
      "VIEW VWTESQRUIM\n  SELECT NADA FROM TESQINEXISTENTE\nEND\n";
  try {
    Aplicar(kRuim);
    FAIL() << "esperado EnEsquema";
  } catch (const EnEsquema& e) {
    // The view is declared over several lines, but the message quotes the statement on a single
    // line.
    EXPECT_THAT(e.what(), HasSubstr("no comando \"CREATE VIEW VWTESQRUIM AS SELECT NADA FROM TESQINEXISTENTE\""));
  }
  // The failed run must not leave its transaction open, or the connection could not be used for
  // another upgrade.
  EXPECT_FALSE(Conexao().InTransaction());
  const TnCatalogoBanco c = LerCatalogo(Conexao());
  EXPECT_FALSE(c.tabelas.count("TESQBOA"));
  EXPECT_FALSE(c.sequences.count("GEN_TESQBOA"));
}

TEST_P(TnEsquemaTest, TipoDiferenteNoBancoNaoEAlterado) {
  // Created by hand with an unnamed primary key. No ChaveAusente is expected, so the key is
  // recognised whatever its name; A also matches, although its declaration has no NOT NULL,
  // because it belongs to the key.
  Conexao().Executar("CREATE TABLE TESQVELHA (A SMALLINT NOT NULL PRIMARY KEY, B VARCHAR(10))");
  constexpr std::string_view kDeclarada = "TABLE TESQVELHA\n  A SMALLINT\n  B VARCHAR(20)\n  C INTEGER\n  KEY A\n";
  EXPECT_THAT(Tipos(CompararEsquema(Conexao(), Dicionario(kDeclarada))),
              UnorderedElementsAre(TnTipoDiferenca::TipoDiferente, TnTipoDiferenca::ColunaAusente));
  // Only the missing column is added. B remains VARCHAR(10) against the declared VARCHAR(20), so
  // its difference is still listed afterwards.
  EXPECT_THAT(Aplicar(kDeclarada).colunasAdicionadas, ElementsAre("TESQVELHA.C"));
  EXPECT_THAT(Tipos(CompararEsquema(Conexao(), Dicionario(kDeclarada))), ElementsAre(TnTipoDiferenca::TipoDiferente));
}

// Leaves opcoes.dicionario null and omits the dictionary in CompararEsquema, so both sides use the
// process-wide declarations instead of a test text.
TEST_P(TnEsquemaTest, EsquemaDaSuiteComEmpresaDemonstracao) {
  TnOpcoesEsquema opcoes;
  opcoes.demo = true;
  CriarOuAtualizarEsquema(Conexao(), opcoes);
  EXPECT_THAT(CompararEsquema(Conexao()), IsEmpty());
  EXPECT_FALSE(CriarOuAtualizarEsquema(Conexao(), opcoes).HouveMudanca());

  EXPECT_EQ(Texto(Conexao(), "SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = 1"), "Empresa Demonstração");
  auto estab = Conexao().Abrir("SELECT INSCRFEDERAL, BAIRROENDERESTAB, SIGLAESTADO, CAPITALSOCIAL "
                               "FROM ESTAB WHERE CODIGOEMPRESA = 1");
  // Fatal on purpose: the field checks below mean something only with exactly one row to read.
  ASSERT_EQ(estab->RecordCount(), 1);
  EXPECT_EQ(estab->FieldByName("INSCRFEDERAL").ComoString(), "12.345.678/0001-95");
  EXPECT_EQ(estab->FieldByName("BAIRROENDERESTAB").ComoString(), "Bela Vista");
  EXPECT_EQ(estab->FieldByName("SIGLAESTADO").ComoString(), "SP");
  EXPECT_EQ(Contar(Conexao(), "OPCAOSISTEMA"), 1);
}

TEST_P(TnEsquemaTest, RecusaRodarDentroDaTransacao1) {
  Conexao().StartTransaction();
  // std::logic_error rather than EnEsquema, which derives from std::runtime_error: calling inside
  // transaction 1 is a caller's mistake, not a failed schema step.
  EXPECT_THROW(Aplicar(kEsquema), std::logic_error);
  Conexao().RollBack();
}

// Gives the TEST_P cases their engine parameter; without an instantiation they would not run.
TAVIREL_NOS_DOIS_MOTORES(TnEsquemaTest);

// Official rows by validity: brackets of a code and a date, and items whose
// every row is its own validity.
constexpr std::string_view kTabelasOficiais = R"(
TABLE TESQFAIXA
  CODIGO  SMALLINT       NOT NULL
  INICIO  DATE           NOT NULL
  DE      NUMERIC(18,2)  NOT NULL
  ATE     NUMERIC(18,2)
  KEY CODIGO, INICIO, DE
TABLE TESQITEM
  CODIGO     SMALLINT
  ITEM       INTEGER
  DESCRICAO  VARCHAR(60)
  KEY CODIGO, ITEM
)";

// The key of TESQFAIXA reaches its first date at INICIO, so both brackets share the validity
// CODIGO=1 INICIO=01/01/2025. TESQITEM has no date in its key, so its two rows are two validities.
constexpr std::string_view kEntrega2025 = R"(
ROWS TESQFAIXA CODIGO, INICIO, DE, ATE
  1, '2025-01-01', 0.00, 100.00
  1, '2025-01-01', 100.01, 200.00
END
ROWS TESQITEM CODIGO, ITEM, DESCRICAO
  1, 1, 'Um'
  1, 2, 'Dois'
END
)";

// A later release: 2025 again, a third item, and the 2026 and 2027 brackets.
constexpr std::string_view kEntrega2027 = R"(
ROWS TESQFAIXA CODIGO, INICIO, DE, ATE
  1, '2025-01-01', 0.00, 100.00
  1, '2025-01-01', 100.01, 200.00
  1, '2026-01-01', 0.00, 110.00
  1, '2026-01-01', 110.01, 220.00
  1, '2027-01-01', 0.00, 120.00
  1, '2027-01-01', 120.01, 240.00
END
ROWS TESQITEM CODIGO, ITEM, DESCRICAO
  1, 1, 'Um'
  1, 2, 'Dois'
  1, 3, 'Três'
END
)";

// Puts the same tables before either delivery, so that two releases differ only in their official
// rows.
std::string Declaracoes(std::string_view entrega) { return std::string(kTabelasOficiais) + std::string(entrega); }

// One scenario: the SQL run between the two deliveries, and the state and report expected after
// the second.
struct TnCasoEntrega {
  const char* nome;
  std::vector<const char*> antes;  // what the user (or an older version) did after the 2025 delivery
  // Dates appear as day/month/year and decimals with a point here, while the report lines write
  // the same decimals with a comma: 110.01 and 110,01.
  const char* faixas;              // TESQFAIXA after the next upgrade: "inicio,de;"
  const char* itens;               // TESQITEM's items after it
  // Rows inserted by the second upgrade in both tables together.
  int incluidas;
  std::vector<std::string> linhasDoResumo;  // lines expected in the report, beyond the counts
};

// With nothing in the way the later delivery inserts 5 rows: two brackets for 2026, two for 2027
// and item 3. The user's own 2026 brackets hold back two, leaving 3. With ENTREGAOFICIAL emptied,
// the deleted item 1 is no longer known as delivered and returns, giving 6, while the surviving
// 2025 bracket still equals the official one and marks its validity as delivered. In the last case
// that bracket has ATE 150.00 instead of 100.00, so the validity counts as the user's; both items
// remain, giving 5 again.
const TnCasoEntrega kCasosEntrega[] = {
    {"NovaVigenciaEntraEUmaExcluidaContinuaExcluida",
     {"DELETE FROM TESQFAIXA WHERE INICIO = '2025-01-01' AND DE > 0", "DELETE FROM TESQITEM WHERE ITEM = 2"},
     "01/01/2025,0.00;01/01/2026,0.00;01/01/2026,110.01;01/01/2027,0.00;01/01/2027,120.01;", "1;3;", 5,
     {"Incluídas em TESQFAIXA, vigência CODIGO=1 INICIO=01/01/2026: 2 linhas oficiais",
      "Incluídas em TESQFAIXA, vigência CODIGO=1 INICIO=01/01/2027: 2 linhas oficiais",
      "Incluídas em TESQITEM: 1 linha oficial",
      "Linha oficial não incluída em TESQFAIXA (CODIGO=1 INICIO=01/01/2025 DE=100,01): "
      "a vigência já foi entregue a este banco de dados",
      "Linha oficial não incluída em TESQITEM (CODIGO=1 ITEM=2): a linha já foi entregue a este banco de dados"}},
    {"VigenciaExcluidaInteiraContinuaExcluida",
     {"DELETE FROM TESQFAIXA WHERE INICIO = '2025-01-01'"},
     "01/01/2026,0.00;01/01/2026,110.01;01/01/2027,0.00;01/01/2027,120.01;", "1;2;3;", 5,
     {"Linha oficial não incluída em TESQFAIXA (CODIGO=1 INICIO=01/01/2025 DE=0,00): "
      "a vigência já foi entregue a este banco de dados"}},
    {"VigenciaDoUsuarioNaoRecebeLinhasOficiais",
     {"INSERT INTO TESQFAIXA (CODIGO, INICIO, DE, ATE) VALUES (1, '2026-01-01', 0.00, 90.00)",
      "INSERT INTO TESQFAIXA (CODIGO, INICIO, DE, ATE) VALUES (1, '2026-01-01', 90.01, 500.00)"},
     "01/01/2025,0.00;01/01/2025,100.01;01/01/2026,0.00;01/01/2026,90.01;01/01/2027,0.00;01/01/2027,120.01;",
     "1;2;3;", 3,
     {"Linha oficial não incluída em TESQFAIXA (CODIGO=1 INICIO=01/01/2026 DE=110,01): "
      "a vigência CODIGO=1 INICIO=01/01/2026 já tem linhas do usuário"}},
    // A database upgraded before the deliveries were recorded: what it holds
    // counts as delivered, unless the user changed it.
    {"BancoSemRegistroGuardaOQueTem",
     {"DELETE FROM ENTREGAOFICIAL", "DELETE FROM TESQFAIXA WHERE DE > 0", "DELETE FROM TESQITEM WHERE ITEM = 1"},
     "01/01/2025,0.00;01/01/2026,0.00;01/01/2026,110.01;01/01/2027,0.00;01/01/2027,120.01;", "1;2;3;", 6,
     {"Linha oficial não incluída em TESQFAIXA (CODIGO=1 INICIO=01/01/2025 DE=100,01): "
      "a vigência já foi entregue a este banco de dados"}},
    {"BancoSemRegistroComLinhaMudadaPeloUsuario",
     {"DELETE FROM ENTREGAOFICIAL", "DELETE FROM TESQFAIXA WHERE DE > 0", "UPDATE TESQFAIXA SET ATE = 150.00"},
     "01/01/2025,0.00;01/01/2026,0.00;01/01/2026,110.01;01/01/2027,0.00;01/01/2027,120.01;", "1;2;3;", 5,
     {"Linha oficial não incluída em TESQFAIXA (CODIGO=1 INICIO=01/01/2025 DE=100,01): "
      "a vigência CODIGO=1 INICIO=01/01/2025 já tem linhas do usuário"}},
};

// Inherits Aplicar and the connection, but as a separate suite it needs its own instantiation
// below.
class TnEntregaOficialTest : public TnEsquemaTest {};

TEST_P(TnEntregaOficialTest, UmaVigenciaEntregueNuncaEEscritaDeNovo) {
  // Four rows: two brackets and two items. The summary groups the brackets under their validity
  // and gives the items a single line for the table.
  const TnRelatorioEsquema primeira = Aplicar(Declaracoes(kEntrega2025));
  EXPECT_EQ(primeira.linhasOficiais, 4);
  EXPECT_THAT(primeira.Resumo(), HasSubstr("\nIncluídas em TESQFAIXA, vigência CODIGO=1 INICIO=01/01/2025: 2 linhas "
                                           "oficiais\nIncluídas em TESQITEM: 2 linhas oficiais"));
  EXPECT_THAT(primeira.oficiaisPuladas, IsEmpty());
  for (const TnCasoEntrega& caso : kCasosEntrega) {
    SCOPED_TRACE(caso.nome);
    // Each case on a database of its own after the first delivery.
    auto banco = teste::BancoTemporario(TipoCon());
    // Stops the whole test, not just this case, if no database could be created.
    ASSERT_TRUE(banco);
    // Declared after banco, so it is destroyed before it at the end of each pass.
    TnContextoHost contexto;
    contexto.DefinirConexao(TnDMConexao::Conectar(*banco));
    TnDMConexao& con = contexto.Conexao();
    TnOpcoesEsquema opcoes;
    opcoes.dicionario = Dicionario(Declaracoes(kEntrega2025));
    CriarOuAtualizarEsquema(con, opcoes);
    for (const char* sql : caso.antes) con.Executar(sql);

    opcoes.dicionario = Dicionario(Declaracoes(kEntrega2027));
    const TnRelatorioEsquema r = CriarOuAtualizarEsquema(con, opcoes);
    EXPECT_EQ(r.linhasOficiais, caso.incluidas);
    // The leading line break ties each expected text to the start of a report line; what follows
    // it on that line is not checked.
    for (const std::string& linha : caso.linhasDoResumo) EXPECT_THAT(r.Resumo(), HasSubstr("\n" + linha));
    // Flattens a result to text, fields separated by commas and each row closed by a semicolon, as
    // in "1;3;". No rows give an empty string, and the queries need ORDER BY for the comparison to
    // be stable.
    auto Linhas = [&](const char* sql) {
      std::string t;
      auto ds = con.Abrir(sql);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        for (int c = 0; c < ds->FieldCount(); ++c) t += (c ? "," : "") + ds->Valor(c).ComoString();
        t += ";";
      }
      return t;
    };
    EXPECT_EQ(Linhas("SELECT INICIO, DE FROM TESQFAIXA ORDER BY INICIO, DE"), caso.faixas);
    EXPECT_EQ(Linhas("SELECT ITEM FROM TESQITEM ORDER BY ITEM"), caso.itens);
    // The user's rows are theirs: the next upgrade adds nothing.
    EXPECT_EQ(CriarOuAtualizarEsquema(con, opcoes).linhasOficiais, 0);
  }
}

TAVIREL_NOS_DOIS_MOTORES(TnEntregaOficialTest);

}  // namespace
}  // namespace nEsquema_U_test
}  // namespace fw
