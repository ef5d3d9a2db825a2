#include "nUtilTabSalario_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {
namespace nUtilTabSalario_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class UtilTabSalarioTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TABELASALARIAL", "TABELASALPER"});
    for (const char* linha : {"1, '01.01', 2, 5", "2, '01.01', 2, 1"})
      ExecutarSQLDireto(std::string("INSERT INTO TABELASALARIAL (CODIGOESTRUTSAL, CODIGOTABSAL, TIPOCONTA, TIPOSALARIO, "
                                    "DESCRTABSAL) VALUES (") + linha + ", 'Operador')");
    for (const char* linha : {"1, '01.01', '2024-01-01', 12.50, 1.125, 2", "1, '01.01', '2025-01-01', 13.40, 0, 3",
                              "2, '01.01', '2020-01-01', 900.00, 0, 1"})
      ExecutarSQLDireto(std::string("INSERT INTO TABELASALPER (CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, VALORSAL, "
                                    "COMPLSAL, CODIGOMOTIVO, ANTECSAL) VALUES (") + linha + ", 0)");
  }
};

TEST_P(UtilTabSalarioTeste, PeriodoEmVigorNaData) {
  TnUtilTabSalario tabela;
  struct Caso {
    const char* data;
    const char* valor;
    int motivo;
  };
  for (const Caso& c : std::vector<Caso>{{"15/06/2024", "12.50", 2},
                                         {"01/01/2025", "13.40", 3},   // starts that day
                                         {"01/03/2030", "13.40", 3},   // after the last: the last
                                         {"01/01/2023", "12.50", 2}})  // before the first: the first
  {
    const auto v = tabela.BuscarValoresTabelaSalPer(1, "01.01", *TnData::LerBR(c.data));
    ASSERT_TRUE(v) << c.data;
    EXPECT_EQ(v->valorSal, TnDecimal::DeTexto(c.valor)) << c.data;
    EXPECT_EQ(v->codigoMotivo, c.motivo) << c.data;
    EXPECT_EQ(v->tipoSalario, 5);
  }
}

TEST_P(UtilTabSalarioTeste, EstruturaDaEmpresaECodigoSemPeriodos) {
  TnUtilTabSalario tabela;
  tabela.CodigoTabSal = "01.01 ";
  tabela.DataReferencia = TnData::DeAnoMesDia(2024, 6, 1);
  Contexto().SetarValorExternalVar("gCodigoEstrutSal", "2");
  ASSERT_TRUE(tabela.CarregarInformacoesTabelaSalario());
  EXPECT_EQ(tabela.ValorSal(), TnDecimal::DeTexto("900"));
  EXPECT_EQ(tabela.TipoSalario(), 1);
  Contexto().SetarValorExternalVar("gCodigoEstrutSal", "");  // none: the lowest structure with the code
  ASSERT_TRUE(tabela.CarregarInformacoesTabelaSalario());
  EXPECT_EQ(tabela.ComplSal(), TnDecimal::DeTexto("1.125"));
  tabela.CodigoTabSal = "09.09";
  EXPECT_FALSE(tabela.CarregarInformacoesTabelaSalario());
  EXPECT_EQ(tabela.ValorSal(), TnDecimal::DeTexto("0"));
  tabela.CodigoTabSal = " ";
  EXPECT_FALSE(tabela.CarregarInformacoesTabelaSalario());
}

TAVIREL_NOS_DOIS_MOTORES(UtilTabSalarioTeste);

}  // namespace
}  // namespace nUtilTabSalario_U_test
}  // namespace payroll
