/*
 * Tests datasets that depend on another one: clones, which share rows with the original but keep
 * their own order and cursor, and details, which follow the current row of a master. Changes are
 * made on one side and read on the other, in both directions for clones.
 */
#include "nClientDataSet_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nDataSetReciboTeste_U.h"

namespace fw {
namespace nCloneDataSet_U_test {
namespace {

class CloneDataSetTeste : public teste::TnTesteDataSetRecibo {};

TEST_F(CloneDataSetTeste, ClonesVeemAsMesmasLinhasComCursorProprio) {
  TnClientDataSet clone;
  clone.CloneCursor(ds);
  clone.SetIndexFieldNames("VALOR");
  clone.First();
  // In VALOR order the zero of code 2 comes first.
  EXPECT_EQ(clone.FieldByName("CODIGO").ComoInteger(), 2);
  ds.First();
  ds.Edit();
  // Minus 5 sorts below the 0 of code 2 and the 1 of the row added next, so code 1 leads the
  // clone.
  ds.FieldByName("VALOR").DefinirValor(-5);
  ds.Post();
  ds.Append();
  ds.FieldByName("CODIGO").DefinirValor(7);
  ds.FieldByName("VALOR").DefinirValor(1);
  ds.Post();
  clone.First();
  EXPECT_EQ(clone.FieldByName("CODIGO").ComoInteger(), 1);  // the edited value reorders the clone
  EXPECT_EQ(clone.RecordCount(), 4);
  EXPECT_EQ(ds.ChangeCount(), clone.ChangeCount());
  clone.Locate("CODIGO", {7});
  // Deleting through the clone takes the row from the shared store, so the original drops from 4
  // rows to 3.
  clone.Delete();
  EXPECT_EQ(ds.RecordCount(), 3);
}

TEST_F(CloneDataSetTeste, MestreDetalhePorListaDeCampos) {
  TnClientDataSet detalhe;
  detalhe.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
  detalhe.AdicionarCampo("SEQ", {TnTipoCampo::SmallInt});
  detalhe.AdicionarLinha({1, std::int16_t{1}});
  detalhe.AdicionarLinha({3, std::int16_t{1}});
  detalhe.AdicionarLinha({1, std::int16_t{2}});
  detalhe.Open();
  detalhe.DefinirMestre(&ds, "CODIGO", "CODIGO");
  // The master walks through codes 1, 2 and 3, for which the detail has two, no and one rows.
  ds.First();
  EXPECT_EQ(detalhe.RecordCount(), 2);
  ds.Next();
  EXPECT_EQ(detalhe.RecordCount(), 0);
  ds.Next();
  EXPECT_EQ(detalhe.RecordCount(), 1);
  detalhe.Append();  // takes the master's key
  detalhe.FieldByName("SEQ").DefinirValor(2);
  detalhe.Post();
  EXPECT_EQ(detalhe.FieldByName("CODIGO").ComoInteger(), 3);
  EXPECT_EQ(detalhe.RecordCount(), 2);
  // Unlinking shows the detail unrestricted again: the three original rows plus the one appended.
  detalhe.DefinirMestre(nullptr, {}, {});
  EXPECT_EQ(detalhe.RecordCount(), 4);
}

}  // namespace
}  // namespace nCloneDataSet_U_test
}  // namespace fw
