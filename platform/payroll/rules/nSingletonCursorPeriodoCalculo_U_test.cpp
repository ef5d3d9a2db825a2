#include "nSingletonCursorPeriodoCalculo_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nSingletonCursorPeriodoCalculo_U_test {

using namespace fw;

namespace {

class SingletonCursorPeriodoCalculoTeste : public fw::teste::TnTesteBanco {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }
};

TEST_P(SingletonCursorPeriodoCalculoTeste, OsPeriodosDaEmpresa) {
  TnClientDataSet& cursor = FnSingletonCursorPeriodoCalculo();
  ASSERT_TRUE(cursor.Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(1), TnValor(2)}));
  EXPECT_EQ(cursor.FieldByName("CODIGOTIPOCALC").ComoInteger(), 1);
  EXPECT_EQ(cursor.FieldByName("COMPET").ComoData(), TnData::DeAnoMesDia(2025, 4, 1));
  EXPECT_EQ(cursor.FieldByName("DATAPGTO").ComoData(), TnData::DeAnoMesDia(2025, 5, 7));
  EXPECT_EQ(&FnSingletonCursorPeriodoCalculo(), &cursor);  // one copy per context
}

// A period written behind the cursor's back shows after the release.
TEST_P(SingletonCursorPeriodoCalculoTeste, RecarregaDepoisDeLiberar) {
  const auto antes = PegarCursorPeriodoCalculo();
  EXPECT_FALSE(FnSingletonCursorPeriodoCalculo().Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(1), TnValor(60)}));
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ) VALUES (1, 60, 1, '2025-05-01', '2025-05-01', '2025-05-31', "
      "'2025-06-05', '2025-06-05', 0)");
  EXPECT_FALSE(FnSingletonCursorPeriodoCalculo().Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(1), TnValor(60)}));
  LiberarCursorPeriodoCalculo();
  TnClientDataSet& depois = FnSingletonCursorPeriodoCalculo();
  EXPECT_NE(&depois, antes.get());
  EXPECT_TRUE(depois.Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(1), TnValor(60)}));
  EXPECT_EQ(depois.FieldByName("DATAPGTO").ComoData(), TnData::DeAnoMesDia(2025, 6, 5));
}

TAVIREL_NOS_DOIS_MOTORES(SingletonCursorPeriodoCalculoTeste);

}  // namespace
}  // namespace nSingletonCursorPeriodoCalculo_U_test
}  // namespace payroll
