/*
 * Checks the default type of a medical examination and, in a second test, the code range of the
 * separate examination nature screen. Both add rows through IncluirRegistro and read the text Erro
 * returns, where an empty text means the row was accepted.
 */
#include "nRuvDMExameMedico_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMExameMedico_U_test {

using namespace fw;
namespace {

class RuvDMExameMedicoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// A new examination saved without a type is an admission examination; a
// typed type is kept.
TEST_P(RuvDMExameMedicoTeste, SemTipoGravaAdmissional) {
  // Emptied first because the query below has no condition: the expected text must hold just these
  // two rows, in code order.
  Esvaziar({"EXAMEMEDICO"});
  auto& dm = Abrir("TnRuvDMExameMedico");
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, {{"DESCREXAMEMED", "Clínico"}, {"MESESRENOV", "12"}}); }), "");
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"DESCREXAMEMED", "Demissional"}, {"MESESRENOV", "0"}, {"TIPOEXAMEMED", "5"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DESCREXAMEMED, TIPOEXAMEMED FROM EXAMEMEDICO ORDER BY CODIGOEXAMEMED"),
            "Clínico,1;Demissional,5;");
}

TEST_P(RuvDMExameMedicoTeste, CodigoDaNaturezaNaFaixa) {
  struct Caso {
    const char* codigo;
    bool aceito;
  };
  // The values sit on both sides of each limit: 0 and 1 at the lower end, 999999999 and 1000000000
  // at the upper.
  const Caso casos[] = {{"0", false}, {"1", true}, {"999999999", true}, {"1000000000", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Each case starts from an empty table, so a row accepted earlier cannot affect the next code.
    Esvaziar({"NATUREZAEXAME"});
    auto& dm = Abrir("TnRuvDMNaturezaExame");
    const std::string erro = Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGONATUREXAME", c.codigo}, {"DESCRREDUZNATUR", "Audiometria"},
                           {"DESCRNATUREZAPPP", "Audiometria tonal"}});
    });
    EXPECT_EQ(erro.empty(), c.aceito) << erro;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMExameMedicoTeste);

}  // namespace
}  // namespace nRuvDMExameMedico_U_test
}  // namespace corvane
