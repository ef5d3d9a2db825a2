#include "nEntradaTerminal_U.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace fw {
namespace nEntradaTerminal_U_test {
namespace {

TEST(EntradaTerminalTest, ASecretFromAPipeIsItsFirstLineWithoutTheLineEnd) {
  struct Caso {
    std::string entrada, segredo;
  } casos[] = {{"s3nh@ forte\nresto\n", "s3nh@ forte"}, {"com-cr\r\n", "com-cr"}, {"sem-fim", "sem-fim"}, {"\n", ""}};
  for (const Caso& caso : casos) {
    std::istringstream entrada(caso.entrada);
    std::ostringstream eco;
    EXPECT_EQ(LerSegredo(entrada, eco, false, "Senha: "), caso.segredo);
    EXPECT_EQ(eco.str(), "") << "a pipe gets no prompt";
  }
  std::istringstream vazia;
  std::ostringstream eco;
  EXPECT_EQ(LerSegredo(vazia, eco, false, "Senha: "), std::nullopt);
}

TEST(EntradaTerminalTest, AtATerminalThePromptAndALineBreakGoToTheEcho) {
  std::istringstream entrada("segredo\r\noutra\n");
  std::ostringstream eco;
  EXPECT_EQ(LerSegredo(entrada, eco, true, "Senha do certificado digital: "), "segredo");
  EXPECT_EQ(eco.str(), "Senha do certificado digital: \n");
  EXPECT_EQ(LerLinhaEntrada(entrada), "outra");
  EXPECT_EQ(LerLinhaSemEco(entrada, eco, "Confirme: "), std::nullopt);
}

}  // namespace
}  // namespace nEntradaTerminal_U_test
}  // namespace fw
