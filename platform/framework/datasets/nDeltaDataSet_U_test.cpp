#include "nDeltaDataSet_U.h"

#include <gtest/gtest.h>

#include "nClientDataSet_U.h"
#include "platform/framework/testsupport/nDataSetReciboTeste_U.h"

namespace fw {
namespace nDeltaDataSet_U_test {
namespace {

class DeltaDataSetTeste : public teste::TnTesteDataSetRecibo {};

TEST_F(DeltaDataSetTeste, DeltaComValoresAntigosENovosECancelUpdates) {
  ds.FieldByName("CODIGO").ProviderFlags.inKey = true;
  ds.First();
  ds.Edit();
  ds.FieldByName("VALOR").DefinirValor(TnDecimal::DeTexto("1600"));
  ds.Post();
  ds.Edit();  // a second edit of the same row keeps the first old value
  ds.FieldByName("VALOR").DefinirValor(TnDecimal::DeTexto("1700"));
  ds.Post();
  ds.Append();
  ds.FieldByName("CODIGO").DefinirValor(4);
  ds.Post();
  ds.Locate("CODIGO", {3});
  ds.Delete();
  EXPECT_EQ(ds.ChangeCount(), 3);
  EXPECT_EQ(ds.RecordCount(), 3);

  TnDelta delta = ds.Delta();
  ASSERT_EQ(delta.RecordCount(), 3);
  const int valor = delta.IndiceCampo("VALOR");
  EXPECT_EQ(delta.UpdateKind(), TnUpdateKind::ukModify);
  EXPECT_EQ(delta.OldValue(valor), TnValor(TnDecimal::DeTexto("1518")));
  EXPECT_EQ(PegarValorDelta(delta, "VALOR"), TnValor(TnDecimal::DeTexto("1700")));
  EXPECT_TRUE(TemValorParaGravar(delta, "VALOR"));
  EXPECT_FALSE(TemValorParaGravar(delta, "NOME"));
  delta.Next();
  EXPECT_EQ(delta.UpdateKind(), TnUpdateKind::ukInsert);
  EXPECT_EQ(PegarValorDelta(delta, "CODIGO"), TnValor(4));
  delta.Next();
  EXPECT_EQ(delta.UpdateKind(), TnUpdateKind::ukDelete);
  EXPECT_EQ(PegarValorDelta(delta, "CODIGO"), TnValor(3));

  ds.CancelUpdates();
  EXPECT_EQ(ds.ChangeCount(), 0);
  EXPECT_EQ(Codigos(), "1;2;3;");
  ds.First();
  EXPECT_EQ(ds.FieldByName("VALOR").ComoDecimal(), TnDecimal::DeTexto("1518"));
}

}  // namespace
}  // namespace nDeltaDataSet_U_test
}  // namespace fw
