#include "nRuvDMFuncPerCalculoPgto_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncPerCalculoPgto_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class FuncPerCalculoPgtoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCPERCALCULOPGTO"});
  }
};

// A payment typed for Ana in March is kept with its net amount and listed
// by the twin with her name; every field is required.
TEST_P(FuncPerCalculoPgtoTeste, PagamentoDigitado) {
  auto& dm = Abrir("TnRuvDMFuncPerCalculoPgto");
  EXPECT_NE(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOPERCALCULO", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAPGTO", "04/04/2025"}});
                   dm.Gravar();
                 }),
            "");
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOPERCALCULO", "1"},
                                {"CODIGOFUNCCONTR", "1"},
                                {"DATAPGTO", "04/04/2025"},
                                {"VALORLIQUIDO", "2.500,75"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CAST(VALORLIQUIDO AS VARCHAR(20)) "
                   "FROM FUNCPERCALCULOPGTO"),
            "1,1,1,2500.75;");
  auto& dc = Abrir("TnRuvDCFuncPerCalculoPgto");
  TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  const auto ordens = ds.IndexNames();
  EXPECT_NE(std::find(ordens.begin(), ordens.end(), std::string(kOrdemCodigoFuncPerCalculoPgto)), ordens.end());
}

TAVIREL_NOS_DOIS_MOTORES(FuncPerCalculoPgtoTeste);

}  // namespace
}  // namespace nRuvDMFuncPerCalculoPgto_U_test
}  // namespace corvane
