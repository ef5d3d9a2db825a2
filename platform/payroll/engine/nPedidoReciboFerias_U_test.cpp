#include "nPedidoReciboFerias_U.h"

#include <gtest/gtest.h>

#include "nCalculoFolha_U.h"
#include "nUtilCalculo_U.h"

namespace payroll {
namespace nPedidoReciboFerias_U_test {

using namespace fw;

namespace {

// The request of a receipt: the kind by the receipt's type, the vacation's
// month as the competence, the payment date for employees and directors,
// what an earlier request left in the texts cleared.
TEST(PedidoReciboFerias, RequisicaoDoRecibo) {
  struct Caso {
    int tipoRecibo;
    char tipoCalculo;
  };
  for (const Caso& c : {Caso{1, kTipoCalculoFerias}, Caso{2, kTipoCalculoFeriasColetivas}}) {
    TnRequisicaoCalculo r;
    r.TextoA = "x";
    r.ValorA = 3;
    r.IntegrarMensal = r.IndicadorD = true;
    r.Simulado = true;  // the caller's: kept
    PrepararRequisicaoRecibo(r, {.empresa = 1,
                                 .contrato = 7,
                                 .tipoRecibo = c.tipoRecibo,
                                 .inicioFerias = TnData::DeAnoMesDia(2025, 7, 8),
                                 .fimFerias = TnData::DeAnoMesDia(2025, 8, 6),
                                 .dataPgto = TnData::DeAnoMesDia(2025, 7, 4),
                                 .seq = 2});
    EXPECT_EQ(r.TipoCalculo, c.tipoCalculo) << c.tipoRecibo;
    EXPECT_EQ(r.Competencia, TnData::DeAnoMesDia(2025, 7, 1));
    EXPECT_EQ(r.DataInicial, TnData::DeAnoMesDia(2025, 7, 8));
    EXPECT_EQ(r.DataFinal, TnData::DeAnoMesDia(2025, 8, 6));
    EXPECT_EQ(r.DataPgto, TnData::DeAnoMesDia(2025, 7, 4));
    EXPECT_EQ(r.DataPgtoCalculo, TnData::DeAnoMesDia(2025, 7, 4));
    EXPECT_EQ(r.Empresas, "1");
    EXPECT_EQ(r.Contratos, "7");
    EXPECT_EQ(r.SeqRecibo, 2);
    EXPECT_EQ(r.Descricao, "Férias");
    EXPECT_TRUE(r.IndicadorA && r.IndicadorB && r.IndicadorC);
    EXPECT_FALSE(r.IndicadorD || r.IntegrarMensal);
    EXPECT_EQ(r.TextoA, "");
    EXPECT_EQ(r.ValorA, 0);
    EXPECT_TRUE(r.Simulado);
  }
}

}  // namespace
}  // namespace nPedidoReciboFerias_U_test
}  // namespace payroll
