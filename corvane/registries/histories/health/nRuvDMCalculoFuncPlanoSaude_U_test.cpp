#include "nRuvDMCalculoFuncPlanoSaude_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nPeriodoFechadoTeste_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCalculoFuncPlanoSaude_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// Carla's (contract 3) plan discounted on 31/03/2025 by the demo's
// calculated period (1, 03/2025); a typed line of the period is added or
// changed as the cases say.
class RuvDMCalculoFuncPlanoSaudeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"CALCULOFUNCPLANOSAUDE"});
    Semear("CALCULOFUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOOUTEMP", 50},
                                     {"DATAPGTO", Data("31/03/2025")}, {"TIPO", 1}, {"SEQ", 1},
                                     {"TIPODESPESA", 2}, {"VALOR", Dec("311.04")}, {"VALORBENFEMP", Dec("155.52")},
                                     {"CODIGOPERCALCULO", 1}, {"ORIGEMDADO", 1}});
    SelecionarDemo();
  }
  static void Alterar(TnDMClientDataSet& dm, const char* valor) {
    dm.nClientDataSet().First();
    dm.nClientDataSet().Edit();
    DigitarCampo(dm, "VALOR", valor);
    dm.Gravar();
  }
  static void Excluir(TnDMClientDataSet& dm) {
    dm.nClientDataSet().First();
    dm.nClientDataSet().Delete();
    dm.Gravar();
  }
  static void Incluir(TnDMClientDataSet& dm) {
    Digitar(dm, {{"CODIGOFUNCCONTR", "3"}, {"CODIGOOUTEMP", "50"}, {"DATAPGTO", "31/03/2025"},
                 {"TIPODESPESA", "3"}, {"VALOR", "12,00"}, {"CODIGOPERCALCULO", "1"}});
    dm.Gravar();
  }
};

// In a closed eSocial period a new line is the calculation's business;
// changing or deleting one is refused until the period is reopened.
TEST_P(RuvDMCalculoFuncPlanoSaudeTeste, PeriodoFechadoSoParaAlterarOuExcluir) {
  FecharPeriodoESocial(1, Data("01/03/2025"));
  const std::string fechado = MensagemPeriodoApuracaoFechado("03/2025");
  auto& dm = Abrir("TnRuvDMCalculoFuncPlanoSaude");
  EXPECT_EQ(Erro(dm, [&] { Incluir(dm); }), "");
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, "300,00"); }), fechado);
  EXPECT_EQ(Erro(dm, [&] { Excluir(dm); }), fechado);
  EXPECT_EQ(Linhas("SELECT SEQ, VALOR FROM CALCULOFUNCPLANOSAUDE ORDER BY SEQ"), "1,311.04;2,12.00;");
}

// An open period takes changes; a line moved out of a closed period, or
// into one, is refused.
TEST_P(RuvDMCalculoFuncPlanoSaudeTeste, PeriodoAbertoEPeriodoTrocado) {
  auto& dm = Abrir("TnRuvDMCalculoFuncPlanoSaude");
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, "300,00"); }), "");
  EXPECT_EQ(Linhas("SELECT VALOR FROM CALCULOFUNCPLANOSAUDE"), "300.00;");
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 77}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/04/2025")}});
  FecharPeriodoESocial(1, Data("01/04/2025"));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().First();
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "CODIGOPERCALCULO", "77");
              dm.Gravar();
            }),
            MensagemPeriodoApuracaoFechado("04/2025"));
  EXPECT_EQ(Erro(dm, [&] { Excluir(dm); }), "");
}

// The web executable checks a deletion as the person deletes, and its
// changes are checked as the desktop's are.
TEST_P(RuvDMCalculoFuncPlanoSaudeTeste, ExecutavelWebConfereAlteracaoEExclusao) {
  ModosHost(Contexto()).httpExe = true;
  FecharPeriodoESocial(1, Data("01/03/2025"));
  const std::string fechado = MensagemPeriodoApuracaoFechado("03/2025");
  auto& dm = Abrir("TnRuvDMCalculoFuncPlanoSaude");
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().First();
              dm.nClientDataSet().Delete();
            }),
            fechado);
  EXPECT_EQ(Erro(dm, [&] { Alterar(dm, "300,00"); }), fechado);
  EXPECT_EQ(Linhas("SELECT VALOR FROM CALCULOFUNCPLANOSAUDE"), "311.04;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCalculoFuncPlanoSaudeTeste);

}  // namespace
}  // namespace nRuvDMCalculoFuncPlanoSaude_U_test
}  // namespace corvane
