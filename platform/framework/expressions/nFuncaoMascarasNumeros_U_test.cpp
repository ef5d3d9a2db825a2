/*
 * Checks the kind-to-mask lookup directly and through the expression function it registers, then
 * that removal forgets the name.
 */
#include "nFuncaoMascarasNumeros_U.h"

#include <gtest/gtest.h>

#include "nFuncoesExpressao_U.h"
#include "platform/framework/testsupport/nFuncaoExpressaoTeste_U.h"

namespace fw {
namespace nFuncaoMascarasNumeros_U_test {

TEST(MascarasNumeros, PorTipo) {
  EXPECT_EQ(PegarMascaraNumero("ntInsFedPIS"), "999.99999.99.9");
  EXPECT_EQ(PegarMascaraNumero("ntInsFedCPF"), "999.999.999-99");
  EXPECT_EQ(PegarMascaraNumero("ntInsFedCNPJ"), "99.999.999/9999-99");
  EXPECT_EQ(PegarMascaraNumero("outro"), "");
  // The special-number masks answer to this same registry name, so registering here makes sure
  // that the calls below reach this unit's function.
  RegistrarFuncaoMascarasNumeros();
  EXPECT_EQ(teste::ChamarFuncaoExpressao("PEGARMASCARAESPECIAIS", {"ntInsFedPIS"}), "999.99999.99.9");
  EXPECT_EQ(teste::ChamarFuncaoExpressao("PEGARMASCARAESPECIAIS", {}), "");
  RemoverFuncaoMascarasNumeros();
  EXPECT_FALSE(FieldExpressionFunctions().TemFuncao("PEGARMASCARAESPECIAIS"));
}

}  // namespace nFuncaoMascarasNumeros_U_test
}  // namespace fw
