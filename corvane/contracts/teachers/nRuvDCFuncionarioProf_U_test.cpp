#include "nRuvDCFuncionarioProf_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDCFuncionarioProf_U_test {

using namespace fw;
namespace {

// Of the demo company's contracts, Ana calculated as a teacher and Bruno as
// both are listed; a contract calculated as usual is not.
class RuvDCFuncionarioProfTeste : public fw::teste::TnTesteModulo {};

TEST_P(RuvDCFuncionarioProfTeste, SoContratosDeProfessor) {
  SelecionarDemo();
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 1 WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  auto& dm = Abrir<TnRuvDCFuncionarioProf>(kClasseConsultaFuncionarioProf);
  std::string vistos;
  auto& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CODIGOEMPRESA").ComoInteger() == 1)
      vistos += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "," + ds.FieldByName("FORMACALCULO").ComoString() + ";";
  EXPECT_EQ(vistos, "1,2;2,3;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCFuncionarioProfTeste);

}  // namespace
}  // namespace nRuvDCFuncionarioProf_U_test
}  // namespace corvane
