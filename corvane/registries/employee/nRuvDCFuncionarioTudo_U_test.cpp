#include "nRuvDCFuncionarioTudo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDCFuncionarioTudo_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
namespace {

// The demo's four workers of company 1, and Ana in company 2 as well.
class RuvDCFuncionarioTudoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2},
                            {"CODIGOFUNCCONTR", 7},
                            {"CODIGOFUNCPESSOA", 1},
                            {"CODIGOTIPOCONTR", 1},
                            {"DATAADM", Data("01/03/2024")}});
  }
  // The contracts as the lookups list them: company/contract/column.
  std::string Contratos(const char* coluna, const char* onde = "") {
    std::string s;
    const std::string linhas =
        Linhas(std::string("SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, ") + (*coluna ? coluna : "P.NOMEFUNC") +
               " FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA " + onde +
               " ORDER BY 1, 2");
    for (char c : linhas) s += c == ',' ? '/' : c;
    return s;
  }
  static std::string Chaves(TnClientDataSet& ds, const char* outro) {
    std::string s;
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.FieldByName("CODIGOEMPRESA").ComoString() + "/" + ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "/" +
           ds.FieldByName(outro).ComoString() + ";";
    return s;
  }
};

// Every company's workers, whatever the selection; the grid shows what
// tells them apart.
TEST_P(RuvDCFuncionarioTudoTeste, TodosOsFuncionariosComAsColunasDeIdentificacao) {
  auto& dc = Abrir("TnRuvDCFuncionarioTudo");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_EQ(dc.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(Chaves(dc.nClientDataSet(), "NOMEFUNC"), Contratos(""));
  EXPECT_NE(Contratos("").find("2/7/Ana Souza;"), std::string::npos);
  struct Caso {
    const char* campo;
    bool visivel;
  };
  const Caso casos[] = {{"CODIGOEMPRESA", true}, {"NOMEFUNC", true},       {"CPFFUNC", true},
                        {"LOGRADFUNC", true},    {"DATAADM", true},        {"NOMEFUNCGRAVA", false},
                        {"SALCARNE", false},     {"CODIGOUSUARIO", false}, {"DATAHORALCTO", false}};
  for (const Caso& c : casos) EXPECT_EQ(dc.EstadoCampo(c.campo).visible, c.visivel) << c.campo;
  EXPECT_EQ(dc.nClientDataSet().FieldByName("NOMEFUNC").Rotulo(), "Nome");
  dc.nClientDataSet().SetIndexName("CPF");
  dc.nClientDataSet().First();
  EXPECT_EQ(dc.nClientDataSet().FieldByName("CPFFUNC").ComoString(), "111.444.777-35");
  // A refresh keeps the company in the grid.
  dc.Refresh();
  EXPECT_TRUE(dc.EstadoCampo("CODIGOEMPRESA").visible);
}

// The selected company's workers with their address; one dismissed before
// the selection's date leaves the list.
TEST_P(RuvDCFuncionarioTudoTeste, EnderecosDaEmpresaSelecionada) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4",
                    {{"D", Data("31/12/2024")}});
  Contexto().SetarValorExternalVar("pDataDem_MAIORIGUAL", "01/01/2025");
  auto& dc = Abrir("TnRuvDCFuncionarioEnder");
  TnClientDataSet& ds = dc.nClientDataSet();
  const std::string empresa =
      Contratos("P.ENDERFUNC", "WHERE C.CODIGOEMPRESA = 1 AND (C.DATADEM IS NULL OR C.DATADEM >= '2025-01-01')");
  EXPECT_EQ(Chaves(ds, "ENDERFUNC"), empresa);
  EXPECT_EQ(empresa.find("1/4/"), std::string::npos);
  ds.First();
  EXPECT_EQ(ds.FieldByName("LOGRADFUNC").ComoString(), "R");
  EXPECT_EQ(ds.FieldByName("LOGRADFUNC").Rotulo(), "Logradouro");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCFuncionarioTudoTeste);

}  // namespace
}  // namespace nRuvDCFuncionarioTudo_U_test
}  // namespace corvane
