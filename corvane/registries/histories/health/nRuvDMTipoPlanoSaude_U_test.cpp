#include "nRuvDMTipoPlanoSaude_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTipoPlanoSaude_U_test {

using namespace fw;
namespace {

class RuvDMTipoPlanoSaudeTeste : public fw::teste::TnTesteModulo {};

// A new type takes the next code after the demo's 1; a code typed as 0 is
// refused.
TEST_P(RuvDMTipoPlanoSaudeTeste, CodigoDoTipo) {
  auto& dm = Abrir("TnRuvDMTipoPlanoSaude");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"DESCRTIPOPLANOSAUDE", "Apartamento"}, {"OBSTIPOPLANOSAUDE", "Acomodação individual"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOTIPOPLANOSAUDE", "0"}, {"DESCRTIPOPLANOSAUDE", "Nenhum"}});
              dm.Gravar();
            }),
            kMsgCodigoTipoPlanoSaudeInvalido);
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOPLANOSAUDE, DESCRTIPOPLANOSAUDE FROM TIPOPLANOSAUDE ORDER BY 1"),
            "1,Enfermaria;2,Apartamento;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTipoPlanoSaudeTeste);

}  // namespace
}  // namespace nRuvDMTipoPlanoSaude_U_test
}  // namespace corvane
