#include "nRedefinirGerarEsocialFuncPerCalculo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nValidarGerarEsocialFuncPerCalculo_U.h"

namespace corvane {
namespace nRedefinirGerarEsocialFuncPerCalculo_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;

namespace {

class RedefinirGerarEsocialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto(Contexto().Conexao(),
                      "UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = '1', GEROUTRANSACAOESOCIAL1210 = '1'");
  }
  std::string Rodar(const std::string& empresa, const std::string& contrato, const std::string& de,
                    const std::string& ate) {
    auto& processo = Abrir<TnRedefinirGerarEsocialFuncPerCalculo>("TnRedefinirGerarEsocialFuncPerCalculo");
    return Erro([&] {
      processo.DefinirParametro("pCodigoEmpresa", empresa);
      processo.DefinirParametro("pCodigoFuncContr", contrato);
      processo.DefinirParametro("pDataInicial", de);
      processo.DefinirParametro("pDataFinal", ate);
      processo.ExecutarProcesso();
    });
  }
  // The periods of company 1 and the contract whose marks are both 0.
  std::string Reiniciados(const char* contrato) {
    return Linhas(std::string("SELECT COUNT(*) FROM FUNCPERCALCULO F JOIN PERIODOCALCULO P ON "
                              "P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO "
                              "WHERE F.GEROUTRANSACAOESOCIAL1200 = '0' AND F.GEROUTRANSACAOESOCIAL1210 = '0' "
                              "AND F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = ") + contrato);
  }
};

TEST_P(RedefinirGerarEsocialTeste, PanelInTheOrderTheUserFillsIt) {
  auto& processo = Abrir<TnRedefinirGerarEsocialFuncPerCalculo>("TnRedefinirGerarEsocialFuncPerCalculo");
  EXPECT_EQ(processo.Param("pCodigoGrupoProc").Caption(), "Grupo Processamento");
  EXPECT_EQ(processo.Param("pCodigoGrupoProc").Hint(), "Código do Grupo de Processamento");
  EXPECT_EQ(processo.Param("pCodigoEmpresa").Hint(), "Informe a empresa para filtro");
  EXPECT_EQ(processo.Param("pDataInicial").Caption(), "Competência Inicial");
  EXPECT_EQ(processo.Param("pDataInicial").Hint(), "Informe a data inicial para filtro");
  EXPECT_EQ(processo.Param("pDataFinal").Caption(), "Competência Final");
  EXPECT_TRUE(processo.Param("pDataInicial").Required());
  EXPECT_TRUE(processo.Param("pDataFinal").Required());
}

// Two runs share the context's validator; the second run's range alone is reset.
TEST_P(RedefinirGerarEsocialTeste, TwoRunsOneValidator) {
  const std::string todos = Linhas(
      "SELECT COUNT(*) FROM FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = 1");
  ASSERT_NE(todos, "0;");
  EXPECT_EQ(Rodar("1", "1", "01/1900", "12/2099"), "");
  auto primeiro = TnSingleton<TnValidarGerarEsocialFuncPerCalculo>::GetInstance();
  EXPECT_EQ(Reiniciados("1"), todos);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE GEROUTRANSACAOESOCIAL1200 = '0' "
                   "AND NOT (CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1)"),
            "0;");
  EXPECT_EQ(Rodar("1", "1", "01/1900", "12/1900"), "");
  EXPECT_EQ(TnSingleton<TnValidarGerarEsocialFuncPerCalculo>::GetInstance(), primeiro);
}

// Without its competences the process does not run; a list that is no
// interval is refused and changes nothing.
TEST_P(RedefinirGerarEsocialTeste, RefusedInputChangesNothing) {
  EXPECT_NE(Rodar("1", "", "", "12/2099"), "");
  EXPECT_NE(Rodar("1 OR 1=1", "", "01/1900", "12/2099"), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE GEROUTRANSACAOESOCIAL1200 = '0'"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RedefinirGerarEsocialTeste);

}  // namespace
}  // namespace nRedefinirGerarEsocialFuncPerCalculo_U_test
}  // namespace corvane
