#include "nIndiceDataSet_U.h"

#include <gtest/gtest.h>

#include "nClientDataSet_U.h"
#include "platform/framework/testsupport/nDataSetReciboTeste_U.h"

namespace fw {
namespace nIndiceDataSet_U_test {
namespace {

class IndiceDataSetTeste : public teste::TnTesteDataSetRecibo {};

TEST_F(IndiceDataSetTeste, IndicesBuscasEIntervalos) {
  ds.SetIndexFieldNames(" NOME ; CODIGO ");
  EXPECT_EQ(ds.IndexFieldNames(), "NOME;CODIGO");
  EXPECT_EQ(Codigos(), "2;3;1;");  // null first
  EXPECT_TRUE(ds.FindKey({"Salário"}));
  EXPECT_EQ(ds.FieldByName("CODIGO").ComoInteger(), 1);
  EXPECT_FALSE(ds.FindKey({"Sal"}));
  ds.FindNearest({"I"});
  EXPECT_EQ(ds.FieldByName("CODIGO").ComoInteger(), 1);
  ds.SetKey();
  ds.FieldByName("NOME").DefinirValor("Horas extras");
  EXPECT_TRUE(ds.GotoKey());
  EXPECT_EQ(ds.FieldByName("CODIGO").ComoInteger(), 3);

  TnIndexOptions decrescente;
  decrescente.descending = true;
  ds.AddIndex("IXVALOR", "VALOR", decrescente);
  ds.SetIndexName("IXVALOR");
  EXPECT_EQ(Codigos(), "1;3;2;");
  ds.SetRange({TnDecimal::DeTexto("2000")}, {TnDecimal::DeTexto("100")});  // descending: from high to low
  EXPECT_EQ(Codigos(), "1;3;");
  ds.CancelRange();
  EXPECT_EQ(Codigos(), "1;3;2;");

  // Inserted rows take their place in the index.
  ds.SetIndexFieldNames("CODIGO");
  ds.Append();
  ds.FieldByName("CODIGO").DefinirValor(0);
  ds.Post();
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_EQ(Codigos(), "0;1;2;3;");
  EXPECT_THROW(ds.SetIndexFieldNames("NAOEXISTE"), EDatabaseError);
}

TEST_F(IndiceDataSetTeste, LocateExatoParcialELookup) {
  EXPECT_TRUE(ds.Locate("NOME", {"horas"}, {.caseInsensitive = true, .partialKey = true}));
  EXPECT_EQ(ds.FieldByName("CODIGO").ComoInteger(), 3);
  EXPECT_FALSE(ds.Locate("NOME", {"horas"}));
  EXPECT_TRUE(ds.Locate("CODIGO;NOME", {2, TnValor()}));
  EXPECT_EQ(ds.RecNo(), 2);
  const TnValores r = ds.Lookup("CODIGO", {1}, "NOME;VALOR");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], TnValor("Salário"));
  EXPECT_EQ(ds.RecNo(), 2);  // Lookup does not move
  EXPECT_TRUE(ds.Lookup("CODIGO", {99}, "NOME").empty());
}

// A person's order of texts: case and accents folded, ties by their bytes;
// the index's own search finds a row by the same order.
TEST_F(IndiceDataSetTeste, TextosNaOrdemDeUmaPessoa) {
  for (const auto& [codigo, nome] : {std::pair{4, "álvaro"}, std::pair{5, "Bruno"}, std::pair{6, "alice"},
                                     std::pair{7, "Álvaro"}, std::pair{8, "Zélia"}}) {
    ds.Append();
    ds.FieldByName("CODIGO").DefinirValor(codigo);
    ds.FieldByName("NOME").DefinirValor(nome);
    ds.Post();
  }
  TnIndexOptions porBytes;
  ds.AddIndex("IXBYTES", "NOME", porBytes);
  ds.SetIndexName("IXBYTES");
  EXPECT_EQ(Codigos(), "2;5;3;1;8;6;7;4;");  // null first, then "B" < "H" < "S" < "Z" < "a" < "Á" < "á"
  TnIndexOptions comoPessoa;
  comoPessoa.textoComoPessoa = true;
  ds.AddIndex("IXPESSOA", "NOME", comoPessoa);
  ds.SetIndexName("IXPESSOA");
  EXPECT_EQ(Codigos(), "2;6;7;4;5;3;1;8;");
  EXPECT_TRUE(ds.FindKey({"Bruno"}));
  EXPECT_EQ(ds.FieldByName("CODIGO").ComoInteger(), 5);
  EXPECT_TRUE(ds.FindKey({"álvaro"}));
  EXPECT_EQ(ds.FieldByName("CODIGO").ComoInteger(), 4);
}

}  // namespace
}  // namespace nIndiceDataSet_U_test
}  // namespace fw
