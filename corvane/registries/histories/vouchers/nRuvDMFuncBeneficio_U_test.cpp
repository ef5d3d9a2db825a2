#include "nRuvDMFuncBeneficio_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncBeneficio_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo binds Ana (contract 1) to benefit scale 1 from 01/01/2025; Bruno
// (contract 2) is terminated here on 30/04/2025.
class RuvDMFuncBeneficioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                      {{"D", fw::teste::Data("30/04/2025")}});
    SelecionarDemo();
  }
};

// Only running contracts are offered, whatever the host's own filter, and a
// terminated one is refused on the save.
TEST_P(RuvDMFuncBeneficioTeste, SoContratosEmAndamento) {
  auto& dm = Abrir("TnRuvDMFuncBeneficio");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_EQ(dm.FiltroLookup("CODIGOFUNCCONTR"), "DATADEM IS NULL");
  std::string filtro = "CODIGOFUNCCONTR = 1 or CODIGOFUNCCONTR = 2";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR"), filtro);
  EXPECT_EQ(filtro, "(CODIGOFUNCCONTR = 1 or CODIGOFUNCCONTR = 2) and DATADEM IS NULL");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIAL", "01/03/2025"}, {"CODIGOESCALABENEFICIO", "1"}});
                 }),
            "CODIGOFUNCCONTR: Valor inválido para Contrato!");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOFUNCCONTR", "3"}, {"DATAINICIAL", "01/04/2025"}, {"CODIGOESCALABENEFICIO", "1"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALABENEFICIO, ORIGEMDADO FROM FUNCBENEFICIO "
                   "ORDER BY 1"),
            "1,01/01/2025,1,2;3,01/04/2025,1,2;");
}

// As a tab of the contract the contract field is the master's and rows are
// not deleted from there.
TEST_P(RuvDMFuncBeneficioTeste, ComoDetalheDoContrato) {
  auto& contratos = Abrir("TnRuvDMFuncContrato");
  ASSERT_TRUE(contratos.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  TnInfoDetalhe info;
  info.classe = "TnRuvDMFuncBeneficio";
  info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
  info.nome = "Contrato";
  TnDMClientDataSet& dm = contratos.CriarDetalhe(info);
  dm.DepoisConfigurar();  // as the form configures the tab
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);

  auto& sozinho = Abrir("TnRuvDMFuncBeneficio");
  EXPECT_TRUE(sozinho.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_TRUE(sozinho.ActionHabilitada(TnDataSetAction::Delete));
}

// The lookup names the worker and the scale.
TEST_P(RuvDMFuncBeneficioTeste, Consulta) {
  auto& consulta = Abrir("TnRuvDCFuncBeneficio");
  TnClientDataSet& ds = consulta.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").Rotulo(), "Nome");
  EXPECT_EQ(ds.FieldByName("DESCRESCALABENEFICIO").Rotulo(), "Descrição");
  EXPECT_EQ(ds.FieldByName("DESCRESCALABENEFICIO").ComoString(), "Alimentação por dia útil");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncBeneficioTeste);

}  // namespace
}  // namespace nRuvDMFuncBeneficio_U_test
}  // namespace corvane
