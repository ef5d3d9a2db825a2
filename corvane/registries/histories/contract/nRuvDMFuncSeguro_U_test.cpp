#include "nRuvDMFuncSeguro_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncSeguro_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// The demo's plan 1 (Seguro de Vida em Grupo) covers Ana since her admission
// on 01/02/2024; Bruno (contract 2) was admitted on 03/06/2024. The contracts
// the XML import wrote (52 to 54) start both histories without a plan.
class RuvDMFuncSeguroTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The history as a tab of the contract's row.
  TnDMClientDataSet& DoContrato(const char* classe, int contrato) {
    auto& contratos = Abrir<TnDMClientDataSet>("TnRuvDMFuncContrato");
    EXPECT_TRUE(contratos.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(contrato)}));
    TnInfoDetalhe info;
    info.classe = classe;
    info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
    info.nome = "Contrato";
    TnDMClientDataSet& dm = contratos.CriarDetalhe(info);
    dm.DepoisConfigurar();  // as the form configures the tab
    return dm;
  }
};

// Both histories keep the plan, policy and validity per start date.
TEST_P(RuvDMFuncSeguroTeste, GravaOsDoisHistoricos) {
  for (const char* classe : {"TnRuvDMFuncSeguro", "TnRuvDMFuncSeguroPropor"}) {
    SCOPED_TRACE(classe);
    auto& dm = Abrir(classe);
    EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOFUNCCONTR", "2"},
                                  {"DATAINICIAL", "01/07/2024"},
                                  {"CODIGOSEGURO", "1"},
                                  {"NUMEROAPOLICE", "VG-2024-000777"},
                                  {"DATAVALIDADE", "30/06/2025"}});
                     dm.Gravar();
                   }),
              "");
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIAL", "01/07/2025"}, {"CODIGOSEGURO", "9"}});
                   }),
              "CODIGOSEGURO: Valor inválido para Seguro!");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, CODIGOSEGURO, NUMEROAPOLICE, DATAVALIDADE FROM FUNCSEGURO "
                   "WHERE CODIGOFUNCCONTR <= 2 ORDER BY 1"),
            "1,01/02/2024,1,VG-2024-000123,31/12/2026;2,01/07/2024,1,VG-2024-000777,30/06/2025;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, CODIGOSEGURO FROM FUNCSEGUROPROP "
                   "WHERE CODIGOFUNCCONTR <= 2"),
            "2,01/07/2024,1;");
}

// Entering an empty start on a contract's tab proposes its admission; a
// start already there stays; opened alone nothing is proposed.
TEST_P(RuvDMFuncSeguroTeste, InicioPropostoPeloContrato) {
  for (const char* classe : {"TnRuvDMFuncSeguro", "TnRuvDMFuncSeguroPropor"}) {
    SCOPED_TRACE(classe);
    TnDMClientDataSet& dm = DoContrato(classe, 2);
    EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
    EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
    auto& ds = dm.nClientDataSet();
    ds.Append();
    dm.EntrarCampo("DATAINICIAL");
    EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("03/06/2024"));
    DigitarCampo(dm, "DATAINICIAL", "01/08/2024");
    dm.EntrarCampo("DATAINICIAL");
    EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("01/08/2024"));
    dm.Cancelar();
    auto& sozinho = Abrir(classe);
    EXPECT_TRUE(sozinho.EstadoCampo("CODIGOFUNCCONTR").visible);
    sozinho.nClientDataSet().Append();
    sozinho.EntrarCampo("DATAINICIAL");
    EXPECT_TRUE(sozinho.nClientDataSet().FieldByName("DATAINICIAL").EhNulo());
    sozinho.Cancelar();
  }
}

// The twins list the worker's and the plan's names.
TEST_P(RuvDMFuncSeguroTeste, ConsultasEMenus) {
  auto& consulta = Abrir("TnRuvDCFuncSeguro");
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), PegarQtdRegistro("FUNCSEGURO", "*", "CODIGOEMPRESA = 1"));
  ASSERT_TRUE(consulta.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("NOMESEGURO").ComoString(), "Seguro de Vida em Grupo");
  auto& proporcional = Abrir("TnRuvDCFuncSeguroPropor");
  EXPECT_EQ(proporcional.nClientDataSet().RecordCount(),
            PegarQtdRegistro("FUNCSEGUROPROP", "*", "CODIGOEMPRESA = 1"));
  EXPECT_FALSE(proporcional.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  TnActionList lista;
  for (const char* classe :
       {"TnRuvDMFuncSeguro", "TnRuvDMFuncSeguroPropor", "TnRuvDCFuncSeguro", "TnRuvDCFuncSeguroPropor"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  struct Caso {
    const char *acao, *categoria, *caption;
    bool menu;
  };
  const Caso casos[] = {
      {"actTnRuvDMFuncSeguro", "02 Funcionários\\030 Históricos\\170 Seguro", "Seguro", true},
      {"actTnRuvDMFuncSeguroPropor", "02 Funcionários\\030 Históricos\\200 Seguro Proporcional", "Seguro Proporcional",
       true},
      {"actTnRuvDCFuncSeguro", "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos", "Histórico de Seguro",
       false},
      {"actTnRuvDCFuncSeguroPropor", "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos",
       "Histórico de Seguro Proporcional", false},
  };
  for (const Caso& c : casos) {
    const TnAction* a = lista.FindAction(c.acao);
    ASSERT_NE(a, nullptr) << c.acao;
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->CriarMenu(), c.menu);
    EXPECT_EQ(a->ControlaDireito(), c.menu);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncSeguroTeste);

}  // namespace
}  // namespace nRuvDMFuncSeguro_U_test
}  // namespace corvane
