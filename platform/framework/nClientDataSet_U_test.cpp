/*
 * Checks the in-memory dataset: cursor movement, field lookup without regard to case, the errors
 * for a wrong structure or position, and the replacement of the content. Each test starts from a
 * fresh fixture of two fields and three rows.
 */
#include "nClientDataSet_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class ClientDataSetTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
    ds.AdicionarCampo("NOME", {TnTipoCampo::String, 40});
    ds.AdicionarLinha({1, "um"});
    // The null name lets the cursor test see both sides of a null: ComoString gives an empty text
    // and EhNulo gives true.
    ds.AdicionarLinha({2, TnValor()});
    ds.AdicionarLinha({3, "três"});
  }
  TnClientDataSet ds;
};

TEST_F(ClientDataSetTeste, CursorPercorreAsLinhas) {
  std::string visto;
  for (ds.First(); !ds.Eof(); ds.Next()) visto += std::to_string(ds.RecNo()) + ":" + ds.FieldByName("nome").ComoString() + ";";
  EXPECT_EQ(visto, "1:um;2:;3:três;");
  EXPECT_EQ(ds.RecordCount(), 3);
  ds.Last();
  EXPECT_EQ(ds.Valor(0), TnValor(3));
  ds.SetRecNo(2);
  EXPECT_TRUE(ds.FieldByName("NOME").EhNulo());
  // With three rows, 4 is the first number past the end.
  EXPECT_THROW(ds.SetRecNo(4), EDatabaseError);
}

TEST_F(ClientDataSetTeste, CampoPorNomeSemCaixa) {
  EXPECT_EQ(&ds.FieldByName("codigo"), &ds.Fields(0));
  EXPECT_EQ(ds.FindField("Nome"), &ds.Fields(1));
  EXPECT_EQ(ds.FindField("OUTRO"), nullptr);
  try {
    ds.FieldByName("SALARIO");
    FAIL() << "sem erro";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Campo SALARIO não encontrado");
  }
}

TEST_F(ClientDataSetTeste, ErrosDeMontagemEDeCursor) {
  EXPECT_THROW(ds.AdicionarLinha({1}), EDatabaseError);                                  // wrong width
  EXPECT_THROW(ds.AdicionarCampo("EXTRA", {TnTipoCampo::Integer}), EDatabaseError);      // rows exist
  TnClientDataSet vazio;
  vazio.AdicionarCampo("A", {TnTipoCampo::Integer});
  EXPECT_THROW(vazio.AdicionarCampo("a", {TnTipoCampo::Integer}), EDatabaseError);        // duplicate
  EXPECT_TRUE(vazio.IsEmpty());
  EXPECT_TRUE(vazio.Eof());
  EXPECT_EQ(vazio.RecNo(), 0);
  EXPECT_THROW(vazio.FieldByName("A").Valor(), EDatabaseError);  // no current row
  ds.Last();
  // One step past the last row reaches Eof, where there is no current row to read.
  ds.Next();
  EXPECT_TRUE(ds.Eof());
  EXPECT_THROW(ds.Valor(0), EDatabaseError);
}

TEST_F(ClientDataSetTeste, SubstituirConteudoMantemOsCamposIguais) {
  TnCampo* nome = &ds.FieldByName("NOME");
  TnClientDataSet novo;
  novo.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
  novo.AdicionarCampo("NOME", {TnTipoCampo::String, 40});
  novo.AdicionarLinha({9, "nove"});
  // Leaves the first row, so that RecNo 1 below proves the replacement moved the cursor back.
  ds.Next();
  ds.SubstituirConteudo(std::move(novo));
  EXPECT_EQ(&ds.FieldByName("NOME"), nome);
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_EQ(nome->ComoString(), "nove");

  // A different field list replaces the field objects, so the pointer in nome is not used from
  // here on.
  TnClientDataSet outro;
  outro.AdicionarCampo("X", {TnTipoCampo::Date});
  ds.SubstituirConteudo(std::move(outro));
  EXPECT_EQ(ds.FieldCount(), 1);
  EXPECT_EQ(ds.FindField("NOME"), nullptr);
  EXPECT_TRUE(ds.IsEmpty());
}

}  // namespace
}  // namespace fw
