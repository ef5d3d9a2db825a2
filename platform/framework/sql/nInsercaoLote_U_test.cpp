#include "nInsercaoLote_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

TAVIREL_NOS_DOIS_MOTORES(InsercaoLote);

}  // namespace
}  // namespace nInsercaoLote_U_test
}  // namespace fw
