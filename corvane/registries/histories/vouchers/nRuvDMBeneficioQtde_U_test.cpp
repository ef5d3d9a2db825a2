#include "nRuvDMBeneficioQtde_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMBeneficioQtde_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RuvDMBeneficioQtdeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"BENEFICIOQTDEDET", "BENEFICIOQTDE"});
    SelecionarDemo();
  }
  static TnParesCampo Mestre(const char* inicio, const char* fim) {
    return {{"CODIGOFUNCCONTR", "1"}, {"COMPET", "03/2025"},          {"DATAINICIAL", inicio},
            {"DATAFINAL", fim},       {"CODIGOESCALABENEFICIO", "1"}, {"SALDOCARTAO", "0,00"}};
  }
};

// A period may be one day long but cannot end before it starts.
TEST_P(RuvDMBeneficioQtdeTeste, PeriodoNaoTerminaAntesDeComecar) {
  auto& dm = Abrir("TnRuvDMBeneficioQtde");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Mestre("10/03/2025", "09/03/2025")); }),
            std::string("DATAINICIAL: ") + kMsgDataFinalMenorInicial);
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Mestre("10/03/2025", "10/03/2025"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, DATAFINAL, DIASFALTA, ORIGEMDADO "
                   "FROM BENEFICIOQTDE"),
            "1,1,01/03/2025,10/03/2025,10/03/2025,0,2;");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, "TnRuvDMBeneficioQtdeDet");
  EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET");
  EXPECT_TRUE(dm.InfoDetalhes()[0].emGrade);
}

// The toolbar's calculation is the suite's: until it is installed the
// button says so and nothing is written.
TEST_P(RuvDMBeneficioQtdeTeste, BotaoDoCalculo) {
  auto& dm = Abrir("TnRuvDMBeneficioQtde");
  TnAction* calcular = dm.ActionsDataSet().FindAction("actCalcularBeneficio");
  ASSERT_NE(calcular, nullptr);
  EXPECT_EQ(calcular->Caption(), "Calcular Benefício");
  EXPECT_EQ(calcular->ShortCut(), "F9");
  EXPECT_EQ(ClasseCSSAcao(*calcular), "btn-grid-green");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Mestre("01/03/2025", "31/03/2025"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Erro([&] { calcular->Execute(); }),
            "O processo Calcular Benefício não está disponível nesta instalação.");
  EXPECT_EQ(RetirarPedidoProcesso(dm), std::nullopt);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM BENEFICIOQTDEDET"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMBeneficioQtdeTeste);

}  // namespace
}  // namespace nRuvDMBeneficioQtde_U_test
}  // namespace corvane
