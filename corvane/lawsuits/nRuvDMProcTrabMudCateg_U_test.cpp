/*
 * Tests the checks of a contract's category and nature change by saving real rows against the demo
 * lawsuit. Gravar opens the header, the contract and the change as nested details, as the forms
 * do, and returns the error text or an empty string. The tests alter the contract with direct SQL
 * between saves, so each step builds on the state left by the one before.
 */
#include "nRuvDMProcTrabMudCateg_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvDMProcTrabInfoContrato_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProcTrabMudCateg_U_test {

using namespace fw;
namespace {

constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMProcTrabMudCategTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp only leaves that function, so the flag is tested before the demo
    // data is touched.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // A new change of the demo contract 1 (as its form opens them), saved
  // with the values: "" or the error.
  std::string Gravar(const std::map<std::string, TnValor>& valores) {
    auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
    // EXPECT is used because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
    auto& contrato = cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato);
    EXPECT_TRUE(contrato.nClientDataSet().Locate("SEQUENCIA", TnValores{TnValor(1)}));
    auto& dm = contrato.CriarDetalhe("TnRuvDMProcTrabMudCateg");
    dm.nClientDataSet().Append();
    for (const auto& [campo, valor] : valores) dm.nClientDataSet().FieldByName(campo).DefinirValor(valor);
    const std::string erro = Erro(dm, [&] { dm.Gravar(); });
    // Drops the refused row, so that no pending insert is left behind.
    if (!erro.empty()) dm.Cancelar();
    return erro;
  }
};

TnValor Int(int n) { return TnValor(static_cast<std::int16_t>(n)); }
TnValor Dt(const char* texto) { return TnValor(fw::teste::Data(texto)); }
// An error tied to a field reads "FIELD: message"; the missing announcement has no such prefix.
std::string NoCampo(const char* campo, const char* mensagem) { return std::string(campo) + ": " + mensagem; }

// The checks in their order: the announcement, the category's nature
// (before the contract comparisons), the contract's nature, the date and
// the contract's category.
TEST_P(RuvDMProcTrabMudCategTeste, ChecagensDaMudanca) {
  const std::map<std::string, TnValor> valida = {{"CODCATEG", Int(103)}, {"NATATIVIDADE", Int(2)},
                                                 {"DTMUDCATEGATIV", Dt("01/03/2024")}};
  // Copies the valid row and replaces just the given fields, so each case differs from a good row
  // in what it tests.
  const auto com = [&](std::map<std::string, TnValor> mais) {
    std::map<std::string, TnValor> v = valida;
    for (auto& [k, x] : mais) v[k] = x;
    return v;
  };
  // Even a valid row is refused while both indicators of the contract are unset.
  EXPECT_EQ(Gravar(valida), kMsgMudancaNaoAnunciada);
  ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDCATEG = '1'");
  struct Caso {
    const char* descricao;
    std::map<std::string, TnValor> valores;
    std::string esperado;
  };
  // The dates 31/01/2024 and 01/02/2024 stand on both sides of the admission day. The 102 case
  // uses nature 1, which is also the contract's, and so proves that the category's nature is
  // checked first.
  const std::vector<Caso> casos = {
      {"104 rural", com({{"CODCATEG", Int(104)}, {"NATATIVIDADE", Int(2)}}),
       NoCampo("NATATIVIDADE", kMsgNaturezaInvalida)},
      {"102 urbano", com({{"CODCATEG", Int(102)}, {"NATATIVIDADE", Int(1)}}),
       NoCampo("NATATIVIDADE", kMsgNaturezaInvalida)},
      {"104 urbano, natureza do contrato", com({{"CODCATEG", Int(104)}, {"NATATIVIDADE", Int(1)}}),
       NoCampo("NATATIVIDADE", kMsgNaturezaIgualContrato)},
      {"antes da admissão", com({{"DTMUDCATEGATIV", Dt("31/01/2024")}}),
       NoCampo("DTMUDCATEGATIV", kMsgDataMudancaComDesligamento)},
      {"categoria do contrato", com({{"CODCATEG", Int(101)}}), NoCampo("CODCATEG", kMsgCategoriaIgualContrato)},
      {"no dia da admissão", com({{"DTMUDCATEGATIV", Dt("01/02/2024")}}), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    EXPECT_EQ(Gravar(c.valores), c.esperado);
  }
  // One row with sequence 1 shows that the refused saves stored nothing.
  EXPECT_EQ(Linhas("SELECT SEQMUDCATEG, CODCATEG, ORIGEMDADO FROM PROCTRABMUDCATEG"), "1,103,2;");
}

// The termination bounds the date only for a contract with its admission
// event; a contract without dates accepts any date up to the termination.
TEST_P(RuvDMProcTrabMudCategTeste, DataPeloIndicativoDoContrato) {
  // INDNATATIV alone also announces the change. The date saved below is one day after this
  // termination.
  ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDNATATIV = '1', DTDESLIG = '2024-06-30'");
  const std::map<std::string, TnValor> depois = {
      {"CODCATEG", TnValor(std::int16_t{103})}, {"NATATIVIDADE", TnValor(std::int16_t{2})},
      {"DTMUDCATEGATIV", TnValor(fw::teste::Data("01/07/2024"))}};
  EXPECT_EQ(Gravar(depois), NoCampo("DTMUDCATEGATIV", kMsgDataMudancaComDesligamento));
  ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDCONTR = '0'");
  EXPECT_EQ(Gravar(depois), "");
  // With DTADM cleared the admission falls back to the change date, so even 01/01/2000 is not too
  // early.
  ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDCONTR = '1', DTADM = NULL");
  std::map<std::string, TnValor> antes = depois;
  antes["DTMUDCATEGATIV"] = TnValor(fw::teste::Data("01/01/2000"));
  EXPECT_EQ(Gravar(antes), "");
}

// TEST_P bodies run only once their suite is instantiated, which happens here.
TAVIREL_NOS_DOIS_MOTORES(RuvDMProcTrabMudCategTeste);

}  // namespace
}  // namespace nRuvDMProcTrabMudCateg_U_test
}  // namespace corvane
