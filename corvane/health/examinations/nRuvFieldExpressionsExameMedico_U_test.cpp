/*
 * Calls the registered functions by name, as a field expression would, and compares each answer as
 * text. The fixture prepares the demo company before each test. The first test walks a table of
 * calls whose answers rest on the demo rows; the second seeds rows of its own to check how an
 * examination's order advances and how a professional council's kind is read from its
 * abbreviation. Both are parameterised, and the macro at the end supplies the engines they run on.
 */
#include "nRuvFieldExpressionsExameMedico_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/testsupport/nFuncaoExpressaoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nFuncoesSST_U.h"

namespace corvane {
namespace nRuvFieldExpressionsExameMedico_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// The demo: examinations 2 (periodic) and 4 (toxicological), Ana's
// certificate of 10/03/2025, the laboratory 80, the company sending the SST
// events from 13/10/2021 without PCMSO, on layout S-1.3.
class RuvFieldExpressionsExameMedicoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp only returns from that function, so without this line the steps
    // below would run on a test that was not prepared.
    if (IsSkipped()) return;
    bookkeeping::eSocialRuv().Recarregar();
    SelecionarDemo();
  }
  // Booleans come back as "true" or "false", and no value as "(nada)", which keeps it apart from
  // false.
  static std::string Chamar(const char* nome, const TnArgumentosExpressao& args) {
    return fw::teste::RespostaFuncaoExpressao(nome, args);
  }
};

TEST_P(RuvFieldExpressionsExameMedicoTeste, RespostasDasFuncoes) {
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    const char* esperado;
  };
  // Several rows sit on both sides of a limit: the technical note gives true for 01/08/2024 and
  // false for 31/07/2024, and the phase gives true for 13/10/2021 and false for 12/10/2021. For
  // procedure 295 a typed order of 2 is kept, while an empty one stays without a value.
  const std::vector<Caso> casos{
      {"EXTERNOPEGARVALORCAMPO", {"EXAMEMEDICO", "TIPOEXAMEMED", "4"}, "10"},
      {"EXTERNOPEGARVALORCAMPO", {"EXAMEMEDICO", "TIPOEXAMEMED", "4 OR 1=1"}, "(nada)"},
      {"EXTERNOPEGARVALORCAMPO", {"EXAMEMEDICO", "TIPOEXAMEMED; DROP TABLE X", "4"}, "(nada)"},
      {"EXTERNOPEGARVALORCAMPO", {"FUNCEXAMEMED", "AUTORIZOU", "1"}, "(nada)"},  // a key of several columns
      {"EXTERNOPEGARVALORCAMPO", {"NAOEXISTE", "X", "1"}, "(nada)"},
      {"EXAMEATENDENOTA0324", {"1", "4", "01/08/2024"}, "true"},
      {"EXAMEATENDENOTA0324", {"1", "4", "31/07/2024"}, "false"},
      {"EXAMEATENDENOTA0324", {"1", "2", "01/08/2025"}, "false"},
      {"PEGARVALORCNPJLAB", {"80"}, "45.432.100/0001-25"},
      {"PEGARVALORCNPJLAB", {""}, "(nada)"},
      {"HABILITACAMPOSEXAMEMEDICO", {"1", "10/03/2025"}, "false"},
      {"POSSUIPCMSO", {"1"}, "false"},
      {"EMPRESAATENDEFASEAMENTO", {"1", "13/10/2021", "4"}, "true"},
      {"EMPRESAATENDEFASEAMENTO", {"1", "12/10/2021", "4"}, "false"},
      {"HABILITARCODIGOCORPOCLINICO", {"1", "2", "10/03/2025", "0"}, "true"},
      {"HABILITARCODIGOCORPOCLINICO", {"1", "2", "10/03/2025", "1"}, "true"},
      {"HABILITARCODIGOCORPOCLINICO", {"1", "2", "12/10/2021", "1"}, "false"},
      {"HABILITARCODIGOCORPOCLINICO", {"1", "4", "10/03/2025", "0"}, "true"},
      {"PREENCHERORDEMDOEXAME", {"1", "1", "10/03/2025", "281", ""}, "1"},
      {"PREENCHERORDEMDOEXAME", {"1", "1", "11/03/2025", "295", "2"}, "2"},
      {"PREENCHERORDEMDOEXAME", {"1", "1", "11/03/2025", "295", ""}, "(nada)"},
      {"HABILITARRESULTADOEXAME", {"1", "1", "2", "10/03/2025"}, "false"},
      {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"583"}, "true"},
      {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"1995"}, "true"},
      {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"295"}, "false"},
  };
  for (const Caso& c : casos) {
    std::string args;
    for (const auto& a : c.args) args += "[" + a + "]";
    // The arguments follow the name in the message, as in EXAMEATENDENOTA0324[1][4][31/07/2024],
    // because many rows share a function. EXPECT lets the remaining rows run after a wrong answer.
    EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado) << c.funcao << args;
  }
}

// After an earlier audiometry the order is sequential; the council kind by
// the abbreviation, any case.
TEST_P(RuvFieldExpressionsExameMedicoTeste, OrdemDoExameEConselho) {
  // This audiometry of contract 1 decides the next three answers: on its own date the order is
  // still 1, a year later it is 2, and contract 2, which does not have it, gets 1.
  Semear("FUNCEXAMEMEDCOMPLEM", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                                 {"CODIGOEXAMEMED", TnValor(2)}, {"DATAEXAME", TnValor(Data("10/03/2025"))},
                                 {"SEQEXAME", TnValor(2)}, {"DATAREALIZACAOEXAME", TnValor(Data("10/03/2025"))},
                                 {"CODIGOPROCEDIMENTOSDIAG", TnValor(281)}, {"ORIGEMDADO", TnValor(2)}});
  EXPECT_EQ(Chamar("PREENCHERORDEMDOEXAME", {"1", "1", "10/03/2025", "281", ""}), "1");
  EXPECT_EQ(Chamar("PREENCHERORDEMDOEXAME", {"1", "1", "11/03/2026", "281", ""}), "2");
  EXPECT_EQ(Chamar("PREENCHERORDEMDOEXAME", {"1", "2", "11/03/2026", "281", ""}), "1");
  for (auto [codigo, sigla] : {std::pair{901, " crm "}, std::pair{902, "Cro"}, std::pair{903, "RMS"},
                               std::pair{904, "crea"}, std::pair{905, "CRP"}})
    Semear("CONSELHOPROFIS", {{"CODIGOCONSELHO", TnValor(codigo)}, {"SIGLACONSELHO", TnValor(sigla)}});
  std::string tipos;
  // One digit for each code, in order: 901 to 904 give 1 to 4 despite blanks and mixed case, CRP
  // gives 9, and both 906, which is not seeded here, and 0 give 0.
  for (int codigo : {901, 902, 903, 904, 905, 906, 0}) tipos += std::to_string(payroll::TipoConselhoProfissional(Conexao(), codigo));
  EXPECT_EQ(tipos, "1234900");
}

TAVIREL_NOS_DOIS_MOTORES(RuvFieldExpressionsExameMedicoTeste);

}  // namespace
}  // namespace nRuvFieldExpressionsExameMedico_U_test
}  // namespace corvane
