#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nInterlocutorTerminal_U.h"
#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosConsultaFGTS_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The demo's FGTS conference of 03/2025 as the command line prints it: the
// values in the grid's money form, then the establishment's sums and the
// grid's total as lines.
class ComandoConsultaFGTSTest : public teste::TnHostRescisaoDemo {};

TEST_F(ComandoConsultaFGTSTest, ValoresFormatadosESomasEmLinhas) {
  ASSERT_EQ(Tavirel({"run", "TnRuvDPConsultaFGTSTrabalhador", "--company", "1", "--compet-from", "03/2025",
                     "--compet-to", "03/2025", "--param", "pCompetencia=03/2025",
                     "--param", "pCodigoEmpresa=1"}),
            kSaidaSucesso)
      << erros_.str() << saida_.str();
  const std::string saida = saida_.str();
  for (const char* valor : {"2.378,85", "2.350,00", "190,31", "3.000,00"}) EXPECT_THAT(saida, HasSubstr(valor)) << saida;
  EXPECT_THAT(saida, Not(HasSubstr("2378.85"))) << saida;
  EXPECT_THAT(saida, HasSubstr("(linhas 1, 2, 3): Base FGTS Tavirel 6.218,85; Base FGTS/eSocial 6.190,00; "
                               "Base FGTS Diferença 28,85; Dep. FGTS Tavirel 497,51; Dep. FGTS/eSocial 495,20; "
                               "Dep. FGTS Diferença 2,31\n"))
      << saida;
  EXPECT_THAT(saida, HasSubstr("Total: Base FGTS Tavirel 6.218,85; Base FGTS/eSocial 6.190,00; Base FGTS Diferença "
                               "28,85; Dep. FGTS Tavirel 497,51; Dep. FGTS/eSocial 495,20; Dep. FGTS Diferença 2,31\n"))
      << saida;
  EXPECT_THAT(saida, HasSubstr("Grupo Estabelecimento: ")) << saida;
}

}  // namespace
}  // namespace nComandosConsultaFGTS_U_test
}  // namespace host
