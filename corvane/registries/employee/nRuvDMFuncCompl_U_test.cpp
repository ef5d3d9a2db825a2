#include "nRuvDMFuncCompl_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncCompl_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo holds Bruno's (contract 2) complementary data.
class RuvDMFuncComplTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  static bool Habilitada(TnDMClientDataSet& dm, const char* acao) {
    const TnAction* a = dm.ActionsDataSet().FindAction(acao);
    return a && a->Enabled();
  }
};

// A new row starts with every switch off.
TEST_P(RuvDMFuncComplTeste, GravaComOsPadroes) {
  auto& dm = Abrir("TnRuvDMFuncCompl");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "3"}, {"SALARIOCONJUGE", "0"}, {"VALORALUGUEL", "850,00"},
                           {"GRUPOSANGUINEO", "AB"}, {"FATORRHSANG", "-"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CONJUGETRABALHA, CASAPROPRIA, FUMANTE, CONSOMEALCOOL, VALORALUGUEL, GRUPOSANGUINEO, "
                   "FATORRHSANG FROM FUNCCOMPL WHERE CODIGOFUNCCONTR = 3"),
            "0,0,0,0,850.00,AB,-;");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("FUMANTE").Rotulo(), "Fumante");
  EXPECT_TRUE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_TRUE(Habilitada(dm, "actDataSetDelete"));
}

// Under a contract the row is the contract's own: its code is not shown and
// the row is not deleted on its own.
TEST_P(RuvDMFuncComplTeste, ComoDetalheDoContrato) {
  auto& contratos = Abrir("TnRuvDCFuncContratoEstab");
  ASSERT_TRUE(contratos.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {TnValor(1), TnValor(2)}));
  contratos.AddInfoDetalhe({.classe = "TnRuvDMFuncCompl",
                            .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                            .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                            .nome = {},
                            .titulo = "Complementar"});
  TnDMClientDataSet& dm = contratos.CriarDetalhe("TnRuvDMFuncCompl");
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(Habilitada(dm, "actDataSetDelete"));
  const TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("GRUPOSANGUINEO").ComoString(), "O");
}

TEST_P(RuvDMFuncComplTeste, ConsultaComONome) {
  auto& dc = Abrir("TnRuvDCFuncCompl");
  const TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Bruno Lima");
  EXPECT_EQ(ds.FieldByName("FUMANTE").Rotulo(), "Fumante");
  EXPECT_FALSE(dc.ActionHabilitada(TnDataSetAction::Insert));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncComplTeste);

}  // namespace
}  // namespace nRuvDMFuncCompl_U_test
}  // namespace corvane
