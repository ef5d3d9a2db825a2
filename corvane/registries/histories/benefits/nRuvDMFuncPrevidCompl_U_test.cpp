#include "nRuvDMFuncPrevidCompl_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncPrevidCompl_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Dec;

// Bruno (contract 2) takes part in the demo's plan 1 since 01/2025, still
// open. Here item 4998 is a pension item; his fixed entries are the pension
// from 01/2025 (SEQ 1), the demo's bonus item 100 from 01/2025 (SEQ 2) and the
// pension again from 09/2025 (SEQ 3), all open.
class RuvDMFuncPrevidComplTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("EVENTO", {{"CODIGOEVENTO", 4998}, {"DESCREVENTO", "Previdência"}, {"CODIGOPROCED", 3},
                      {"REFEREVENTO", 2}, {"CODIGOESTRUT", "97.10.05"}});
    Semear("PREVPRIVADA", {{"CODIGOPREVPRIVADA", 2}, {"TPPREV", 2}, {"INSCRFEDERAL", "11.444.777/0001-61"},
                           {"NOMEENTIDADE", "Fundo FAPI"}});
    Esvaziar({"EVENTOFIXO"});
    Fixo(1, 4998, TnData::DeAnoMesDia(2025, 1, 1));
    Fixo(2, 100, TnData::DeAnoMesDia(2025, 1, 1));
    Fixo(3, 4998, TnData::DeAnoMesDia(2025, 9, 1));
  }
  void Fixo(int seq, int evento, TnData inicio) {
    Semear("EVENTOFIXO", {{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"CODIGOFUNCCONTR", 2}, {"CODIGOEVENTO", evento},
                          {"VALOREVENTO", Dec("50")}, {"COMPETINICIAL", inicio}});
  }
  std::string Fins() { return Linhas("SELECT SEQ, COMPETFINAL FROM EVENTOFIXO ORDER BY SEQ"); }
  std::string Incluir(TnDMClientDataSet& dm, const char* plano, const char* fim) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOPREVIDCOMP", plano}, {"DATAINICIAL", "01/01/2025"},
                   {"DATAFINAL", fim}});
      dm.Gravar();
    });
  }
};

// Saving a row ends the contract's pension entries that run into its end;
// an open row ends none; entries of other items, or that start after the
// end, stay; deleting changes nothing.
TEST_P(RuvDMFuncPrevidComplTeste, FimDoPlanoEncerraOsEventosFixosDePrevidencia) {
  auto& dm = Abrir("TnRuvDMFuncPrevidCompl");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CODIGOEMPRESA,CODIGOFUNCCONTR");
  EXPECT_EQ(Incluir(dm, "2", ""), "");
  EXPECT_EQ(Fins(), "1,;2,;3,;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOPREVIDCOMP", {TnValor(2), TnValor(2)}));
  DigitarCampo(dm, "DATAFINAL", "30/06/2025");
  dm.Gravar();
  EXPECT_EQ(Fins(), "1,01/06/2025;2,;3,;");
  EXPECT_EQ(Linhas("SELECT CODIGOPREVIDCOMP, DATAINICIAL, DATAFINAL FROM FUNCPREVIDCOMPL WHERE CODIGOFUNCCONTR = 2 "
                   "ORDER BY 1"),
            "1,01/01/2025,;2,01/01/2025,30/06/2025;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOPREVIDCOMP", {TnValor(2), TnValor(2)}));
  dm.nClientDataSet().Delete();
  dm.Gravar();
  EXPECT_EQ(Fins(), "1,01/06/2025;2,;3,;");
}

// A row the database refuses (the plan is already the contract's) leaves
// the entries as they were: they change with the row, in its transaction.
TEST_P(RuvDMFuncPrevidComplTeste, LinhaRecusadaNaoAlteraOsEventos) {
  auto& dm = Abrir("TnRuvDMFuncPrevidCompl");
  EXPECT_NE(Incluir(dm, "1", "31/03/2025"), "");
  EXPECT_EQ(Fins(), "1,;2,;3,;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPREVIDCOMPL"), "1;");
}

// The plan is one of the registry's; the contract one of the company's.
TEST_P(RuvDMFuncPrevidComplTeste, PlanoEContratoConferidos) {
  auto& dm = Abrir("TnRuvDMFuncPrevidCompl");
  EXPECT_NE(Incluir(dm, "7", ""), "");
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "99"}}); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPREVIDCOMPL"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncPrevidComplTeste);

}  // namespace
}  // namespace nRuvDMFuncPrevidCompl_U_test
}  // namespace corvane
