#include "nRuvProfessorFieldExpressions_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"

namespace corvane {
namespace nRuvProfessorFieldExpressions_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TnData D(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// The worked days of the month of a teacher's partial termination.
TEST(ProfessorFieldExpressions, DiasTrabalhados) {
  const struct {
    TnData inicio, rescisao, admissao;
    int pgtoDemMens, dias;
  } casos[] = {
      {D(1, 1, 2025), D(31, 1, 2025), D(1, 3, 2020), 1, 30},  // a 31-day month counts 30
      {D(1, 1, 2025), D(31, 1, 2025), D(1, 3, 2020), 2, 31},  // calendar days
      {D(1, 2, 2025), D(28, 2, 2025), D(1, 3, 2020), 1, 30},  // end of February
      {D(1, 2, 2025), D(28, 2, 2025), D(1, 2, 2025), 1, 28},  // admitted that February
      {D(1, 2, 2025), D(28, 2, 2025), D(1, 3, 2020), 2, 28},
      {D(1, 3, 2025), D(15, 3, 2025), D(1, 3, 2020), 1, 15},
      {D(1, 1, 2025), D(15, 3, 2025), D(1, 3, 2020), 1, 15},  // the period moves to the termination's month
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rescisao.ParaTextoBR() + " " + std::to_string(c.pgtoDemMens));
    EXPECT_EQ(payroll::DiasTrabalhadosRescisao(c.inicio, c.rescisao, c.admissao, c.pgtoDemMens), c.dias);
  }
}

TEST(ProfessorFieldExpressions, MinutosComoHoras) {
  EXPECT_EQ(MinutosParaHoras(480, "%hhh:%mm"), "008:00");
  EXPECT_EQ(MinutosParaHoras(1335, "%hhh:%mm"), "022:15");
  EXPECT_EQ(MinutosParaHoras(60125, "%hhh:%mm"), "1002:05");
  EXPECT_EQ(MinutosParaHoras(-90, "%hh:%mm"), "-01:30");
}

class ProfessorFieldExpressionsTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"RESILICAOMOVIM", "RESILICAOITEM", "RESILICAO"});
  }
  static TnValor Chamar(const char* nome, const std::vector<std::string>& args) {
    struct : ITnLinhaExpressao {
      TnValor ValorCampo(std::string_view) const override { return {}; }
      std::string EstadoModulo(std::string_view) const override { return {}; }
      TnContextoHost* ContextoHost() const override { return &TnContextoHost::Atual(); }
    } linha;
    const auto f = FieldExpressionFunctions().PegarFuncao(nome);
    if (!f) throw std::runtime_error(std::string("sem função ") + nome);
    return (*f)(args, linha);
  }
};

// Registered at start; empty arguments read nothing and answer "".
TEST_P(ProfessorFieldExpressionsTeste, ArgumentosVazios) {
  for (const char* nome : {"AJUSTARDIASTRAB", "DATAINICIALTIPOAULA", "NUMEROHORASESCALA", "BUSCASEQUENCIAEVMOVIM"})
    EXPECT_TRUE(FieldExpressionFunctions().TemFuncao(nome)) << nome;
  EXPECT_EQ(Chamar("AJUSTARDIASTRAB", {"0", "1", "31/01/2025"}).ComoString(), "");
  EXPECT_EQ(Chamar("AJUSTARDIASTRAB", {"1", "", "31/01/2025"}).ComoString(), "");
  EXPECT_EQ(Chamar("NUMEROHORASESCALA", {""}).ComoString(), "");
  EXPECT_EQ(Chamar("BUSCASEQUENCIAEVMOVIM", {"1", "1", "", "10"}).ComoString(), "");
  EXPECT_EQ(Chamar("DATAINICIALTIPOAULA", {"1", "1", "0", "1"}).ComoData(), DataInicialSemTipoAula());
}

// The next movement sequence and the class type's start of a termination item.
TEST_P(ProfessorFieldExpressionsTeste, LeiturasDoProfessor) {
  EXPECT_EQ(Chamar("BUSCASEQUENCIAEVMOVIM", {"1", "1", "1", "10"}).ComoInt64(), 1);
  Semear("RESILICAOMOVIM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"SEQ", 1}, {"CODIGOEVENTO", 10}, {"SEQEV", 1}});
  EXPECT_EQ(Chamar("BUSCASEQUENCIAEVMOVIM", {"1", "1", "1", "10"}).ComoInt64(), 2);
  // No termination of that sequence: no date.
  EXPECT_TRUE(Chamar("DATAINICIALTIPOAULA", {"1", "1", "3", "7"}).EhNulo());
}

TAVIREL_NOS_DOIS_MOTORES(ProfessorFieldExpressionsTeste);

}  // namespace
}  // namespace nRuvProfessorFieldExpressions_U_test
}  // namespace corvane
