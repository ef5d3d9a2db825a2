/*
 * These tests turn the demo contract into an intermittent one and save, change and delete its
 * worked days through the real chain of header, contract and days. They check which days and
 * competences are accepted, when hours are kept or emptied, and when the last row of a month
 * brings a message. Rows build up within a test, so its steps depend on those before them.
 */
#include "nRuvDMProcTrabIntermitente_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvDMProcTrabInfoContrato_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProcTrabIntermitente_U_test {

using namespace fw;
namespace {

constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMProcTrabIntermitenteTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // Only the start of the period is moved; the end stays as the demo has it, and the cases below
    // rely on it being 02/2025.
    SelecionarDemo();
    // The demo contract as an intermittent one from 01/2023.
    ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET CODCATEG = 111, COMPINI = '2023-01-01'");
  }
  // Each level shows the rows of its parent's current record, so both the lawsuit and the contract
  // are located before the next detail is created.
  TnDMClientDataSet& Dias() {
    auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
    auto& contrato = cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato);
    EXPECT_TRUE(contrato.nClientDataSet().Locate("SEQUENCIA", TnValores{TnValor(1)}));
    return contrato.CriarDetalhe(kClasseProcTrabIntermitente);
  }
  // A new day row saved: "" or the error.
  std::string Inserir(TnDMClientDataSet& dm, const char* competencia, int dia, std::optional<int> minutos = {}) {
    // The competence is typed as month and year through the field, while day and hours are set
    // directly as values.
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "COMPET", fw::teste::Data(competencia).ParaTextoMesAno());
    dm.nClientDataSet().FieldByName("DIATRABALHADO").DefinirValor(dia);
    if (minutos) dm.nClientDataSet().FieldByName("HORASTRABALHADAS").DefinirValor(std::int64_t{*minutos});
    const std::string erro = Erro(dm, [&] { dm.Gravar(); });
    // A refused row would stay pending in the dataset; cancelling it lets the next call append
    // afresh.
    if (!erro.empty()) dm.Cancelar();
    return erro;
  }
  // May be called with the module already open: the classification is looked up at each check, so
  // after Recarregar the next save follows the new value.
  void Classificacao(int classificacao) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = :C WHERE CODIGOEMPRESA = 1",
                      {{"C", TnValor(classificacao)}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  // Null hours print as nothing, so a row without them ends in ",;".
  std::string Linhas2() {
    return Linhas("SELECT COMPET, SEQINTERMITENTE, DIATRABALHADO, HORASTRABALHADAS FROM PROCTRABINTERMITENTE "
                  "ORDER BY COMPET, SEQINTERMITENTE");
  }
};

// The period, the day of the month and one row per day.
TEST_P(RuvDMProcTrabIntermitenteTeste, DiasDaCompetencia) {
  auto& dm = Dias();
  Classificacao(22);
  struct Caso {
    const char* descricao;
    const char* competencia;
    int dia;
    std::string esperado;
  };
  // The cases share one dataset and run in this order: the repeated day is refused only because
  // 29/02/2024 was saved two cases before the failures that precede it.
  const std::vector<Caso> casos = {
      {"dia 0", "01/04/2024", 0, ""},
      {"29/02 de 2024", "01/02/2024", 29, ""},
      {"29/02 de 2023", "01/02/2023", 29, std::string("DIATRABALHADO: ") + kMsgDiaInvalido},
      {"31/04", "01/04/2024", 31, std::string("DIATRABALHADO: ") + kMsgDiaInvalido},
      {"o mesmo dia outra vez", "01/02/2024", 29, kMsgDiaJaCadastrado},
      {"competência inicial", "01/01/2023", 3, ""},
      {"competência final", "01/02/2025", 3, ""},
      {"antes do período", "01/12/2022", 3, std::string("COMPET: ") + kMsgCompetenciaForaProcesso},
      {"depois do período", "01/03/2025", 3, std::string("COMPET: ") + kMsgCompetenciaForaProcesso},
  };
  for (const Caso& c : casos) {
    // Names the case in a failure message, since all of them fail on the same line.
    SCOPED_TRACE(c.descricao);
    EXPECT_EQ(Inserir(dm, c.competencia, c.dia), c.esperado);
  }
  // Four of the eight cases leave a row; the refused ones leave nothing behind. Day 0 is stored as
  // typed.
  EXPECT_EQ(Linhas("SELECT COMPET, DIATRABALHADO, ORIGEMDADO FROM PROCTRABINTERMITENTE ORDER BY COMPET"),
            "01/01/2023,3,2;01/02/2024,29,2;01/04/2024,0,2;01/02/2025,3,2;");
}

// Hours only for a company of classification 22: typed hours are told and
// emptied for any other, and a change of any row empties them all.
TEST_P(RuvDMProcTrabIntermitenteTeste, HorasPelaClassificacao) {
  auto& dm = Dias();
  Classificacao(22);
  EXPECT_EQ(Inserir(dm, "01/03/2024", 4, 450), "");
  EXPECT_EQ(Linhas2(), "01/03/2024,1,4,450;");
  // Changing the classification touches no row by itself: the 450 saved under 22 is still there
  // after the next insert.
  Classificacao(99);
  auto& roteiro = Responder({"Ok"});
  // The 480 is emptied before the save, so the row goes in without hours and no error comes back.
  EXPECT_EQ(Inserir(dm, "01/03/2024", 5, 480), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgHoraSoClassificacao22);
  EXPECT_EQ(Linhas2(), "01/03/2024,1,4,450;01/03/2024,2,5,;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("DIATRABALHADO", TnValores{TnValor(5)}));
  dm.nClientDataSet().Edit();
  // Day 5 becomes 6 in a row that has no hours; this change is what clears the 450 of the other
  // row.
  dm.nClientDataSet().FieldByName("DIATRABALHADO").DefinirValor(6);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas2(), "01/03/2024,1,4,;01/03/2024,2,6,;");
  // On the web executable a 0 is emptied without a word.
  ModosHost(Contexto()).httpExe = true;
  EXPECT_EQ(Inserir(dm, "01/03/2024", 7, 0), "");
  // Still the one message from the 480, so the 0 was emptied without asking.
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(Linhas("SELECT HORASTRABALHADAS FROM PROCTRABINTERMITENTE WHERE DIATRABALHADO = 7"), ";");
}

// Deleting the last row of a competence tells that fewer months remain.
TEST_P(RuvDMProcTrabIntermitenteTeste, ExclusaoDaUltimaLinha) {
  auto& dm = Dias();
  ASSERT_EQ(Inserir(dm, "01/03/2024", 4), "");
  ASSERT_EQ(Inserir(dm, "01/03/2024", 5), "");
  auto& roteiro = Responder({"Ok"});
  // Runs Delete and Gravar together, so the row has left the table before the next call counts
  // what remains.
  const auto excluir = [&](int dia) {
    EXPECT_TRUE(dm.nClientDataSet().Locate("DIATRABALHADO", TnValores{TnValor(dia)}));
    EXPECT_EQ(Erro(dm, [&] {
                dm.nClientDataSet().Delete();
                dm.Gravar();
              }),
              "");
  };
  // Two rows are counted here, so nothing is said; at the second call only one is left and the
  // message comes.
  excluir(4);
  EXPECT_TRUE(roteiro.Perguntas().empty());
  excluir(5);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgQuantidadeMesesMenor);
  EXPECT_EQ(Linhas2(), "");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMProcTrabIntermitenteTeste);

}  // namespace
}  // namespace nRuvDMProcTrabIntermitente_U_test
}  // namespace corvane
