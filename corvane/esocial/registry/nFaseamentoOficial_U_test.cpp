// The delivered implementation calendar, as the phase check reads it.
#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nFaseamentoOficial_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

class FaseamentoOficialTeste : public fw::teste::TnTesteModulo {};

TEST_P(FaseamentoOficialTeste, DatasDosAtosPorGrupoETipoDeEvento) {
  struct Caso {
    int ambiente, grupo, tipo;
    const char* data;
    bool atende;
  };
  const Caso casos[] = {
      {1, 1, kTipoEventoTabela, "07/01/2018", false},       {1, 1, kTipoEventoTabela, "08/01/2018", true},
      {1, 2, kTipoEventoNaoPeriodico, "09/10/2018", false}, {1, 2, kTipoEventoNaoPeriodico, "10/10/2018", true},
      {1, 2, kTipoEventoPeriodico, "01/01/2019", true},     {1, 2, kTipoEventoPeriodico, "31/12/2018", false},
      {1, 3, kTipoEventoPeriodico, "30/04/2021", false},    {1, 3, kTipoEventoPeriodico, "01/05/2021", true},
      {1, 1, kTipoEventoSST, "12/10/2021", false},          {1, 1, kTipoEventoSST, "13/10/2021", true},
      {1, 4, kTipoEventoSST, "31/12/2022", false},          {1, 4, kTipoEventoSST, "01/01/2023", true},
      {2, 3, kTipoEventoSST, "10/01/2022", true},           {2, 4, kTipoEventoNaoPeriodico, "21/11/2021", false},
      {1, 9, kTipoEventoTabela, "01/01/2025", false},       {1, 1, 7, "01/01/2025", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TnUtilDataFaseamentoeSocial::AtendeFaseamento(c.ambiente, c.grupo, fw::teste::Data(c.data), c.tipo), c.atende)
        << c.ambiente << "/" << c.grupo << "/" << c.tipo << " " << c.data;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALFASEAMENTO WHERE TIPOEVENTO <= 4"), "32;");
  const auto envio = PegarValorCampo("ESOCIALFASEAMENTO", "DATAENVIO",
                                     "TIPOAMBIENTE = 1 AND CODIGOFASEAMENTO = 4 AND TIPOEVENTO = 3");
  EXPECT_EQ(envio.ComoData().ParaTextoBR(), "22/08/2022");
}

// The demo company is in group 1 of the restricted production.
TEST_P(FaseamentoOficialTeste, EmpresaPelaSuaConfiguracao) {
  EXPECT_TRUE(EmpresaAtendeFaseamento(1, fw::teste::Data("01/04/2025"), kTipoEventoNaoPeriodico));
  EXPECT_FALSE(EmpresaAtendeFaseamento(1, fw::teste::Data("01/02/2018"), kTipoEventoNaoPeriodico));
  EXPECT_FALSE(EmpresaAtendeFaseamento(77, fw::teste::Data("01/04/2025"), kTipoEventoNaoPeriodico)) << "no configuration";
}

TAVIREL_NOS_DOIS_MOTORES(FaseamentoOficialTeste);

}  // namespace
}  // namespace nFaseamentoOficial_U_test
}  // namespace corvane
