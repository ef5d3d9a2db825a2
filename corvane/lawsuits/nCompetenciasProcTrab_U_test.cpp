/*
 * Calls the contract module's competence and salary methods, directly, through a save and by their
 * cloud names, then reads the tables back as text. Most calls return false whether or not they
 * wrote anything, so the proof lies in the rows and not in the result. Contract 2 is seeded
 * without details to receive new rows, while contract 1 shows that its neighbour's rows are left
 * alone.
 */
#include "nCompetenciasProcTrab_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMProcTrabInfoContrato_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nCompetenciasProcTrab_U_test {

using namespace fw;
namespace {

constexpr const char* kProcessoDemo = "00012349520245020001";
constexpr const char* kCPFAna = "123.456.789-09";

class CompetenciasProcTrabTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // Leaves the cursor on contract 1. The methods under test take the contract's key as arguments,
  // so they can work on contract 2 from here.
  TnRuvDMProcTrabInfoContrato& Contratos() {
    auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
    auto& dm = dynamic_cast<TnRuvDMProcTrabInfoContrato&>(cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato));
    EXPECT_TRUE(dm.nClientDataSet().Locate("SEQUENCIA", TnValores{TnValor(1)}));
    return dm;
  }
  // Contract 2 of Ana's in the demo lawsuit, of category 111.
  void SemearSegundoContrato() {
    // Seeded straight into the table, not saved through the module, so no competence or salary
    // rows are made for it beforehand.
    Semear("PROCTRABINFOCONTRATO",
           {{"CODIGOEMPRESA", TnValor(1)}, {"NRPROCTRAB", TnValor(kProcessoDemo)}, {"CPFTRAB", TnValor(kCPFAna)},
            {"IDESEQTRAB", TnValor(1)}, {"SEQUENCIA", TnValor(2)}, {"ESTAB", TnValor(1)}, {"TPCONTR", TnValor(1)},
            {"INDCONTR", TnValor("1")}, {"CODCATEG", TnValor(111)}, {"INDREPERC", TnValor(1)},
            {"COMPINI", TnValor(fw::teste::Data("01/11/2023"))}, {"COMPFIM", TnValor(fw::teste::Data("01/02/2024"))},
            {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)},
            {"DATAHORALCTO", TnValor(TnDataHora(fw::teste::Data("11/03/2025")))}});
  }
  // Each row comes back as its columns joined by commas and closed by a semicolon; the ORDER BY
  // makes the text comparable. The filter is on SEQUENCIA alone.
  std::string Bases(int sequencia) {
    return Linhas("SELECT COMPET, AGENTENOCIVO, ORIGEMDADO FROM PROCTRABBASESCALCULO WHERE SEQUENCIA = " +
                  std::to_string(sequencia) + " ORDER BY COMPET");
  }
  // DIATRABALHADO is read to show that the insert leaves it empty.
  std::string Intermitentes(int sequencia) {
    return Linhas("SELECT COMPET, SEQINTERMITENTE, DIATRABALHADO FROM PROCTRABINTERMITENTE WHERE SEQUENCIA = " +
                  std::to_string(sequencia) + " ORDER BY COMPET");
  }
};

// One row per month across the turn of the year, each with the fixed AGENTENOCIVO 00 and
// ORIGEMDADO 2.
constexpr const char* kQuatroBases =
    "01/11/2023,00,2;01/12/2023,00,2;01/01/2024,00,2;01/02/2024,00,2;";
// The nothing between the last comma and the semicolon is the empty DIATRABALHADO.
constexpr const char* kQuatroIntermitentes =
    "01/11/2023,1,;01/12/2023,1,;01/01/2024,1,;01/02/2024,1,;";

// 11/2023 to 02/2024 with repercussion 1 makes four rows of each kind for
// category 111; a narrower period later leaves them; repercussion 2 removes
// both kinds of that contract only.
TEST_P(CompetenciasProcTrabTeste, LinhasPorCompetencia) {
  SemearSegundoContrato();
  auto& dm = Contratos();
  // Taken before any change, to be compared once contract 2's rows have been removed.
  const std::string demo = Bases(1);
  // Passes the CPF without its mask, so the rows are found again by the later calls only if the
  // mask is applied on each of them.
  const auto validar = [&](const char* de, const char* ate, int repercussao) {
    return dm.ValidaCompetencias(1, kProcessoDemo, "12345678909", 1, 2, fw::teste::Data(de), fw::teste::Data(ate),
                                 repercussao, 111);
  };
  EXPECT_FALSE(validar("01/11/2023", "01/02/2024", 1));
  EXPECT_EQ(Bases(2), kQuatroBases);
  EXPECT_EQ(Intermitentes(2), kQuatroIntermitentes);
  // This period alone would make two rows, 12/2023 and 01/2024; the four from the first call stay
  // because the count is already above zero.
  EXPECT_FALSE(validar("01/12/2023", "01/01/2024", 1));
  EXPECT_EQ(Bases(2), kQuatroBases);
  EXPECT_EQ(Intermitentes(2), kQuatroIntermitentes);
  EXPECT_FALSE(validar("01/11/2023", "01/02/2024", 2));
  EXPECT_EQ(Bases(2), "");
  EXPECT_EQ(Intermitentes(2), "");
  EXPECT_EQ(Bases(1), demo);
  // A final month before the initial one makes no row.
  EXPECT_FALSE(dm.InserirCompetencias(TTipoCompet::tcBaseCalculo, 1, kProcessoDemo, kCPFAna, 1, 2,
                                      fw::teste::Data("01/03/2024"), fw::teste::Data("01/02/2024")));
  // The rows were removed above, so it is not the check for existing rows that keeps this empty: 2
  // - 3 + 1 gives 0 months.
  EXPECT_EQ(Bases(2), "");
}

// The salary history is copied once, from the payroll contract's history.
TEST_P(CompetenciasProcTrabTeste, HistoricoSalarialCopiadoUmaVez) {
  SemearSegundoContrato();
  auto& dm = Contratos();
  // Selects the date and the value in the same order as the queries on the copy, so the two texts
  // can be compared directly.
  const std::string folha = Linhas(
      "SELECT DATAINICIAL, VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "
      "ORDER BY DATAINICIAL");
  // Without a payroll history the copy would return false and the comparison below would prove
  // nothing, so the test stops here.
  ASSERT_NE(folha, "");
  const std::string demo =
      Linhas("SELECT DTREMUN, VRSALFIX FROM PROCTRABFUNCSALARIO WHERE SEQUENCIA = 1 ORDER BY DTREMUN");
  // Contract 2 has no salary rows yet, so this false comes from payroll contract 0 having no
  // history.
  EXPECT_FALSE(dm.CarregarFuncSalario(1, 0, kProcessoDemo, kCPFAna, 1, 2));
  EXPECT_EQ(Linhas("SELECT DTREMUN FROM PROCTRABFUNCSALARIO WHERE SEQUENCIA = 2"), "");
  // Payroll contract 1 does have a history, so here false can only mean that lawsuit contract 1
  // already has salary rows, which must stay as they were.
  EXPECT_FALSE(dm.CarregarFuncSalario(1, 1, kProcessoDemo, kCPFAna, 1, 1));
  EXPECT_EQ(Linhas("SELECT DTREMUN, VRSALFIX FROM PROCTRABFUNCSALARIO WHERE SEQUENCIA = 1 ORDER BY DTREMUN"), demo);
  // Given without the mask and searched with it: the copy must store the masked CPF.
  EXPECT_TRUE(dm.CarregarFuncSalario(1, 1, kProcessoDemo, "12345678909", 1, 2));
  EXPECT_EQ(Linhas("SELECT DTREMUN, VRSALFIX FROM PROCTRABFUNCSALARIO WHERE SEQUENCIA = 2 AND CPFTRAB = "
                   "'123.456.789-09' ORDER BY DTREMUN"),
            folha);
  // The same contract with the CPF already masked: both forms lead to one key, so the rows just
  // copied are found.
  EXPECT_FALSE(dm.CarregarFuncSalario(1, 1, kProcessoDemo, kCPFAna, 1, 2));
}

// Saving the contract runs them; the web client calls them by name.
TEST_P(CompetenciasProcTrabTeste, AoGravarENaNuvem) {
  auto& dm = Contratos();
  Responder(std::vector<std::string>(4, "Ok"));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              // With repercussion 2 the save takes the removal path, which leaves contract 1
              // without bases and clears the way for the insert below.
              dm.nClientDataSet().FieldByName("INDREPERC").DefinirValor(std::int16_t{2});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Bases(1), "");
  const auto inserir = MetodoCloud(kClasseProcTrabInfoContrato, "InserirCompetencias");
  // Stops the test here, since calling through an empty optional is undefined.
  ASSERT_TRUE(inserir.has_value());
  // Type 0 is tcBaseCalculo, and the dates travel in year-month-day form. The text "false" is the
  // method's normal result, not a failure.
  EXPECT_EQ((*inserir)(dm, R"({"ATipoCompet": 0, "ACodEmpresa": 1, "ANrProcTrab": "00012349520245020001",
                              "ACPFTrab": "123.456.789-09", "AIdeSeqTrab": 1, "ASequencia": 1,
                              "ADataInicial": "2024-02-01", "ADataFinal": "2024-03-01"})"),
            "false");
  // February to March 2024 gives 3 - 2 + 1 = 2 rows.
  EXPECT_EQ(Bases(1), "01/02/2024,00,2;01/03/2024,00,2;");
  const auto excluir = MetodoCloud(kClasseProcTrabInfoContrato, "ExcluirCompetencias");
  ASSERT_TRUE(excluir.has_value());
  (*excluir)(dm, R"({"ATipoCompet": 0, "ACodEmpresa": 1, "ANrProcTrab": "00012349520245020001",
                     "ACPFTrab": "123.456.789-09", "AIdeSeqTrab": 1, "ASequencia": 1})");
  EXPECT_EQ(Bases(1), "");
  // These two are only looked up by name, not called.
  for (const char* nome : {"CarregarFuncSalario", "ValidaCompetencias"})
    EXPECT_TRUE(MetodoCloud(kClasseProcTrabInfoContrato, nome).has_value()) << nome;
}

TAVIREL_NOS_DOIS_MOTORES(CompetenciasProcTrabTeste);

}  // namespace
}  // namespace nCompetenciasProcTrab_U_test
}  // namespace corvane
