#include "nRuvDMRescisao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "registries/company/nAcoesMenuTeste_U.h"

namespace corvane {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(RescisaoMenu, AcaoComCategoriaLegendaOrdemESeparador) {
  ConferirAcoes({{"TnRuvDMRescisao", "02 Funcionários\\060 Rescisões", "Rescisão Normal/Complementar", 40, true, ""}});
}

}  // namespace
}  // namespace corvane
