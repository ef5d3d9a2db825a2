/*
 * Checks that the class type list shows a class type once however many dated rows it has, and that
 * inserting and deleting through the module's operations are refused. The rows are seeded before
 * the module is opened.
 */
#include "nRuvDMFuncContratoProfTipoAula_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncContratoProfTipoAula_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// Ana's rows: class type 1 from two dates, class type 2 from one.
class RuvDMFuncContratoProfTipoAulaTeste : public fw::teste::TnTesteModulo {};

TEST_P(RuvDMFuncContratoProfTipoAulaTeste, CadaTipoAulaUmaVezSemEdicao) {
  SelecionarDemo();
  // Emptied so that the three rows seeded below are the only contract rows the list can draw on.
  Esvaziar({"FUNCSALARIOPROF", "FUNCCONTRATOPROF"});
  const std::pair<int, const char*> linhas[] = {{1, "01/02/2024"}, {1, "01/03/2025"}, {2, "01/02/2024"}};
  for (const auto& [tipo, inicio] : linhas)
    Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPROFTIPOAULA", tipo},
                                {"DATAINICIAL", Data(inicio)}, {"QTDEHORADIURNA", std::int64_t{1200}},
                                {"QTDEHORANOTURNA", std::int64_t{0}}, {"CODIGOMOTIVO", 1}, {"STATUS", 1},
                                {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 1}});
  auto& dm = Abrir<TnRuvDMFuncContratoProfTipoAula>(kClasseFuncContratoProfTipoAula);
  auto& ds = dm.nClientDataSet();
  std::string vistos;
  for (ds.First(); !ds.Eof(); ds.Next())
    vistos += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "," + ds.FieldByName("CODIGOPROFTIPOAULA").ComoString() + ";";
  // Three seeded rows give two listed ones: class type 1, dated 01/02/2024 and 01/03/2025, comes
  // out once.
  EXPECT_EQ(vistos, "1,1;1,2;");
  // These two calls go through the operations a process uses, not through the buttons, so the
  // refusal is checked without a form.
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}}); }), "");
  EXPECT_NE(Erro(dm, [&] { ExcluirRegistroAtual(dm); }), "");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoProfTipoAulaTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoProfTipoAula_U_test
}  // namespace corvane
