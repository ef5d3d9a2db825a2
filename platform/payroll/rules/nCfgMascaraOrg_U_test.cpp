#include "nCfgMascaraOrg_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace payroll {
namespace nCfgMascaraOrg_U_test {

using namespace fw;

namespace {

class CfgMascaraOrgTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.AdicionarCampo("CODIGOESTRUT", {TnTipoCampo::String, 20});
    ds.AdicionarCampo("OUTRO", {TnTipoCampo::String, 20});
    ds.CreateDataSet();
    ds.Append();
  }
  TnClientDataSet ds;
};

// Codes take the structures' mask; what is no code stays as typed.
TEST_F(CfgMascaraOrgTeste, DigitarComMascara) {
  TnCfgMascaraOrg cfg(ds, "codigoestrut");
  EXPECT_EQ(cfg.Campo(), "CODIGOESTRUT");
  cfg.SetMascara(kMascaraEstruturaEvento);
  const struct {
    const char* texto;
    const char* guardado;
  } casos[] = {
      {"97.2.1", "97.02.01"},   {"970201", "97.02.01"},  {" 97,02,10 ", "97.02.10"},
      {"98.01.02", "98.01.02"}, {"abc", "abc"},          {"97.02.x", "97.02.x"},
  };
  TnField& campo = ds.FieldByName("CODIGOESTRUT");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_TRUE(cfg.Digitar(campo, c.texto));
    EXPECT_EQ(campo.ComoString(), c.guardado);
  }
  EXPECT_TRUE(cfg.Digitar(campo, "  "));
  EXPECT_TRUE(campo.EhNulo());
  // Another field is the module's own business.
  EXPECT_FALSE(cfg.Digitar(ds.FieldByName("OUTRO"), "97.2.1"));
  EXPECT_TRUE(ds.FieldByName("OUTRO").EhNulo());
}

// Without a mask the text is kept as typed; a mask must be one.
TEST_F(CfgMascaraOrgTeste, SemMascara) {
  TnCfgMascaraOrg cfg(ds, "CODIGOESTRUT");
  EXPECT_FALSE(cfg.Mascara().has_value());
  TnField& campo = ds.FieldByName("CODIGOESTRUT");
  EXPECT_TRUE(cfg.Digitar(campo, "97.2.1"));
  EXPECT_EQ(campo.ComoString(), "97.2.1");
  EXPECT_THROW(cfg.SetMascara("99-99"), std::invalid_argument);
  cfg.SetMascara("99.99");
  cfg.SetMascara(std::nullopt);
  EXPECT_EQ(cfg.Formatar("1.1"), "1.1");
  EXPECT_THROW(TnCfgMascaraOrg(ds, "NAOEXISTE"), EDatabaseError);
}

}  // namespace
}  // namespace nCfgMascaraOrg_U_test
}  // namespace payroll
