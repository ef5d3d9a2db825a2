#include "nFuncionarioINSTeste_U.h"

namespace corvane::teste {
namespace {

using namespace fw;

class RuvDMFuncionarioINSTeste : public TnFuncionarioINSTeste {};

// The screen opens empty, whatever the base holds, and takes a new row.
TEST_P(RuvDMFuncionarioINSTeste, AbreVazioEAceitaUmaNovaLinha) {
  auto& dm = Cadastro();
  EXPECT_TRUE(dm.nClientDataSet().IsEmpty());
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  EXPECT_EQ(dm.ChavePrimaria(), "CodigoEmpresa;CodigoFuncContr");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSTeste);

}  // namespace
}  // namespace corvane::teste
