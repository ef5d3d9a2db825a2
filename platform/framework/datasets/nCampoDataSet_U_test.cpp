#include "nCampoDataSet_U.h"

#include <gtest/gtest.h>

#include "nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nDataSetReciboTeste_U.h"

namespace fw {
namespace {

class CampoDataSetTeste : public teste::TnTesteDataSetRecibo {};

TEST_F(CampoDataSetTeste, ValidacaoRecusadaMantemOValorAntigo) {
  TnField& valor = ds.FieldByName("VALOR");
  valor.OnValidate += [](TnField& f) {
    if (f.ComoDecimal() < TnDecimal()) throw EnField(f.Nome(), "Valor negativo não é permitido");
  };
  ds.Edit();
  EXPECT_THROW(valor.DefinirValor(TnDecimal::DeTexto("-1")), EnField);
  EXPECT_EQ(valor.ComoDecimal(), TnDecimal::DeTexto("1518.00"));
  valor.DefinirTexto("1.234,56");
  EXPECT_EQ(valor.ComoDecimal(), TnDecimal::DeTexto("1234.56"));
  ds.FieldByName("DATA").DefinirTexto("15/03/2025");
  EXPECT_EQ(ds.FieldByName("DATA").ComoData(), TnData::DeAnoMesDia(2025, 3, 15));
  try {
    ds.FieldByName("CODIGO").DefinirTexto("abc");
    FAIL();
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "CODIGO");
  }
  ds.Post();
  EXPECT_EQ(ds.FieldByName("VALOR").OldValue(), TnValor(TnDecimal::DeTexto("1518.00")));
}

}  // namespace
}  // namespace fw
