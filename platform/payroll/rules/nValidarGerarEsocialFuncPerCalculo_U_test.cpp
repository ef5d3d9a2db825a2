#include "nValidarGerarEsocialFuncPerCalculo_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {
namespace nValidarGerarEsocialFuncPerCalculo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }

// Companies 1, 2 and 3, each with the periods 1 (06/2024), 2 (07/2024) and
// 3 (08/2024); contracts 10 and 11 calculated in every period, all marks on.
// Group 5 holds company 2 only.
class ValidarGerarEsocialTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"PERIODOCALCULO", "FUNCPERCALCULO", "GRUPOEMPRESA"});
    const std::vector<const char*> competencias = {"01/06/2024", "01/07/2024", "01/08/2024"};
    for (int empresa = 1; empresa <= 3; ++empresa) {
      for (int per = 1; per <= 3; ++per) {
        fw::teste::InserirLinhaMinima(Conexao(), "PERIODOCALCULO",
                                  {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                                   {"CODIGOPERCALCULO", TnValor(static_cast<std::int16_t>(per))},
                                   {"COMPET", TnValor(D(competencias[per - 1]))}});
        for (int contrato : {10, 11})
          fw::teste::InserirLinhaMinima(Conexao(), "FUNCPERCALCULO",
                                    {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                                     {"CODIGOPERCALCULO", TnValor(static_cast<std::int16_t>(per))},
                                     {"CODIGOFUNCCONTR", TnValor(contrato)},
                                     {"GEROUTRANSACAOESOCIAL1200", TnValor("1")},
                                     {"GEROUTRANSACAOESOCIAL1210", TnValor("1")}});
      }
    }
    fw::teste::InserirLinhaMinima(Conexao(), "GRUPOEMPRESA",
                              {{"CODIGOGRUPOPROC", TnValor(static_cast<std::int16_t>(5))},
                               {"CODIGOEMPRESAPROC", TnValor(static_cast<std::int16_t>(2))}});
  }
  // "empresa-periodo-contrato;" of every period whose marks are both 0.
  std::string Reiniciados() {
    return Linhas(
        "SELECT CODIGOEMPRESA || '-' || CODIGOPERCALCULO || '-' || CODIGOFUNCCONTR FROM FUNCPERCALCULO "
        "WHERE GEROUTRANSACAOESOCIAL1200 = '0' AND GEROUTRANSACAOESOCIAL1210 = '0' "
        "ORDER BY CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR");
  }
};

TEST_P(ValidarGerarEsocialTeste, ResetsExactlyThePeriodsOfTheRangeAndSelection) {
  struct Caso {
    const char* de;
    const char* ate;
    const char* empresas;
    int grupo;
    const char* contratos;
    const char* esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           // a competence is its month, whatever day the panel gives
           {"15/07/2024", "20/07/2024", "1", 0, "", "1-2-10;1-2-11;"},
           {"01/06/2024", "01/07/2024", "3", 0, "11", "3-1-11;3-2-11;"},
           {"01/08/2024", "01/08/2024", "1-3", 0, "10", "1-3-10;2-3-10;3-3-10;"},
           {"01/08/2024", "01/08/2024", "1;3", 0, "", "1-3-10;1-3-11;3-3-10;3-3-11;"},
           // the group narrows the typed companies; group 0 is every company
           {"01/07/2024", "01/07/2024", "", 5, "10", "2-2-10;"},
           {"01/07/2024", "01/07/2024", "1", 5, "", ""},
           {"01/07/2024", "01/07/2024", "", 0, "11", "1-2-11;2-2-11;3-2-11;"},
           // outside every period
           {"01/01/2025", "01/12/2025", "", 0, "", ""},
       }) {
    SCOPED_TRACE(std::string(c.de) + ".." + c.ate + " [" + c.empresas + "] " + std::to_string(c.grupo) + " [" +
                 c.contratos + "]");
    Conexao().Executar("UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = '1', GEROUTRANSACAOESOCIAL1210 = '1'");
    TnValidarGerarEsocialFuncPerCalculo validador(Conexao());
    validador.AtualizarRegistro(D(c.de), D(c.ate), c.empresas, c.grupo, c.contratos);
    EXPECT_EQ(Reiniciados(), c.esperado);
    EXPECT_FALSE(Conexao().InTransaction());
  }
}

// A list that is no interval is refused before any row changes; so is a
// range that runs backwards.
TEST_P(ValidarGerarEsocialTeste, MalformedSelectionChangesNothing) {
  struct Caso {
    const char* de;
    const char* ate;
    const char* empresas;
    const char* contratos;
  };
  for (const Caso& c : std::vector<Caso>{
           {"01/06/2024", "01/08/2024", "1 OR 1=1", ""},
           {"01/06/2024", "01/08/2024", "1", "10); DELETE FROM FUNCPERCALCULO --"},
           {"01/06/2024", "01/08/2024", "3-1", ""},
           {"01/08/2024", "01/06/2024", "", ""},
       }) {
    SCOPED_TRACE(std::string(c.empresas) + " / " + c.contratos);
    TnValidarGerarEsocialFuncPerCalculo validador(Conexao());
    EXPECT_THROW(validador.AtualizarRegistro(D(c.de), D(c.ate), c.empresas, 0, c.contratos), std::invalid_argument);
    EXPECT_EQ(Reiniciados(), "");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO"), "18;");
  }
}

// The context's instance works on the context's connection.
TEST_P(ValidarGerarEsocialTeste, ContextInstanceUsesTheContextConnection) {
  auto validador = TnSingleton<TnValidarGerarEsocialFuncPerCalculo>::GetInstance();
  EXPECT_EQ(validador->AtualizarRegistro(D("01/06/2024"), D("01/06/2024"), "2", 0, "10"), 1);
  EXPECT_EQ(Reiniciados(), "2-1-10;");
  EXPECT_EQ(TnSingleton<TnValidarGerarEsocialFuncPerCalculo>::GetInstance(), validador);
}

TAVIREL_NOS_DOIS_MOTORES(ValidarGerarEsocialTeste);

}  // namespace
}  // namespace nValidarGerarEsocialFuncPerCalculo_U_test
}  // namespace payroll
