#include "nLogProcessosRescisao_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"

namespace bookkeeping {
namespace nLogProcessosRescisao_U_test {

using namespace fw;

namespace {

struct EnErroProprio : std::logic_error {
  using std::logic_error::logic_error;
};

class LogProcessosRescisao : public ::testing::Test {
 protected:
  TnContextoHost contexto_;
  TnEscopoContexto escopo_{contexto_};
};

TEST_F(LogProcessosRescisao, PassosEErrosNaOrdem) {
  AdicionarLogProcessosRescisao("TnRuvDmRescisaoBase.ConfigurarAutoValor");
  try {
    throw EnErroProprio("falhou");
  } catch (const std::exception& e) {
    // Without the raise flag the error stops here.
    GravarLogProcessosRescisao("ConfigurarAutoValor.Exception", e.what(), "pilha", false);
  }
  const auto linhas = LinhasLogProcessosRescisao();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0].titulo, "TnRuvDmRescisaoBase.ConfigurarAutoValor");
  EXPECT_EQ(linhas[1].mensagem, "falhou");
  EXPECT_NE(TextoLogProcessosRescisao().find("ConfigurarAutoValor.Exception: falhou\n    pilha"), std::string::npos);
  LimparLogProcessosRescisao();
  EXPECT_TRUE(LinhasLogProcessosRescisao().empty());
}

TEST_F(LogProcessosRescisao, ComRelancarOErroSegueIgual) {
  EXPECT_THROW(
      {
        try {
          throw EnErroProprio("campo inválido");
        } catch (const std::exception& e) {
          GravarLogProcessosRescisao("ConfigurarCampo.Exception", e.what(), "", true);
        }
      },
      EnErroProprio);
  EXPECT_THROW(GravarLogProcessosRescisao("Fora", "sem exceção", "", true), std::runtime_error);
  EXPECT_EQ(LinhasLogProcessosRescisao().size(), 2u);
}

TEST_F(LogProcessosRescisao, AbortarRotinaParaEmSilencioERegistra) {
  EXPECT_THROW(AbortarRotina("Deseja Continuar?", "AVISOPREVIO"), EAbort);
  ASSERT_EQ(LinhasLogProcessosRescisao().size(), 1u);
  EXPECT_EQ(LinhasLogProcessosRescisao()[0].titulo, "AbortarRotina (AVISOPREVIO)");
  EXPECT_EQ(PegarTipoDialogTypeWarning(false), TnTipoDialogo::Aviso);
  EXPECT_EQ(PegarTipoDialogTypeWarning(true), TnTipoDialogo::Confirmacao);
}

TEST_F(LogProcessosRescisao, UmLogPorContextoComLimite) {
  AdicionarLogProcessosRescisao("deste usuário");
  {
    TnContextoHost outro;
    TnEscopoContexto escopo(outro);
    EXPECT_TRUE(LinhasLogProcessosRescisao().empty());
    for (std::size_t i = 0; i < kLinhasLogProcessosRescisao + 5; ++i) AdicionarLogProcessosRescisao(std::to_string(i));
    EXPECT_EQ(LinhasLogProcessosRescisao().size(), kLinhasLogProcessosRescisao);
    EXPECT_EQ(LinhasLogProcessosRescisao().front().titulo, "5");
  }
  EXPECT_EQ(LinhasLogProcessosRescisao().size(), 1u);
}

}  // namespace
}  // namespace nLogProcessosRescisao_U_test
}  // namespace bookkeeping
