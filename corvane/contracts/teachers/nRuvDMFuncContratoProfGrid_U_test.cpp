/*
 * Runs the teacher workspace module against rows the tests put in the database. The first test
 * checks which contracts it lists, the details and lookup it declares, and its two refusals; the
 * second opens the detail with the rows per class type and checks what its two filter inputs leave
 * visible. Each test prepares the tables before it opens the module, and the lists it expects rest
 * on that order.
 */
#include "nRuvDMFuncContratoProfGrid_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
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
  // Every contract of the company is first set to form 1 and then contract 1 alone to form 2. In
  // the reverse order the blanket update would undo the second one and the list would be empty
  // instead of "1;".
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 1 WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  auto& dm = Abrir<TnRuvDMFuncContratoProfGrid>(kClasseFuncContratoProfGrid);
  auto& ds = dm.nClientDataSet();
  std::string vistos;
  // Rows of other companies are passed over, because the updates above fix the calculation form
  // for company 1 only.
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CODIGOEMPRESA").ComoInteger() == 1) vistos += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + ";";
  EXPECT_EQ(vistos, "1;");
  std::string detalhes;
  for (const TnInfoDetalhe& d : dm.InfoDetalhes()) detalhes += d.classe + ":" + d.titulo + ";";
  // The text joins class and title in declaration order, so a detail added, renamed or moved fails
  // here.
  EXPECT_EQ(detalhes,
            "TnRuvDMFuncContratoProfTipoAula:Contratos Professores;TnRuvDMFuncContratoProf:Contratos Professores;"
            "TnRuvDMFuncEscalaProf:Escalas Professores;");
  const TnFieldDefinicao& contrato = dm.GetDefinicao("CODIGOFUNCCONTR");
  EXPECT_EQ(contrato.LinkLookupDataSetNome(), "TnRuvDCFuncionarioProf");
  EXPECT_EQ(contrato.LinkKeyFields(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  // Contract 2 has form 1. Here any error text will do; the exact message is checked below.
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}}); }), "");
  // A process that writes the module still meets the calculation-form check.
  EXPECT_EQ(Erro(dm, [&] {
              // There is no Post in this block, so the refusal has to come from assigning the
              // contract code, with the company already filled in.
              ds.Append();
              ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
              ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(2);
            }),
            std::string("CODIGOFUNCCONTR: ") + kMsgFuncionarioNaoProfessor);
  if (ds.EmEdicao()) ds.Cancel();
}

// The demo school's Paula: her contract rows in the workspace, all of them,
// those in force ("= null" of the filter grammar) or one class type's.
TEST_P(RuvDMFuncContratoProfGridTeste, FiltrosDasLinhasDoContrato) {
  Selecionar(20, 201, "01/03/2025", "31/03/2025");
  // Her Ensino Médio in force again, as before the demo's partial termination.
  Conexao().Executar("UPDATE FUNCCONTRATOPROF SET DATAFINAL = NULL, STATUS = 1 WHERE CODIGOEMPRESA = 20 AND "
                     "CODIGOFUNCCONTR = 2001 AND CODIGOPROFTIPOAULA = 2");
  // A closed row of class type 1 that ends the day before the row of 01/02/2024 starts. With the
  // update above, the contract has one closed row and two open ones.
  Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"CODIGOPROFTIPOAULA", 1},
                              {"DATAINICIAL", fw::teste::Data("01/01/2023")}, {"DATAFINAL", fw::teste::Data("31/01/2024")},
                              {"QTDEHORADIURNA", std::int64_t{600}}, {"QTDEHORANOTURNA", std::int64_t{0}},
                              {"CODIGOMOTIVO", 1}, {"STATUS", 2}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 1}});
  auto& dm = Abrir<TnRuvDMFuncContratoProfGrid>(kClasseFuncContratoProfGrid);
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {TnValor(20), TnValor(2001)}));
  TnDMClientDataSet& linhas = dm.CriarDetalhe("TnRuvDMFuncContratoProf");
  auto vistas = [&] {
    std::string texto;
    TnClientDataSet& ds = linhas.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      texto += ds.FieldByName("CODIGOPROFTIPOAULA").ComoString() + "@" + ds.FieldByName("DATAINICIAL").ComoString() + ";";
    return texto;
  };
  struct Caso {
    const char* vigentes;
    const char* tipo;
    const char* linhas;
  };
  // The cases run in sequence on one module. The last repeats the first, to show that emptying
  // both inputs brings back the rows hidden in between.
  const Caso casos[] = {
      {"0", "", "1@01/01/2023;1@01/02/2024;2@01/02/2024;"},
      {"1", "", "1@01/02/2024;2@01/02/2024;"},
      {"0", "1", "1@01/01/2023;1@01/02/2024;"},
      {"1", "2", "2@01/02/2024;"},
      {"0", "", "1@01/01/2023;1@01/02/2024;2@01/02/2024;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.vigentes) + "/" + c.tipo);
    // Both inputs are typed in each case, so nothing is left over from the case before; the rows
    // are read after the second one.
    DigitarCampo(linhas, "ContratosVigentes", c.vigentes);
    DigitarCampo(linhas, "FiltroTipoAula", c.tipo);
    EXPECT_EQ(vistas(), c.linhas);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoProfGridTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoProfGrid_U_test
}  // namespace corvane
