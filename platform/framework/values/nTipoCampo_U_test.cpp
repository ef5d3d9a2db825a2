/*
 * Checks the declaration reader and writer against tables of texts: valid ones must give the
 * expected definition and canonical spelling, and invalid ones must give nullopt.
 */
#include "nTipoCampo_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nTipoCampo_U_test {
namespace {

struct CasoDef {
  std::string_view texto;
  TnDefTipo def;
  std::string_view escrito;
};

TEST(TnDefTipo, LeEEscreveCadaTipo) {
  using T = TnTipoCampo;
  // The numbers after the kind are size, precision and scale in field order, so a NUMERIC row puts
  // 0 for the size it does not use.
  const CasoDef casos[] = {
      {"SMALLINT", {T::SmallInt}, "SMALLINT"},
      {"integer", {T::Integer}, "INTEGER"},
      {"BigInt", {T::LargeInt}, "BIGINT"},
      {"VARCHAR(60)", {T::String, 60}, "VARCHAR(60)"},
      {" varchar ( 60 ) ", {T::String, 60}, "VARCHAR(60)"},
      {"CHAR(1)", {T::FixedChar, 1}, "CHAR(1)"},
      {"MEMO", {T::Memo}, "MEMO"},
      {"BLOB", {T::Blob}, "BLOB"},
      {"GRAPHIC", {T::Graphic}, "GRAPHIC"},
      {"DATE", {T::Date}, "DATE"},
      {"TIMESTAMP", {T::TimeStamp}, "TIMESTAMP"},
      {"FLOAT", {T::Float}, "FLOAT"},
      {"NUMERIC(18,2)", {T::FMTBCD, 0, 18, 2}, "NUMERIC(18,2)"},
      {"numeric(15, 4)", {T::FMTBCD, 0, 15, 4}, "NUMERIC(15,4)"},
      {"NUMERIC(9)", {T::FMTBCD, 0, 9, 0}, "NUMERIC(9,0)"},
      {"BOOLEAN", {T::Boolean}, "BOOLEAN"},
  };
  for (const auto& c : casos) {
    auto def = LerDefTipo(c.texto);
    ASSERT_TRUE(def.has_value()) << c.texto;
    EXPECT_EQ(*def, c.def) << c.texto;
    EXPECT_EQ(EscreverDefTipo(*def), c.escrito);
    // Reading the canonical text again must give an equal definition, which catches a writer and
    // reader that drift apart even where both look right alone.
    EXPECT_EQ(LerDefTipo(EscreverDefTipo(*def)), def) << "ida e volta de " << c.texto;
  }
}

TEST(TnDefTipo, RecusaDeclaracoesInvalidas) {
  // The rows fail at different steps: an unknown word, missing or surplus numbers, an unclosed
  // parenthesis, text after it, and numbers just outside their limits such as precision 19.
  const std::string_view casos[] = {
      "", "TEXT", "VARCHAR", "VARCHAR()", "VARCHAR(0)", "VARCHAR(-1)", "VARCHAR(40000)", "VARCHAR(10,2)",
      "VARCHAR(10", "VARCHAR(10)x", "INTEGER(4)", "NUMERIC(19,2)", "NUMERIC(5,6)", "NUMERIC(18,-1)",
      "NUMERIC(,2)", "NUMERIC(18,2,1)", "CHAR(a)", "NULL", "DATE DATE",
  };
  for (auto texto : casos) EXPECT_FALSE(LerDefTipo(texto).has_value()) << texto;
}

TEST(TnDefTipo, NomeDoTipo) {
  EXPECT_EQ(NomeTipoCampo(TnTipoCampo::String), "VARCHAR");
  EXPECT_EQ(NomeTipoCampo(TnTipoCampo::FMTBCD), "NUMERIC");
  EXPECT_EQ(NomeTipoCampo(TnTipoCampo::Nulo), "NULL");
}

}  // namespace
}  // namespace nTipoCampo_U_test
}  // namespace fw
