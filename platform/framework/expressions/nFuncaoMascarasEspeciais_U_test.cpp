/*
 * Checks the mask given for each known kind and the empty text for an unknown one, first by direct
 * call and then by name through the process-wide registry.
 */
#include "nFuncaoMascarasEspeciais_U.h"

#include <gtest/gtest.h>

#include "nFuncoesExpressao_U.h"
#include "platform/framework/testsupport/nFuncaoExpressaoTeste_U.h"

namespace fw {
namespace nFuncaoMascarasEspeciais_U_test {

TEST(MascarasEspeciais, PorTipo) {
  EXPECT_EQ(PegarMascaraEspecial("ntInsFedPIS"), "999.99999.99.9");
  EXPECT_EQ(PegarMascaraEspecial("ntInsFedCPF"), "999.999.999-99");
  EXPECT_EQ(PegarMascaraEspecial("ntInsFedCNPJ"), "99.999.999/9999-99");
  EXPECT_EQ(PegarMascaraEspecial("outro"), "");
  RegistrarFuncaoMascarasEspeciais();
  EXPECT_EQ(teste::ChamarFuncaoExpressao("PEGARMASCARAESPECIAIS", {"ntInsFedPIS"}), "999.99999.99.9");
  EXPECT_EQ(teste::ChamarFuncaoExpressao("PEGARMASCARAESPECIAIS", {}), "");
  // EXPECT checks let the test go on after a failure, so the shared registry still gets its name
  // removed here.
  RemoverFuncaoMascarasEspeciais();
  EXPECT_FALSE(FieldExpressionFunctions().TemFuncao("PEGARMASCARAESPECIAIS"));
}

}  // namespace nFuncaoMascarasEspeciais_U_test
}  // namespace fw
