#include "nInsercaoLote_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nDMConexao_U.h"
#include "nErroBanco_U.h"

namespace fw {
namespace nInsercaoLote_U_test {
namespace {

class InsercaoLote : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar(
        "CREATE TABLE LOTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), VALOR NUMERIC(18,2), DIA DATE)");
  }

  TnInsercaoLote Lote() { return TnInsercaoLote(Conexao(), "LOTE", {"CODIGO", "NOME", "VALOR", "DIA"}); }

  std::int64_t Quantidade() { return Conexao().Abrir("SELECT COUNT(*) FROM LOTE")->Fields(0).ComoInt64(); }
};

// More rows than one statement takes, nulls among them, each value in its column.
TEST_P(InsercaoLote, GravaTodasAsLinhasComSeusValores) {
  TnInsercaoLote lote = Lote();
  const int linhas = static_cast<int>(TnInsercaoLote::kLinhasPorComando) * 2 + 3;
  for (int i = 1; i <= linhas; ++i)
    lote.Acrescentar({i, i % 2 ? TnValor("nome " + std::to_string(i)) : TnValor(), TnDecimal::DeUnidades(i * 101, 2),
                      TnData::DeAnoMesDia(2025, 1, 1 + i % 28)});
  EXPECT_EQ(lote.Gravar(), linhas);
  EXPECT_TRUE(lote.Vazio());
  EXPECT_EQ(Quantidade(), linhas);
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME, VALOR, DIA FROM LOTE WHERE CODIGO IN (1, 2, 131) ORDER BY CODIGO"),
            "1,nome 1,1.01,02/01/2025;2,,2.02,03/01/2025;131,nome 131,132.31,20/01/2025;");
  EXPECT_EQ(lote.Gravar(), 0);
}

// A failing row fails the statement; inside transaction 1 the rows before it
// stay for the caller to keep or undo.
TEST_P(InsercaoLote, FalhaDeUmaLinhaFalhaOGravar) {
  TnInsercaoLote lote = Lote();
  lote.Acrescentar({1, "um", TnDecimal(1), TnData::DeAnoMesDia(2025, 1, 1)});
  lote.Acrescentar({1, "repetido", TnDecimal(2), TnData::DeAnoMesDia(2025, 1, 2)});
  Conexao().StartTransaction();
  EXPECT_THROW(lote.Gravar(), EnBancoDados);
  EXPECT_TRUE(lote.Vazio());
  Conexao().RollBack();
  EXPECT_EQ(Quantidade(), 0);
}

TEST_P(InsercaoLote, RecusaLinhaComOutroNumeroDeValores) {
  TnInsercaoLote lote = Lote();
  EXPECT_THROW(lote.Acrescentar({1, "um"}), std::invalid_argument);
  EXPECT_TRUE(lote.Vazio());
}

// ---- Rows of a table inserted together (TnDMConexao::InserirEmBloco) ----------

class InsercaoEmBloco : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar(
        "CREATE TABLE BLOCO (CODIGO INTEGER NOT NULL PRIMARY KEY, PEQUENO SMALLINT, GRANDE BIGINT, VALOR NUMERIC(18,2), "
        "BASE NUMERIC(18,9), TAXA DOUBLE PRECISION, NOME VARCHAR(20), SITUACAO CHAR(1), DIA DATE, MOMENTO TIMESTAMP)");
  }

  const std::vector<std::string> kColunas = {"CODIGO", "PEQUENO", "GRANDE", "VALOR", "BASE",
                                             "TAXA",   "NOME",    "SITUACAO", "DIA", "MOMENTO"};

  // Row i: every kind of value, a null in each column now and then.
  static TnValores Linha(int i) {
    const auto talvez = [i](int coluna, TnValor v) { return (i + coluna) % 7 == 0 ? TnValor() : v; };
    return {i,
            talvez(1, std::int16_t(i % 300 - 150)),
            talvez(2, std::int64_t{5000000000} + i),
            talvez(3, TnDecimal::DeUnidades(i * 1013, 2)),
            talvez(4, TnDecimal::DeUnidades(i * 123456789LL, 9)),
            talvez(5, 0.5 + i),
            talvez(6, TnValor("ação " + std::to_string(i))),
            talvez(7, TnValor(i % 2 ? "A" : "D")),
            talvez(8, TnData::DeAnoMesDia(2024, 1 + i % 12, 1 + i % 28)),
            talvez(9, TnDataHora::DeComponentes(2025, 3, 1 + i % 28, i % 24, i % 60, i % 60, i % 1000))};
  }

  std::string Todas() { return Linhas("SELECT * FROM BLOCO ORDER BY CODIGO"); }
};

// Every count of rows (whole blocks, the rest in smaller ones) stores what
// one INSERT per row stores.
TEST_P(InsercaoEmBloco, GuardaOQueUmaInsercaoPorLinhaGuarda) {
  const int blocos = static_cast<int>(TnDMConexao::kLinhasPorBloco);
  for (int linhas : {1, 7, blocos, 2 * blocos + 7}) {
    SCOPED_TRACE(linhas);
    TnValores valores;
    for (int i = 1; i <= linhas; ++i)
      for (TnValor& v : Linha(i)) valores.push_back(std::move(v));
    EXPECT_EQ(Conexao().InserirEmBloco("BLOCO", kColunas, valores), linhas);
    const std::string emBloco = Todas();
    Conexao().Executar("DELETE FROM BLOCO");
    for (int i = 1; i <= linhas; ++i)
      Conexao().Executar("INSERT INTO BLOCO (CODIGO, PEQUENO, GRANDE, VALOR, BASE, TAXA, NOME, SITUACAO, DIA, MOMENTO) "
                         "VALUES (:A, :B, :C, :D, :E, :F, :G, :H, :I, :J)",
                         Linha(i));
    EXPECT_EQ(emBloco, Todas());
    Conexao().Executar("DELETE FROM BLOCO");
  }
}

// A decimal finer than its column is rounded the way a single INSERT rounds it.
TEST_P(InsercaoEmBloco, ArredondaComoUmaInsercaoPorLinha) {
  const TnValores finos = {1, TnDecimal::DeUnidades(12345, 3), TnDecimal::DeUnidades(-12355, 3)};
  Conexao().InserirEmBloco("BLOCO", {"CODIGO", "VALOR", "BASE"}, finos);
  const std::string emBloco = Todas();
  Conexao().Executar("DELETE FROM BLOCO");
  Conexao().Executar("INSERT INTO BLOCO (CODIGO, VALOR, BASE) VALUES (:A, :B, :C)", finos);
  EXPECT_EQ(emBloco, Todas());
}

// A value out of its column's range fails the insert; outside transaction 1
// none of the rows stays.
TEST_P(InsercaoEmBloco, ValorForaDoTipoFalhaTudoForaDaTransacao) {
  TnValores valores;
  for (int i = 1; i <= 40; ++i) valores.insert(valores.end(), {i, i == 40 ? 70000 : i});
  EXPECT_THROW(Conexao().InserirEmBloco("BLOCO", {"CODIGO", "PEQUENO"}, valores), EnBancoDados);
  EXPECT_EQ(Conexao().Abrir("SELECT COUNT(*) FROM BLOCO")->Fields(0).ComoInt64(), 0);
  // The connection goes on.
  EXPECT_EQ(Conexao().InserirEmBloco("BLOCO", {"CODIGO", "PEQUENO"}, {1, 2}), 1);
  EXPECT_EQ(Todas(), "1,2,,,,,,,,;");
}

// Values a block does not carry (a yes/no here) still go, one row per
// statement, all in one transaction.
TEST_P(InsercaoEmBloco, ValoresForaDoBlocoVaoPorLinha) {
  EXPECT_EQ(Conexao().InserirEmBloco("BLOCO", {"CODIGO", "SITUACAO", "NOME"}, {1, true, "x", 2, false, "y"}), 2);
  EXPECT_EQ(Linhas("SELECT CODIGO, SITUACAO, NOME FROM BLOCO ORDER BY CODIGO"), "1,1,x;2,0,y;");
  EXPECT_THROW(Conexao().InserirEmBloco("BLOCO", {"CODIGO", "SITUACAO"}, {3, true, 1, false}), EnBancoDados);
  EXPECT_EQ(Conexao().Abrir("SELECT COUNT(*) FROM BLOCO")->Fields(0).ComoInt64(), 2);
}

TEST_P(InsercaoEmBloco, RecusaValoresQueNaoFormamLinhas) {
  EXPECT_THROW(Conexao().InserirEmBloco("BLOCO", {"CODIGO", "PEQUENO"}, {1, 2, 3}), std::invalid_argument);
  EXPECT_THROW(Conexao().InserirEmBloco("BLOCO", {}, {}), std::invalid_argument);
  EXPECT_EQ(Conexao().InserirEmBloco("BLOCO", {"CODIGO"}, {}), 0);
}

TAVIREL_NOS_DOIS_MOTORES(InsercaoLote);
TAVIREL_NOS_DOIS_MOTORES(InsercaoEmBloco);

}  // namespace
}  // namespace nInsercaoLote_U_test
}  // namespace fw
