#include "nEsquema_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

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

std::string Texto(TnDMConexao& c, const std::string& sql, const TnParametros& p = {}) {
  auto ds = c.Abrir(sql, p);
  return ds->IsEmpty() ? std::string("(nenhuma linha)") : ds->Valor(0).ComoString();
}

std::int64_t Contar(TnDMConexao& c, const std::string& tabela) {
  return c.Abrir("SELECT COUNT(*) FROM " + tabela)->Valor(0).ComoInt64();
}

std::vector<TnTipoDiferenca> Tipos(const std::vector<TnDiferencaEsquema>& ds) {
  std::vector<TnTipoDiferenca> r;
  for (const auto& d : ds) r.push_back(d.tipo);
  return r;
}

// ---------------------------------------------------------------------------
// Without a database.

TEST(TnRelatorioEsquemaTest, ResumoContaTudoMesmoZero) {
  TnRelatorioEsquema vazio;
  EXPECT_FALSE(vazio.HouveMudanca());
  EXPECT_EQ(vazio.Resumo(),
            "Esquema do banco de dados: 0 tabelas criadas, 0 colunas adicionadas, 0 índices criados, "
            "0 sequences criadas, 0 views criadas, 0 linhas oficiais incluídas, "
            "0 linhas de demonstração incluídas.");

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
  for (const auto& col : d->PegarTabela("TESQTIPOS").colunas) tipos.colunas[col.nome] = {col.tipo, col.obrigatorio};
  tipos.temChavePrimaria = true;
  tipos.colunas.erase("OBS");
  tipos.colunas["NOME"].tipo.tamanho = 20;
  tipos.colunas["INTEIRO"].obrigatorio = true;
  tipos.colunas["FOTO"].tipo.tipo = TnTipoCampo::Blob;  // one column type on the engines
  c.tabelas["OUTRA"];                                     // not declared: no difference
  c.indices = {"IXTESQTIPOSNOME"};
  c.views = {"VWTESQNOMES"};

  const auto r = CompararEsquema(*d, c);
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
  TnRelatorioEsquema Aplicar(std::string_view texto, bool demo = false) {
    TnOpcoesEsquema opcoes;
    opcoes.demo = demo;
    opcoes.dicionario = Dicionario(texto);
    return CriarOuAtualizarEsquema(Conexao(), opcoes);
  }
};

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
  EXPECT_EQ(again.Resumo(), TnRelatorioEsquema{}.Resumo());
  EXPECT_EQ(Contar(Conexao(), "TESQTIPOS"), 2);
}

TEST_P(TnEsquemaTest, LinhasGuardamValoresExatosETextoPortugues) {
  Aplicar(kEsquema, true);
  auto ds = Conexao().Abrir("SELECT NOME, VALOR, DATA, SIGLA, ATIVO FROM TESQTIPOS WHERE CODIGO = 1");
  ASSERT_FALSE(ds->IsEmpty());
  EXPECT_EQ(ds->FieldByName("NOME").ComoString(), "Situação oficial");
  EXPECT_EQ(ds->FieldByName("VALOR").ComoDecimal(), TnDecimal::DeTexto("12345678901234.56"));
  EXPECT_EQ(ds->FieldByName("DATA").ComoData(), TnData::DeAnoMesDia(2024, 2, 29));
  EXPECT_EQ(ds->FieldByName("SIGLA").ComoString(), "SP");  // the column's default
  EXPECT_TRUE(ds->FieldByName("ATIVO").ComoBoolean());
  EXPECT_EQ(Texto(Conexao(), "SELECT NOME FROM VWTESQNOMES WHERE CODIGO = 2"), "Ação, coração & pão");
}

TEST_P(TnEsquemaTest, DemoSoComOpcaoENuncaSobrescreveOUsuario) {
  const TnRelatorioEsquema semDemo = Aplicar(kEsquema);
  EXPECT_EQ(semDemo.linhasOficiais, 1);
  EXPECT_EQ(semDemo.linhasDemo, 0);
  EXPECT_EQ(Contar(Conexao(), "TESQTIPOS"), 1);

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

  const auto diferencas = CompararEsquema(Conexao(), Dicionario(kNova));
  ASSERT_EQ(diferencas.size(), 1u);
  EXPECT_EQ(diferencas[0].tipo, TnTipoDiferenca::ObrigatoriedadeDiferente);
  EXPECT_EQ(diferencas[0].objeto, "TESQCRESCE.D");
  EXPECT_FALSE(Aplicar(kNova).HouveMudanca());
}

TEST_P(TnEsquemaTest, ComandoQueFalhaDesfazTudoENomeiaOComando) {
  constexpr std::string_view kRuim =
      "TABLE TESQBOA\n  A SMALLINT\n  KEY A\nSEQUENCE GEN_TESQBOA\n"
      "VIEW VWTESQRUIM\n  SELECT NADA FROM TESQINEXISTENTE\nEND\n";
  try {
    Aplicar(kRuim);
    FAIL() << "esperado EnEsquema";
  } catch (const EnEsquema& e) {
    EXPECT_THAT(e.what(), HasSubstr("no comando \"CREATE VIEW VWTESQRUIM AS SELECT NADA FROM TESQINEXISTENTE\""));
  }
  EXPECT_FALSE(Conexao().InTransaction());
  const TnCatalogoBanco c = LerCatalogo(Conexao());
  EXPECT_FALSE(c.tabelas.count("TESQBOA"));
  EXPECT_FALSE(c.sequences.count("GEN_TESQBOA"));
}

TEST_P(TnEsquemaTest, TipoDiferenteNoBancoNaoEAlterado) {
  Conexao().Executar("CREATE TABLE TESQVELHA (A SMALLINT NOT NULL PRIMARY KEY, B VARCHAR(10))");
  constexpr std::string_view kDeclarada = "TABLE TESQVELHA\n  A SMALLINT\n  B VARCHAR(20)\n  C INTEGER\n  KEY A\n";
  EXPECT_THAT(Tipos(CompararEsquema(Conexao(), Dicionario(kDeclarada))),
              UnorderedElementsAre(TnTipoDiferenca::TipoDiferente, TnTipoDiferenca::ColunaAusente));
  EXPECT_THAT(Aplicar(kDeclarada).colunasAdicionadas, ElementsAre("TESQVELHA.C"));
  EXPECT_THAT(Tipos(CompararEsquema(Conexao(), Dicionario(kDeclarada))), ElementsAre(TnTipoDiferenca::TipoDiferente));
}

TEST_P(TnEsquemaTest, EsquemaDaSuiteComEmpresaDemonstracao) {
  TnOpcoesEsquema opcoes;
  opcoes.demo = true;
  CriarOuAtualizarEsquema(Conexao(), opcoes);
  EXPECT_THAT(CompararEsquema(Conexao()), IsEmpty());
  EXPECT_FALSE(CriarOuAtualizarEsquema(Conexao(), opcoes).HouveMudanca());

  EXPECT_EQ(Texto(Conexao(), "SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = 1"), "Empresa Demonstração");
  auto estab = Conexao().Abrir("SELECT INSCRFEDERAL, BAIRROENDERESTAB, SIGLAESTADO, CAPITALSOCIAL "
                               "FROM ESTAB WHERE CODIGOEMPRESA = 1");
  ASSERT_EQ(estab->RecordCount(), 1);
  EXPECT_EQ(estab->FieldByName("INSCRFEDERAL").ComoString(), "12.345.678/0001-95");
  EXPECT_EQ(estab->FieldByName("BAIRROENDERESTAB").ComoString(), "Bela Vista");
  EXPECT_EQ(estab->FieldByName("SIGLAESTADO").ComoString(), "SP");
  EXPECT_EQ(Contar(Conexao(), "OPCAOSISTEMA"), 1);
}

TEST_P(TnEsquemaTest, RecusaRodarDentroDaTransacao1) {
  Conexao().StartTransaction();
  EXPECT_THROW(Aplicar(kEsquema), std::logic_error);
  Conexao().RollBack();
}

TAVIREL_NOS_DOIS_MOTORES(TnEsquemaTest);

}  // namespace
}  // namespace fw
