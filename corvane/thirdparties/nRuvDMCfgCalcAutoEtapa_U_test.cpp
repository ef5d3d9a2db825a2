#include "nRuvDMCfgCalcAutoEtapa_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {
namespace nRuvDMCfgCalcAutoEtapa_U_test {

using namespace fw;
namespace {

class CfgCalcAutoEtapaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The GPS page of a configuration, as the wizard shows it after the profile page.
  TnRuvDMCfgCalcAutoGPS& PaginaGPS(int config) {
    payroll::ControleCalcAutoUteis().CarregarConfig(config);
    auto& dm = Abrir<TnRuvDMCfgCalcAutoGPS>("TnRuvDMCfgCalcAutoGPS");
    dm.Show();
    return dm;
  }
};

// "Pró-Labore Diretoria" (2) runs no GPS: its page is closed and saves nothing.
TEST_P(CfgCalcAutoEtapaTeste, EtapaForaDaConfiguracaoNaoGrava) {
  auto& dm = PaginaGPS(2);
  EXPECT_FALSE(dm.AtendeEtapa());
  EXPECT_NE(Erro([&] { DigitarCampo(dm, "QTDCOPIAS", "3"); }), "");
  dm.Hide();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 2"), "0;");
}

// A configuration that runs GPS without a row gets one with the defaults.
TEST_P(CfgCalcAutoEtapaTeste, NovaLinhaDaEtapaComPadroes) {
  Esvaziar({"CFGCALCAUTOGPS"});
  auto& dm = PaginaGPS(1);
  EXPECT_TRUE(dm.AtendeEtapa());
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOCONFIG", "5"); }).empty(), false);
  for (const char* campo : {"IMPVALORTOTAL", "IMPGPSPAGA", "OMITEOBS"}) DigitarCampo(dm, campo, "0");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIG, QTDCOPIAS, IMPINFERIORLIM, MODELOIMP, ENVIOAUTOVANTA FROM CFGCALCAUTOGPS"),
            "1,2,1,1,0;");
}

TEST_P(CfgCalcAutoEtapaTeste, CodigoDeBarrasAvisaEGrava) {
  auto& roteiro = Responder();
  auto& dm = PaginaGPS(1);
  DigitarCampo(dm, "MODELOIMP", "4");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgGPSCodigoBarrasManual);
  EXPECT_EQ(Linhas("SELECT MODELOIMP FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 1"), "4;");
}

TEST_P(CfgCalcAutoEtapaTeste, LogicoSoUmOuZero) {
  auto& dm = PaginaGPS(1);
  dm.nClientDataSet().FieldByName("RECINDIVIDUAL").DefinirValor(std::string("S"));
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "RECINDIVIDUAL: Valor lógico inválido!");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(CfgCalcAutoEtapaTeste);

}  // namespace
}  // namespace nRuvDMCfgCalcAutoEtapa_U_test
}  // namespace corvane
