#include "nDemoAuditoriaReinf_U.h"

#include <gtest/gtest.h>

#include <memory>

#include "nRuvAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nDemoAuditoriaReinf_U_test {

using namespace fw;
namespace {

class DemoAuditoriaReinfTeste : public teste::TnTesteModulo {};

// The demo company's March shows one finding of the inputs' audit and none
// of the outputs'; the step, run again, records nothing.
TEST_P(DemoAuditoriaReinfTeste, UmaConstatacaoNaDemonstracao) {
  const TnFiltroAuditoriaReinf marco{.CodigoEmpresa = 1,
                                     .CodigoEstab = "",
                                     .DataInicial = TnDataHora(teste::Data("01/03/2025")),
                                     .DataFinal = TnDataHora(teste::Data("31/03/2025"))};
  auto entradas = std::make_shared<TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoEntrada>(nullptr)->Auditar(marco);
  ASSERT_EQ(entradas->Count(), 1);
  EXPECT_EQ(entradas->Get(0)->PegarChave(), 900001);
  EXPECT_EQ(std::make_shared<TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoSaida>(nullptr)->Auditar(marco)->Count(),
            0);
  EXPECT_EQ(GravarLancamentoAuditoriaReinfDemonstracao(Conexao()), "");
}

TAVIREL_NOS_DOIS_MOTORES(DemoAuditoriaReinfTeste);

}  // namespace
}  // namespace nDemoAuditoriaReinf_U_test
}  // namespace ostrel
