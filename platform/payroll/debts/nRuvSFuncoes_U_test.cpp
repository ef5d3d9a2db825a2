#include "nRuvSFuncoes_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace payroll {
namespace nRuvSFuncoes_U_test {
namespace {

using Lista = std::vector<std::string>;

// The section line is skipped, a line splits at its first "=", a line
// without "=" is left out, an empty value stays a value.
TEST(ParametrosRelatorio, TextoParaListaDeNomesEValores) {
  struct Caso {
    const char* texto;
    Lista lista;
  };
  const Caso casos[] = {
      {"[actnruvRRX]\r\npA=1\r\npB=\r\n", {"pA", "1", "pB", ""}},
      {"[actnruvRRX]\r\npFormula=a=b;c=d\r\n", {"pFormula", "a=b;c=d"}},
      {"[actnruvRRX]\r\nsem igual\r\npA=1\r\n\r\n", {"pA", "1"}},
      {"pA=1\npB=2", {"pA", "1", "pB", "2"}},
      {"", {}},
      {"[actnruvRRX]\r\n", {}},
      {"pUtilizaTressa=0;1\r\n", {"pUtilizaTressa", "0;1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(GetParamsToList(c.texto), c.lista);
  }
}

// Written back, a text read gives the same bytes; every line ends "\r\n".
TEST(ParametrosRelatorio, ListaDeVoltaAoTexto) {
  const std::string texto = "[actnruvRRX]\r\npA=\r\npB=x=y\r\npC=0;1\r\n";
  EXPECT_EQ(SetListToParams("actnruvRRX", GetParamsToList(texto)), texto);
  EXPECT_EQ(SetListToParams("s", {}), "[s]\r\n");
  EXPECT_EQ(SetListToParams("s", {"pA", "1", "pSemValor"}), "[s]\r\npA=1\r\n");
}

}  // namespace
}  // namespace nRuvSFuncoes_U_test
}  // namespace payroll
