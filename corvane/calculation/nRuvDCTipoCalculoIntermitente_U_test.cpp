#include "nRuvDCTipoCalculoIntermitente_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDCTipoCalculoIntermitente_U_test {

using namespace fw;
namespace {

class TipoCalculoIntermitenteTeste : public fw::teste::TnTesteModulo {};

// The intermittent lookup offers only the types 1 and 7, the automated one
// only 1, 8, 20 and 21, each with its description and the description order.
TEST_P(TipoCalculoIntermitenteTeste, TiposOferecidos) {
  const struct {
    const char* classe;
    const char* codigos;
  } casos[] = {
      {"TnRuvDCTipoCalculoIntermitente", "1;7;"},
      {"TnRuvDCTipoCalculoAutomatizado", "1;8;20;21;"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dc = Abrir(c.classe);
    TnClientDataSet& ds = dc.nClientDataSet();
    std::string codigos;
    for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOTIPOCALC").ComoString() + ";";
    EXPECT_EQ(codigos, c.codigos);
    EXPECT_EQ(ds.FieldByName("DESCRTIPOCALC").DisplayLabel, kLegendaDescrTipoCalculo);
    EXPECT_EQ(ds.FieldByName("CODIGOTIPOCALC").DisplayLabel, "Tipo de Cálculo Intermitente");
    const auto ordens = ds.IndexNames();
    EXPECT_NE(std::find(ordens.begin(), ordens.end(), std::string(kOrdemDescricaoTipoCalculo)), ordens.end());
    EXPECT_FALSE(dc.ActionHabilitada(TnDataSetAction::Insert));
  }
}

TAVIREL_NOS_DOIS_MOTORES(TipoCalculoIntermitenteTeste);

}  // namespace
}  // namespace nRuvDCTipoCalculoIntermitente_U_test
}  // namespace corvane
