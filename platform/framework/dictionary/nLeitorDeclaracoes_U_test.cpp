/*
 * Feeds declaration text to the dictionary builder and checks what comes out. The texts go through
 * the teste helpers rather than straight to LerDeclaracoes, so a case covers the reading and the
 * merging together. One long declaration, kCompleto, serves two tests: one looks at its tables,
 * sequence and view, the other at its converted rows. A parameterised test then takes small wrong
 * texts and looks for a fragment of the error each one gives, mostly with its file and line.
 */
#include "nLeitorDeclaracoes_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/testsupport/nDicionarioTeste_U.h"

namespace fw {
namespace nLeitorDeclaracoes_U_test {
namespace {

using ::testing::HasSubstr;
using TnCasoErro = teste::TnCasoErroDicionario;

constexpr std::string_view kCompleto = R"(# companies
TABLE empresa "Empresas"
  CODIGOEMPRESA  SMALLINT      NOT NULL  "Empresa"
  NomeEmpresa    VARCHAR(100)  NOT NULL
  SITUACAO       CHAR(1)       DEFAULT 'A'   # comment after a column
  CAPITAL        NUMERIC(18, 2) DEFAULT 0
  OBS            MEMO
  LOGO           GRAPHIC
  ATIVA          BOOLEAN       DEFAULT TRUE NOT NULL
  CRIADAEM       TIMESTAMP     DEFAULT CURRENT_TIMESTAMP
  FUNDACAO       DATE          DEFAULT '1999-12-31'
  KEY CODIGOEMPRESA
  INDEX IXEMPRESANOME NOMEEMPRESA
  UNIQUE DESCENDING INDEX IXEMPRESASIT SITUACAO, NOMEEMPRESA
SEQUENCE gen_chave
VIEW VWEMPRESA "Empresas ativas"
  SELECT CODIGOEMPRESA, NOMEEMPRESA
    FROM EMPRESA WHERE SITUACAO = 'A' # only active
FOR POSTGRESQL
  SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE ATIVA
END
ROWS EMPRESA CODIGOEMPRESA, NOMEEMPRESA, CAPITAL, FUNDACAO
  1, 'Empresa Demonstração', 1234.5, '2020-01-02'
  2, 'D''Ávila # não é comentário', -0.01, '02/01/2020'
END
DEMO ROWS EMPRESA CODIGOEMPRESA NOMEEMPRESA
  3, 'Demo'
END
)";


// Lookups are made in another case than the declaration (Empresa, situacao, vwempresa), while the
// stored names are expected in upper case.
TEST(TnLeitorDeclaracoesTest, LerDeclaracoesCompletas) {
  auto d = teste::DicionarioDoTexto(kCompleto);
  const TnTabelaDef& t = d->PegarTabela("Empresa");
  EXPECT_EQ(t.nome, "EMPRESA");
  EXPECT_EQ(t.titulo, "Empresas");
  EXPECT_EQ(t.origem.dono, "teste");
  EXPECT_EQ(t.origem.Texto(), "teste/a.tbl:2");
  ASSERT_EQ(t.colunas.size(), 9u);
  EXPECT_EQ(t.colunas[1].nome, "NOMEEMPRESA");
  EXPECT_EQ(t.colunas[0].titulo, "Empresa");
  EXPECT_TRUE(t.colunas[1].obrigatorio);
  EXPECT_FALSE(t.colunas[2].obrigatorio);
  // NUMERIC(18, 2) becomes FMTBCD with size 0, precision 18 and scale 2; the space after the comma
  // must not split the type.
  EXPECT_EQ(t.colunas[3].tipo, (TnDefTipo{TnTipoCampo::FMTBCD, 0, 18, 2}));
  EXPECT_EQ(t.colunas[5].tipo.tipo, TnTipoCampo::Graphic);

  // A default is kept as text with its quotes, so 'A' stays three characters long, while 0, TRUE
  // and CURRENT_TIMESTAMP stay bare.
  EXPECT_EQ(t.Coluna("situacao")->padrao, "'A'");
  EXPECT_EQ(t.Coluna("CAPITAL")->padrao, "0");
  EXPECT_EQ(t.Coluna("ATIVA")->padrao, "TRUE");
  // ATIVA has NOT NULL after its DEFAULT, the reverse of the usual order, and must still be
  // required.
  EXPECT_TRUE(t.Coluna("ATIVA")->obrigatorio);
  EXPECT_EQ(t.Coluna("CRIADAEM")->padrao, "CURRENT_TIMESTAMP");
  EXPECT_EQ(t.Coluna("FUNDACAO")->padrao, "'1999-12-31'");

  EXPECT_EQ(t.chave, std::vector<std::string>{"CODIGOEMPRESA"});
  ASSERT_EQ(t.indices.size(), 2u);
  EXPECT_FALSE(t.indices[0].unico);
  EXPECT_TRUE(t.indices[1].unico);
  EXPECT_TRUE(t.indices[1].descendente);
  EXPECT_EQ(t.indices[1].colunas, (std::vector<std::string>{"SITUACAO", "NOMEEMPRESA"}));

  ASSERT_NE(d->Sequence("GEN_CHAVE"), nullptr);
  const TnViewDef* v = d->View("vwempresa");
  ASSERT_NE(v, nullptr);
  // Each line of a view loses its indentation and its trailing comment, and the lines are joined
  // with a newline. The quoted 'A' before the comment stays intact.
  EXPECT_EQ(v->sql, "SELECT CODIGOEMPRESA, NOMEEMPRESA\nFROM EMPRESA WHERE SITUACAO = 'A'");
  EXPECT_EQ(v->SqlPara(0), v->sql);
  // The view's first text stands before any FOR line, so it is the general one and SqlPara(0)
  // returns it; SqlPara(3) picks the text under FOR POSTGRESQL.
  EXPECT_EQ(v->SqlPara(3), "SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE ATIVA");
}

// Rows are read as raw literals and take their types only when the dictionary is assembled, so
// this checks the values after conversion.
TEST(TnLeitorDeclaracoesTest, LinhasConvertidasAosTiposDasColunas) {
  auto d = teste::DicionarioDoTexto(kCompleto);
  ASSERT_EQ(d->Linhas().size(), 2u);
  const TnLinhasDef& oficiais = d->Linhas()[0];
  EXPECT_FALSE(oficiais.demo);
  ASSERT_EQ(oficiais.linhas.size(), 2u);
  // linhasArquivo runs parallel to linhas: entry i is the file line that row i came from.
  EXPECT_EQ(oficiais.linhasArquivo, (std::vector<int>{23, 24}));
  const TnValores& l1 = oficiais.linhas[0];
  EXPECT_EQ(l1[0].Tipo(), TnTipoCampo::SmallInt);
  EXPECT_EQ(l1[1].ComoString(), "Empresa Demonstração");
  // DeUnidades takes the unscaled digits and the number of decimals: 12345 with 1 is 1234.5, and
  // below -1 with 2 is -0.01.
  EXPECT_EQ(l1[2].ComoDecimal(), TnDecimal::DeUnidades(12345, 1));
  EXPECT_EQ(l1[3].ComoData(), TnData::DeAnoMesDia(2020, 1, 2));
  const TnValores& l2 = oficiais.linhas[1];
  // The doubled quote becomes one, and the '#' inside the quotes does not start a comment.
  EXPECT_EQ(l2[1].ComoString(), "D'Ávila # não é comentário");
  EXPECT_EQ(l2[2].ComoDecimal(), TnDecimal::DeUnidades(-1, 2));
  // '02/01/2020' is read day first, so it equals the '2020-01-02' of the first row.
  EXPECT_EQ(l2[3].ComoData(), l1[3].ComoData());
  // This block lists its columns without a comma between them and must be accepted all the same.
  EXPECT_TRUE(d->Linhas()[1].demo);
}

class TnLeitorDeclaracoesErroTest : public ::testing::TestWithParam<TnCasoErro> {};

TEST_P(TnLeitorDeclaracoesErroTest, ErroNomeiaArquivoELinha) {
  EXPECT_THAT(teste::ErroDoDicionario(GetParam().texto), HasSubstr(GetParam().mensagem));
}

// The line expected depends on the kind of error. A wrong column, default or row value is reported
// at its own line, but something missing at the end is reported where the block opened: a table
// without KEY at its TABLE line, a VIEW or ROWS without END at its first line. Values are refused,
// not adjusted: 1.234 is not rounded into NUMERIC(5,2), and 40000 is past the SMALLINT limit of
// 32767. The fragments are compared literally, so rewording a message means changing its case
// here.
INSTANTIATE_TEST_SUITE_P(
    Casos, TnLeitorDeclaracoesErroTest,
    ::testing::Values(
        TnCasoErro{"TABLE T\n  A INTEGER\n  B VARCHR(10)\n  KEY A\n", "teste/a.tbl:3: tipo desconhecido 'VARCHR(10)'"},
        TnCasoErro{"TABLE T\n  A INTEGER\n  B VARCHAR(0)\n  KEY A\n", "teste/a.tbl:3: tipo desconhecido"},
        TnCasoErro{"TABLE T\n  A VARCHAR(9000)\n  KEY A\n", "teste/a.tbl:2: tamanho de VARCHAR(9000)"},
        TnCasoErro{"\nTABLE T\n  A INTEGER\n", "teste/a.tbl:2: a tabela T não tem chave (KEY)"},
        TnCasoErro{"TABLE T\n  A INTEGER\n  KEY B\n", "coluna B da chave não existe na tabela T"},
        TnCasoErro{"TABLE T\n  A INTEGER\n  KEY A\n  KEY A\n", "teste/a.tbl:4: a tabela T já tem KEY"},
        TnCasoErro{"TABLE T\n  A MEMO\n  KEY A\n", "coluna A do tipo MEMO não pode ser chave"},
        TnCasoErro{"TABLE T\n  A INTEGER\n  a SMALLINT\n  KEY A\n", "teste/a.tbl:3: coluna A declarada duas vezes"},
        TnCasoErro{"TABLE T\n  ORDER INTEGER\n  KEY ORDER\n", "teste/a.tbl:2: nome inválido 'ORDER'"},
        TnCasoErro{"TABLE T\n  A234567890123456789012345678901X INTEGER\n", "teste/a.tbl:2: nome inválido"},
        TnCasoErro{"TABLE 1T\n", "teste/a.tbl:1: esperado o nome da tabela, encontrado '1'"},
        TnCasoErro{"TABLE T;\n", "teste/a.tbl:1: caractere inesperado ';'"},
        TnCasoErro{"  A INTEGER\n", "teste/a.tbl:1: esperado TABLE, SEQUENCE, VIEW, ROWS ou DEMO ROWS"},
        TnCasoErro{"TABLE T\n  A INTEGER NOT NUL\n  KEY A\n", "teste/a.tbl:2: esperado NULL, encontrado 'NUL'"},
        TnCasoErro{"TABLE T\n  A INTEGER DEFAULT 'x'\n  KEY A\n", "teste/a.tbl:2: valor x não serve para uma coluna INTEGER"},
        TnCasoErro{"TABLE T\n  A CHAR(1) DEFAULT 'xy'\n  KEY A\n", "teste/a.tbl:2: texto 'xy' maior que CHAR(1)"},
        TnCasoErro{"TABLE T\n  A INTEGER\n  B VARCHAR(5) DEFAULT 'x\n  KEY A\n", "teste/a.tbl:3: texto sem a aspa final"},
        TnCasoErro{"TABLE T\n  A INTEGER\n  KEY A\n  INDEX IXT B\n", "teste/a.tbl:4: coluna B do índice IXT não existe"},
        TnCasoErro{"VIEW V\n  SELECT 1 FROM RDB$DATABASE\n", "teste/a.tbl:1: VIEW V sem END"},
        TnCasoErro{"VIEW V\nFOR FIREBIRD\n  SELECT 1 FROM RDB$DATABASE\nEND\n", "precisa de um SELECT para os dois bancos"},
        TnCasoErro{"END\n", "teste/a.tbl:1: END sem VIEW ou ROWS aberto"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  B VARCHAR(3) NOT NULL\n  KEY A\nROWS T A, B\n  1, 'ab', 3\nEND\n",
                   "teste/a.tbl:6: 3 valores para 2 colunas"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  B VARCHAR(3)\n  KEY A\nROWS T A, B\n  1, 'ação!'\nEND\n",
                   "teste/a.tbl:6: coluna B: texto 'ação!' maior que VARCHAR(3)"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  KEY A\nROWS T A\n  40000\nEND\n",
                   "teste/a.tbl:5: coluna A: valor 40000 fora do limite de SMALLINT"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  D DATE\n  KEY A\nROWS T A, D\n  1, '31/04/2020'\nEND\n",
                   "teste/a.tbl:6: coluna D: valor '31/04/2020' não é uma data"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  V NUMERIC(5,2)\n  KEY A\nROWS T A, V\n  1, 1.234\nEND\n",
                   "teste/a.tbl:6: coluna V: valor 1.234 não cabe em NUMERIC(5,2)"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  B SMALLINT NOT NULL\n  KEY A\nROWS T A, B\n  1, NULL\nEND\n",
                   "teste/a.tbl:6: coluna B: NULL numa coluna NOT NULL"},
        TnCasoErro{"TABLE T\n  A SMALLINT\n  KEY A\nROWS T A\n  1\n", "teste/a.tbl:4: ROWS T sem END"}));

// DEMO alone is an ordinary name; it takes ROWS after it to open a block.
TEST(TnLeitorDeclaracoesTest, ColunaChamadaDemoNaoAbreBloco) {
  auto d = teste::DicionarioDoTexto("TABLE T\n  A SMALLINT\n  DEMO SMALLINT\n  KEY A\n");
  EXPECT_NE(d->PegarTabela("T").Coluna("DEMO"), nullptr);
}

}  // namespace
}  // namespace nLeitorDeclaracoes_U_test
}  // namespace fw
