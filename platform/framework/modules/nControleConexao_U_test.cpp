#include "nControleConexao_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "nContextoHost_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace fw {
namespace nControleConexao_U_test {
namespace {

class ControleConexaoTeste : public teste::TnTesteBanco {};

// On by default; a run switches it off and gives back the negation of the
// connection's own setting at its end, also when it fails.
TEST_P(ControleConexaoTeste, DesligadoDuranteORunERestauradoTambemNaFalha) {
  EXPECT_TRUE(ControleConexaoLigado());
  EXPECT_FALSE(ManterConexao());
  for (const bool manter : {false, true}) {
    DefinirManterConexao(Contexto(), manter);
    {
      TnConexaoSemControle run;
      EXPECT_FALSE(ControleConexaoLigado()) << manter;
    }
    EXPECT_EQ(ControleConexaoLigado(), !manter) << manter;
    ControleConexao(true);
    EXPECT_THROW(
        {
          TnConexaoSemControle run;
          EXPECT_FALSE(ControleConexaoLigado());
          throw std::runtime_error("falha");
        },
        std::runtime_error);
    EXPECT_EQ(ControleConexaoLigado(), !manter) << manter;
  }
}

// A context without a connection has no switch to move.
TEST(ControleConexaoSemConexao, NadaAMudar) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  {
    TnConexaoSemControle run;
    EXPECT_TRUE(ControleConexaoLigado());
  }
  ControleConexao(false);
  EXPECT_TRUE(ControleConexaoLigado());
}

TAVIREL_NOS_DOIS_MOTORES(ControleConexaoTeste);

}  // namespace
}  // namespace nControleConexao_U_test
}  // namespace fw
