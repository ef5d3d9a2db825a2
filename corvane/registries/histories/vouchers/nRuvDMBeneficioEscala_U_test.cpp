#include "nRuvDMBeneficioEscala_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMBeneficioEscala_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo keeps scale 1 with one line of the food benefit of supplier 20,
// configured from 01/01/2025.
class RuvDMBeneficioEscalaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// A new scale takes the next code and is saved with its lines in one go,
// each row stamped as typed here.
TEST_P(RuvDMBeneficioEscalaTeste, EscalaComSuasLinhas) {
  auto& escalas = Abrir("TnRuvDMBeneficioEscala");
  ASSERT_EQ(escalas.InfoDetalhes().size(), 1u);
  EXPECT_EQ(escalas.InfoDetalhes()[0].classe, "TnRuvDMBeneficioEscalaDet");
  EXPECT_EQ(Erro(escalas, [&] { Digitar(escalas, {{"DESCRESCALABENEFICIO", "Alimentação fixa"}}); }), "");
  EXPECT_EQ(escalas.nClientDataSet().FieldByName("CODIGOESCALABENEFICIO").ComoInteger(), 2);
  TnDMClientDataSet& linhas = escalas.CriarDetalhe("TnRuvDMBeneficioEscalaDet");
  EXPECT_EQ(Erro(escalas,
                 [&] {
                   Digitar(linhas, {{"CODIGOOUTEMP", "20"}, {"TIPOBENEFICIO", "1"}, {"CONFORME", "2"}, {"VALOR", "22"}});
                   escalas.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALABENEFICIO, DESCRESCALABENEFICIO, ORIGEMDADO FROM BENEFICIOESCALA ORDER BY 1"),
            "1,Alimentação por dia útil,2;2,Alimentação fixa,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, DATAINICIAL, CONFORME, VALOR, ORIGEMDADO FROM BENEFICIOESCALADET "
                   "WHERE CODIGOESCALABENEFICIO = 2"),
            "1,01/01/2025,2,22.00,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM BENEFICIOESCALADET WHERE DATAHORALCTO IS NULL"), "0;");
}

TEST_P(RuvDMBeneficioEscalaTeste, CodigoDaEscala) {
  auto& escalas = Abrir("TnRuvDMBeneficioEscala");
  for (const char* codigo : {"0", "10000"}) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(Erro(escalas,
                   [&] { Digitar(escalas, {{"CODIGOESCALABENEFICIO", codigo}, {"DESCRESCALABENEFICIO", "X"}}); }),
              "CODIGOESCALABENEFICIO: Código da escala Beneficio inválido!");
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMBeneficioEscalaTeste);

}  // namespace
}  // namespace nRuvDMBeneficioEscala_U_test
}  // namespace corvane
