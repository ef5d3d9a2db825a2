/*
 * Exercises the complementary-examination module end to end: each test opens the screen, saves or
 * deletes through the framework's record operations, then compares the error text and the stored
 * rows. The fixture seeds two diagnostic procedures whose validity ends around the examination's
 * date before it selects the demo company. Steps within a test share one dataset and database, so
 * their order matters: later expectations count on which earlier inserts were refused and which
 * were stored.
 */
#include "nRuvDMFuncExameMedComplem_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncExameMedComplem_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// The complementary examinations of Ana's periodic certificate of
// 10/03/2025 (row 1 its clinical evaluation, procedure 295); procedure 700
// is seeded valid from 01/01/2020 to 09/03/2025, 701 to 10/03/2025.
class RuvDMFuncExameMedComplemTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this test the
    // seeding would still run.
    if (IsSkipped()) return;
    for (auto [codigo, fim] : {std::pair{700, "09/03/2025"}, std::pair{701, "10/03/2025"}})
      Semear("PROCEDIMENTOSDIAGNOSTICOS", {{"CODIGOPROCEDIMENTOSDIAG", TnValor(codigo)},
                                           {"DESCRICAOPROCEDIMENTOSDIAG", TnValor("Procedimento")},
                                           {"DATAINICIAL", TnValor(Data("01/01/2020"))},
                                           {"DATAFINAL", TnValor(Data(fim))}});
    SelecionarDemo();
  }
  TnRuvDMFuncExameMedComplem& Tela() { return Abrir<TnRuvDMFuncExameMedComplem>(kClasseFuncExameMedComplem); }
  // Returns the error text, or "" when the row was saved. SEQEXAME is left out on purpose, so the
  // module has to number the row itself.
  std::string Incluir(TnRuvDMFuncExameMedComplem& dm, const char* realizado, const char* procedimento) {
    return Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"},
                           {"CODIGOFUNCCONTR", "1"},
                           {"CODIGOEXAMEMED", "2"},
                           {"DATAEXAME", "10/03/2025"},
                           {"DATAREALIZACAOEXAME", realizado},
                           {"CODIGOPROCEDIMENTOSDIAG", procedimento}});
    });
  }
};

// The procedure's date against the certificate's, its validity, one a day;
// every new row numbered after the last.
TEST_P(RuvDMFuncExameMedComplemTeste, DataValidadeRepeticaoENumeracao) {
  auto& dm = Tela();
  EXPECT_EQ(Incluir(dm, "11/03/2025", "281"), kMsgDataComplementarPosteriorASO);
  EXPECT_EQ(Incluir(dm, "10/03/2025", "281"), "");
  EXPECT_EQ(Incluir(dm, "10/03/2025", "281"), kMsgChaveComplementarRepetida);
  // Validity is measured on the examination's date, not on the day the procedure was performed:
  // 700 was still valid on 09/03/2025, yet it is refused because the examination is of 10/03/2025.
  // 701 passes below because its last day is that date, which still counts.
  EXPECT_EQ(Incluir(dm, "09/03/2025", "700"),
            "CODIGOPROCEDIMENTOSDIAG: Atenção!!!\nCódigo do procedimento Diagnóstico (700), fora do prazo de "
            "validade!\nVigência 01/01/2020 a 09/03/2025\nUtilize uma Código do procedimento Diagnóstico com prazo "
            "de validade vigente!");
  EXPECT_EQ(Incluir(dm, "09/03/2025", "701"), "");
  // Two rows were accepted among five attempts, and they carry 2 and 3: a refused insert uses up
  // no sequence.
  EXPECT_EQ(Linhas("SELECT SEQEXAME, CODIGOPROCEDIMENTOSDIAG, ORDEXAME, ORIGEMDADO FROM FUNCEXAMEMEDCOMPLEM WHERE "
                   "CODIGOFUNCCONTR = 1 ORDER BY SEQEXAME"),
            "1,295,,2;2,281,1,2;3,701,,2;");
  const auto ultima = nlohmann::json::parse(
      TnRuvDMFuncExameMedComplem::PegarUltimaSequenciaExame(1, 1, 2, Data("10/03/2025")));
  EXPECT_EQ(ultima["SEQEXAME"], 3);
  auto metodo = MetodoCloud(kClasseFuncExameMedComplem, "PegarUltimaSequenciaExame");
  ASSERT_TRUE(metodo.has_value());
  // Contract 3 has no such examination, so the highest sequence comes back as 0 rather than an
  // error, with the requested key echoed.
  const auto nenhuma = nlohmann::json::parse((*metodo)(
      dm, R"({"CODIGOEMPRESA": 1, "CODIGOFUNCCONTR": 3, "CODIGOEXAMEMED": 2, "DATAEXAME": "10/03/2025"})"));
  EXPECT_EQ(nenhuma["SEQEXAME"], 0);
  EXPECT_EQ(nenhuma["CODIGOFUNCCONTR"], 3);
}

// The default row stays from the grid; a delete by code with the controls
// disabled passes.
TEST_P(RuvDMFuncExameMedComplemTeste, RegistroPadraoNaoSaiPelaGrade) {
  auto& dm = Tela();
  const TnParesCampo chave{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"CODIGOEXAMEMED", "2"},
                           {"DATAEXAME", "10/03/2025"}, {"SEQEXAME", "1"}};
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, chave); }), kMsgRegistroPadraoNaoExclui);
  // The refused delete above must have left row 1 in place, or this one would have nothing to
  // remove.
  dm.nClientDataSet().DisableControls();
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, chave); }), "");
  dm.nClientDataSet().EnableControls();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCEXAMEMEDCOMPLEM WHERE CODIGOFUNCCONTR = 1"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncExameMedComplemTeste);

}  // namespace
}  // namespace nRuvDMFuncExameMedComplem_U_test
}  // namespace corvane
