#include "nRuvDMFuncPrevPrivada_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncPrevPrivada_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Dec;

// Company 1 has plan 1 configured; Bruno (contract 2) is enrolled since
// 01/2025 with a 5% regular contribution; Ana (contract 1) is not.
class RuvDMFuncPrevPrivadaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  static void DigitarPlano(TnDMClientDataSet& dm, const char* contrato) {
    Digitar(dm, {{"CODIGOFUNCCONTR", contrato},
                 {"CODIGOPREVPRIVADA", "1"},
                 {"MATRICULA", "4500099999"},
                 {"MATRICULAPATROC", "1"},
                 {"TVPADMIN", "12"},
                 {"CODIGOLOTADO", "1"}});
  }
};

// One plan per contract: Ana's is taken, a second one for Bruno is refused
// by the key and leaves his as it was.
TEST_P(RuvDMFuncPrevPrivadaTeste, UmPlanoPorContrato) {
  auto& dm = Abrir("TnRuvDMFuncPrevPrivada");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_EQ(Erro(dm, [&] {
              DigitarPlano(dm, "1");
              dm.Gravar();
            }),
            "");
  EXPECT_NE(Erro(dm, [&] {
              DigitarPlano(dm, "2");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOPREVPRIVADA, MATRICULA, TVPADMIN FROM FUNCPREVPRIVADA ORDER BY 1"),
            "1,1,4500099999,12;2,1,4500012345,0;");
  // A plan that the company has not configured is not offered.
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "3"}, {"CODIGOPREVPRIVADA", "9"}}); }), "");
}

// The history under a plan row shows that contract's rows only, and a new
// history row takes the plan row's company and contract.
TEST_P(RuvDMFuncPrevPrivadaTeste, HistoricoDoContratoDoPlano) {
  Semear("FUNCPREVPRIVADA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPREVPRIVADA", 1}});
  Semear("FUNCPREVPRIVADADET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                                {"DATA", TnData::DeAnoMesDia(2025, 2, 1)}, {"OPERACAO", "D"}});
  auto& plano = Abrir("TnRuvDMFuncPrevPrivada");
  ASSERT_EQ(plano.InfoDetalhes().size(), 1u);
  EXPECT_EQ(plano.InfoDetalhes()[0].camposDetalhe, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  ASSERT_TRUE(plano.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(2)}));
  TnDMClientDataSet& historico = plano.CriarDetalhe(plano.InfoDetalhes()[0]);
  EXPECT_EQ(historico.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(historico.nClientDataSet().FieldByName("PERCENTUALREG").ComoDecimal(), fw::teste::Dec("5.00"));
  EXPECT_EQ(Erro(historico, [&] {
              Digitar(historico, {{"DATA", "01/06/2025"}, {"OPERACAO", "C"}, {"PERCENTUALREG", "6,5"}});
              plano.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATA, OPERACAO, PERCENTUALREG, VALOREXTRA FROM FUNCPREVPRIVADADET "
                   "ORDER BY 1, 2"),
            "1,01/02/2025,D,0.00,0.00;2,01/01/2025,C,5.00,0.00;2,01/06/2025,C,6.50,0.00;");
}

// A refresh another module asks for reads the entries again and keeps the
// screen; while an entry waits to be saved it waits too, and what was typed
// is saved afterwards.
TEST_P(RuvDMFuncPrevPrivadaTeste, AtualizacaoDasVariaveisMantemATelaEODigitado) {
  auto& dm = Abrir("TnRuvDMFuncPrevPrivadaVar");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa;CodigoPerCalculo");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 0);
  Semear("FUNCPREVPRIVADAVAR", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 2},
                                {"CODIGOEVENTO", 100}, {"BASEEVENTO", Dec("150")}});
  EXPECT_EQ(AtualizarDM("TnRuvDMFuncPrevPrivadaVar"), 1);
  EXPECT_EQ(InstanciasDM(Contexto()).Usos(dm), 1);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);

  EXPECT_EQ(Erro([&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "100"}, {"BASEEVENTO", "80"},
                           {"COMPETINICIAL", "03/2025"}, {"COMPETFINAL", "12/2025"}});
            }),
            "");
  Semear("FUNCPREVPRIVADAVAR", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 3},
                                {"CODIGOEVENTO", 100}, {"BASEEVENTO", Dec("10")}});
  AtualizarDM("TnRuvDMFuncPrevPrivadaVar");
  EXPECT_EQ(InstanciasDM(Contexto()).Usos(dm), 1);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, COMPETINICIAL, COMPETFINAL "
                   "FROM FUNCPREVPRIVADAVAR ORDER BY 2"),
            "1,1,100,80.000000000,01/03/2025,01/12/2025;1,2,100,150.000000000,,;1,3,100,10.000000000,,;");
  AtualizarDM("TnRuvDMFuncPrevPrivadaVar");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 3);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncPrevPrivadaTeste);

}  // namespace
}  // namespace nRuvDMFuncPrevPrivada_U_test
}  // namespace corvane
