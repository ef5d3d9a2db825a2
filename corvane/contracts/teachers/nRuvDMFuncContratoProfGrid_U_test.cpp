#include "nRuvDMFuncContratoProfGrid_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncContratoProfGrid_U_test {

using namespace fw;
namespace {

// Ana (contract 1) calculated as a teacher, Bruno (contract 2) as usual.
class RuvDMFuncContratoProfGridTeste : public fw::teste::TnTesteModulo {};

TEST_P(RuvDMFuncContratoProfGridTeste, SoProfessoresENavegacao) {
  SelecionarDemo();
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 1 WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  auto& dm = Abrir<TnRuvDMFuncContratoProfGrid>(kClasseFuncContratoProfGrid);
  auto& ds = dm.nClientDataSet();
  std::string vistos;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CODIGOEMPRESA").ComoInteger() == 1) vistos += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + ";";
  EXPECT_EQ(vistos, "1;");
  std::string detalhes;
  for (const TnInfoDetalhe& d : dm.InfoDetalhes()) detalhes += d.classe + ":" + d.titulo + ";";
  EXPECT_EQ(detalhes,
            "TnRuvDMFuncContratoProfTipoAula:Contratos Professores;TnRuvDMFuncContratoProf:Contratos Professores;");
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}}); }), "");
  // A process that writes the module still meets the calculation-form check.
  EXPECT_EQ(Erro(dm, [&] {
              ds.Append();
              ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
              ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(2);
            }),
            std::string("CODIGOFUNCCONTR: ") + kMsgFuncionarioNaoProfessor);
  if (ds.EmEdicao()) ds.Cancel();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoProfGridTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoProfGrid_U_test
}  // namespace corvane
