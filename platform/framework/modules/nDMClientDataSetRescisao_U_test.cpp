/*
 * Tests the termination-date selections twice: as text, comparing the condition built for each
 * table shape, and on a real database, comparing the rows a module lists. TstDMRescisao stands for
 * a module over whichever table a case names. The fixture creates and fills the tables and sets
 * the company; a case then publishes its dates as external values and Lista opens a fresh module
 * that reads them. The expected strings depend on the module's ORDER BY over the primary key.
 */
#include "nDMClientDataSetRescisao_U.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {
namespace nDMClientDataSetRescisao_U_test {
namespace {

// Contracts, their terminations and three kinds of worker tables: one
// keyed by contract, one by termination, one with no contract at all.
const TnRegistroDeclaracoes kTabelasTeste("platform/framework", "tests/dmrescisao.tbl", R"(
TABLE FUNCCONTRATO
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOFUNCCONTR INTEGER NOT NULL
  DATADEM DATE
  KEY CODIGOEMPRESA, CODIGOFUNCCONTR
TABLE RESCISAO
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOFUNCCONTR INTEGER NOT NULL
  COMPLEMENTAR SMALLINT NOT NULL
  DATARESC DATE NOT NULL
  KEY CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR
TABLE TSTDEPEND
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOFUNCCONTR INTEGER NOT NULL
  CODIGODEPEND SMALLINT NOT NULL
  KEY CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND
TABLE TSTRESCMOVIM
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOFUNCCONTR INTEGER NOT NULL
  COMPLEMENTAR SMALLINT NOT NULL
  CODIGOEVENTO SMALLINT NOT NULL
  KEY CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO
TABLE TSTSEMCONTRATO
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGO SMALLINT NOT NULL
  KEY CODIGOEMPRESA, CODIGO
)");

// A module over any of the tables, selecting by company and the names given.
class TstDMRescisao : public TnDMClientDataSetRescisao {
 public:
  TstDMRescisao(std::string tabela, std::string selecao) : tabela_(std::move(tabela)), selecao_(std::move(selecao)) {}
  std::string TabelaPrincipal() const override { return tabela_; }
  std::string PegarVerificaSelecao() const override { return selecao_; }
  std::string TextoSQL() const override {
    std::string ordem = ChavePrimaria();
    // The key arrives joined with ";", as in "CODIGOEMPRESA;CODIGO", and SQL wants commas.
    // Ordering by the whole key gives the rows one fixed order to compare.
    std::replace(ordem.begin(), ordem.end(), ';', ',');
    return "SELECT T_T.* FROM " + tabela_ + " T_T ORDER BY " + ordem;
  }

 private:
  std::string tabela_, selecao_;
};

// Three results are told apart here: a text is the condition to use, an empty text drops the
// selection, and nullopt leaves the standard form to the caller.
TEST(CondicaoSelecaoRescisaoTeste, TextosDocumentados) {
  struct Caso {
    const char* nome;
    const char* tabela;
    std::optional<std::string> condicao;
  };
  const Caso casos[] = {
      {"DataDem_MAIORIGUAL", "FUNCCONTRATO", "(T_T.DataDem>=:DataDem_MAIORIGUAL OR T_T.DataDem IS NULL)"},
      {"DataDem_MENORIGUAL", "FUNCCONTRATO", "T_T.DataDem<=:DataDem_MENORIGUAL"},
      {"DataDem_MAIORIGUAL", "TSTDEPEND",
       "EXISTS (SELECT 1 FROM FUNCCONTRATO FUNC_T WHERE FUNC_T.CODIGOEMPRESA=T_T.CODIGOEMPRESA AND "
       "FUNC_T.CODIGOFUNCCONTR=T_T.CODIGOFUNCCONTR AND (FUNC_T.DATADEM>=:DataDem_MAIORIGUAL OR FUNC_T.DATADEM IS NULL))"},
      {"DataResc_MAIORIGUAL", "RESCISAO", std::nullopt},  // the standard T_T.DataResc>=:DataResc_MAIORIGUAL
      {"DataResc_MAIORIGUAL", "TSTRESCMOVIM",
       "EXISTS (SELECT 1 FROM RESCISAO RESC_T WHERE RESC_T.CODIGOEMPRESA=T_T.CODIGOEMPRESA AND "
       "RESC_T.CODIGOFUNCCONTR=T_T.CODIGOFUNCCONTR AND RESC_T.COMPLEMENTAR=T_T.COMPLEMENTAR AND "
       "RESC_T.DATARESC>=:DataResc_MAIORIGUAL)"},
      {"DataDem_MAIORIGUAL", "TSTSEMCONTRATO", ""},      // dropped
      {"DataDem_MAIORIGUAL", "NAODECLARADA", std::nullopt},
      {"DataDem", "TSTDEPEND", std::nullopt},            // equality keeps the standard form
      {"Compet_MAIORIGUAL", "TSTDEPEND", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " em " + c.tabela);
    // Each case's name holds one selection, so the first parsed entry is the one under test.
    EXPECT_EQ(CondicaoSelecaoRescisao(LerNomesSelecao(c.nome).at(0), c.tabela, "T_T"), c.condicao);
  }
}

class DMClientDataSetRescisaoTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // The base may have skipped the test, and then there is no database to create tables in.
    if (IsSkipped()) return;
    CriarTabelas({"FUNCCONTRATO", "RESCISAO", "TSTDEPEND", "TSTRESCMOVIM", "TSTSEMCONTRATO"});
    // Contract 1 is running, 2 ended in January and 3 in June; contract 3 has two terminations,
    // told apart by COMPLEMENTAR. The row of company 2 must not show up, which proves that the
    // company still selects beside the dates.
    const char* linhas[] = {
        "INSERT INTO FUNCCONTRATO VALUES (1, 1, NULL)",
        "INSERT INTO FUNCCONTRATO VALUES (1, 2, '2024-01-10')",
        "INSERT INTO FUNCCONTRATO VALUES (1, 3, '2024-06-10')",
        "INSERT INTO FUNCCONTRATO VALUES (2, 1, '2020-01-01')",
        "INSERT INTO RESCISAO VALUES (1, 2, 0, '2024-01-10')",
        "INSERT INTO RESCISAO VALUES (1, 3, 0, '2024-06-10')",
        "INSERT INTO RESCISAO VALUES (1, 3, 1, '2024-07-15')",
        "INSERT INTO TSTRESCMOVIM VALUES (1, 2, 0, 10)",
        "INSERT INTO TSTRESCMOVIM VALUES (1, 3, 0, 10)",
        "INSERT INTO TSTRESCMOVIM VALUES (1, 3, 1, 10)",
        "INSERT INTO TSTSEMCONTRATO VALUES (1, 1)",
        "INSERT INTO TSTSEMCONTRATO VALUES (1, 2)",
    };
    for (const char* l : linhas) ExecutarSQLDireto(l);
    // One dependant for each contract of company 1, so a dependant listed stands for its
    // contract's date.
    for (int contrato = 1; contrato <= 3; ++contrato)
      ExecutarSQLDireto("INSERT INTO TSTDEPEND VALUES (1, :C, 1)", {{"C", contrato}});
    Contexto().SetarValorExternalVar("pCodigoEmpresa", "1");
  }

  // The keys the module lists, "empresa/contrato/terceira coluna;...".
  std::string Lista(const char* tabela, const char* selecao) {
    // The module is built anew on each call, since the selection's values are read while it opens.
    TstDMRescisao dm(tabela, selecao);
    dm.AfterConstruction();
    std::string s;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.Fields(0).ComoString() + "/" + ds.Fields(1).ComoString() +
           (ds.FieldCount() > 2 ? "/" + ds.Fields(2).ComoString() : "") + ";";
    return s;
  }
};

TEST_P(DMClientDataSetRescisaoTeste, SelecaoPelasDatasDeRescisao) {
  struct Caso {
    const char* tabela;
    const char* selecao;
    const char* maiorIgual;  // pDataDem_MAIORIGUAL / pDataResc_MAIORIGUAL
    const char* menorIgual;  // pDataDem_MENORIGUAL
    const char* esperado;
  };
  // A date in the third column prints with its own slashes: "1/3/10/06/2024;" is company 1,
  // contract 3, 10 June 2024, and "1/1/;" is a contract whose date is null. From 1 July on,
  // RESCISAO keeps just the complement of 15 July; from 1 June on, both terminations of contract 3
  // remain.
  const Caso casos[] = {
      // Running contracts stay; those ended before the date go.
      {"FUNCCONTRATO", "CodigoEmpresa;DataDem_MAIORIGUAL", "01/03/2024", "", "1/1/;1/3/10/06/2024;"},
      {"FUNCCONTRATO", "CodigoEmpresa;DataDem_MENORIGUAL", "", "01/03/2024", "1/2/10/01/2024;"},
      {"TSTDEPEND", "CodigoEmpresa;DataDem_MAIORIGUAL", "01/03/2024", "", "1/1/1;1/3/1;"},
      {"TSTDEPEND", "CodigoEmpresa;DataDem_MAIORIGUAL", "", "", "1/1/1;1/2/1;1/3/1;"},
      // Termination dates: on the table's own column, else through its termination.
      {"RESCISAO", "CodigoEmpresa;DataResc_MAIORIGUAL", "01/07/2024", "", "1/3/1;"},
      {"TSTRESCMOVIM", "CodigoEmpresa;DataResc_MAIORIGUAL", "01/06/2024", "", "1/3/0;1/3/1;"},
      // Nothing ties the table to a contract: the date does not select.
      {"TSTSEMCONTRATO", "CodigoEmpresa;DataDem_MAIORIGUAL", "01/03/2024", "", "1/1;1/2;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tabela) + " " + c.selecao + " " + c.maiorIgual + c.menorIgual);
    const bool resc = std::string(c.selecao).find("DataResc") != std::string::npos;
    // A case fills one of the two "from" dates, picked by the field its selection names.
    Contexto().SetarValorExternalVar(resc ? "pDataResc_MAIORIGUAL" : "pDataDem_MAIORIGUAL", c.maiorIgual);
    Contexto().SetarValorExternalVar("pDataDem_MENORIGUAL", c.menorIgual);
    EXPECT_EQ(Lista(c.tabela, c.selecao), c.esperado);
    // Cleared so that the date does not reach a later case over the other field; the "until" date
    // needs no clearing because each pass sets it again.
    Contexto().SetarValorExternalVar(resc ? "pDataResc_MAIORIGUAL" : "pDataDem_MAIORIGUAL", "");
  }
}

TEST_P(DMClientDataSetRescisaoTeste, DataInvalidaNaSelecaoEhUmErroClaro) {
  // February has no day 31, so the text cannot become a date, and the error is raised while the
  // module opens inside Lista.
  Contexto().SetarValorExternalVar("pDataDem_MAIORIGUAL", "31/02/2024");
  try {
    Lista("TSTDEPEND", "CodigoEmpresa;DataDem_MAIORIGUAL");
    FAIL() << "a data inválida foi aceita";
  } catch (const EDatabaseError& e) {
    // The message must name the selection at fault, as the person may have filled in several.
    EXPECT_NE(std::string(e.what()).find("DataDem_MAIORIGUAL"), std::string::npos) << e.what();
  }
}

TAVIREL_NOS_DOIS_MOTORES(DMClientDataSetRescisaoTeste);

}  // namespace
}  // namespace nDMClientDataSetRescisao_U_test
}  // namespace fw
