/*
 * Exercises the time-clock periods through their module and the two PONTORELAC modules beside
 * them, then reads the tables back with SQL. Rows that only serve as rivals are written straight
 * to the table by Periodo, while the rows under test go through typing and Gravar, so the module's
 * checks meet them. Outcomes are compared as text: the refusal caught by Erro, empty when there is
 * none, and the rows from Linhas with commas between columns and a semicolon after each row.
 */
#include "nRuvDMPontoHora_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "nRuvDMPontoRelac_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMPontoHora_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RuvDMPontoHoraTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function, so without this return the lines
    // below would still run.
    if (IsSkipped()) return;
    // The daily marks are named ahead of the periods that are their master, so emptying in list
    // order leaves no mark without its period.
    Esvaziar({"CONTROLEPONTODET", "PONTOHORA"});
    SelecionarDemo();
  }
  TnRuvDMPontoHora& Periodos() { return Abrir<TnRuvDMPontoHora>("TnRuvDMPontoHora"); }
  // Seeds company 1 with the values a typed period ends up with, two pairs and ORIGEMDADO 2, but
  // past the module's checks.
  void Periodo(int contrato, const char* de, const char* ate) {
    Semear("PONTOHORA", {{"CODIGOEMPRESA", 1},
                         {"CODIGOFUNCCONTR", contrato},
                         {"DATAINICIAL", Data(de)},
                         {"DATAFINAL", Data(ate)},
                         {"QUANTIDADEHORARIO", 2},
                         {"ORIGEMDADO", 2}});
  }
  // "" when saved, else the refusal.
  std::string NovoPeriodo(int contrato, const char* de, const char* ate, const char* pares = nullptr) {
    TnRuvDMPontoHora& dm = Periodos();
    TnParesCampo campos{{"CODIGOFUNCCONTR", std::to_string(contrato)}, {"DATAINICIAL", de}, {"DATAFINAL", ate}};
    // The field is left out, not typed empty, so the default number of pairs is what gets saved.
    if (pares) campos.push_back({"QUANTIDADEHORARIO", pares});
    // Typing and saving share one lambda because a refusal may come at either step, and both count
    // as the answer.
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

// The checks run in order: the dates' order, the overlap with another period
// of the contract (any shared day, the row being edited aside), the dismissal.
TEST_P(RuvDMPontoHoraTeste, PeriodoConfereDatasSobreposicaoEDemissao) {
  // January and February touch without sharing a day, and nothing is seeded between 28/02 and
  // 10/12, which leaves March free for the case that must be saved.
  Periodo(1, "01/01/2025", "31/01/2025");
  Periodo(1, "01/02/2025", "28/02/2025");
  Periodo(1, "10/12/2025", "20/12/2025");
  // The dismissal goes on contract 2, which has no seeded period, so a refusal there cannot come
  // from an overlap.
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                     {{"D", Data("20/01/2025")}});
  struct Caso {
    int contrato;
    const char* de;
    const char* ate;
    std::string erro;
  };
  // The cases share one database, so their order counts: a saved period is a rival for later ones
  // of its contract. Contract 2 is first refused for ending on 31/01, after the dismissal of
  // 20/01, and then saved with the same start and an end on 20/01, as the dismissal day itself is
  // allowed. The first case, 10/03 to 01/03, meets no seeded period, so only the order of its
  // dates can refuse it.
  const Caso casos[] = {
      {1, "10/03/2025", "01/03/2025", std::string("DATAINICIAL: ") + kMsgPontoDataFinalMenor},
      {1, "15/01/2025", "14/02/2025", std::string("DATAINICIAL: ") + kMsgPontoPeriodoExistente},
      {1, "31/01/2025", "05/02/2025", std::string("DATAINICIAL: ") + kMsgPontoPeriodoExistente},
      {1, "01/12/2025", "31/12/2025", std::string("DATAINICIAL: ") + kMsgPontoPeriodoExistente},  // wholly around one
      {1, "12/12/2025", "15/12/2025", std::string("DATAINICIAL: ") + kMsgPontoPeriodoExistente},  // wholly inside one
      {2, "01/01/2025", "31/01/2025", std::string("DATAFINAL: ") + kMsgPontoDemissaoAnterior},
      {2, "01/01/2025", "20/01/2025", ""},
      {1, "01/03/2025", "31/03/2025", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.de) + "-" + c.ate);
    EXPECT_EQ(NovoPeriodo(c.contrato, c.de, c.ate), c.erro);
  }
  // The filter drops the three seeded periods of contract 1, which start in January, February and
  // December, and keeps the two that were saved.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL FROM PONTOHORA "
                   "WHERE DATAINICIAL >= '2025-01-01' AND (CODIGOFUNCCONTR = 2 OR DATAINICIAL = '2025-03-01') "
                   "ORDER BY CODIGOFUNCCONTR"),
            "1,01/03/2025,31/03/2025;2,01/01/2025,20/01/2025;");
}

// A period left without a number of pairs has two; it is typed data.
TEST_P(RuvDMPontoHoraTeste, SemQuantidadeDeParesGravaDois) {
  EXPECT_EQ(NovoPeriodo(1, "01/03/2025", "31/03/2025"), "");
  // The same dates on another contract are no overlap, and the typed 3 shows that the default does
  // not replace a given number.
  EXPECT_EQ(NovoPeriodo(2, "01/03/2025", "31/03/2025", "3"), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, QUANTIDADEHORARIO, ORIGEMDADO FROM PONTOHORA ORDER BY CODIGOFUNCCONTR"),
            "1,2,2;2,3,2;");
}

// Editing a saved period meets no rival in its own stored row.
TEST_P(RuvDMPontoHoraTeste, EditarPeriodoNaoColideConsigoMesmo) {
  Periodo(1, "01/01/2025", "31/01/2025");
  TnRuvDMPontoHora& dm = Periodos();
  auto& ds = dm.nClientDataSet();
  ASSERT_FALSE(ds.IsEmpty());
  // Only the number of pairs changes, so the dates checked are exactly the stored ones: 01/01 to
  // 31/01 would clash with itself if the check counted the edited row.
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "QUANTIDADEHORARIO", "1");
              ds.Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT QUANTIDADEHORARIO FROM PONTOHORA"), "1;");
}

TEST_P(RuvDMPontoHoraTeste, ClassesDoPontoNoMenuEDetalhes) {
  ConferirFatos({"TnRuvDMPontoHora", "04 Cálculo\\120 Digitação de Ponto", "Horários do Ponto", 20,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAFINAL"});
  // The expected caption is the one from the class facts; GerarPrincAction replaces it only when
  // the host is the cloud.
  ConferirFatos({"TnRuvDMPontoRelac", "04 Cálculo\\120 Digitação de Ponto", kCaptionPontoRelac, 10,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;TIPOHORARIO"});
  ConferirFatos({"TnRuvDMPontoRelacFalta", "04 Cálculo\\120 Digitação de Ponto", "Configuração dos Eventos de Faltas",
                 10, TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;TIPOHORARIO"});
  // These lookups agree in category, order and right, so only name and caption vary here, and no
  // key is given to compare.
  const std::pair<const char*, const char*> twins[] = {
      {"TnRuvDCPontoHora", "Horários do Ponto"},
      {"TnRuvDCPontoRelac", "Configuração de Horários"},
      {"TnRuvDCPontoRelacFalta", "Configuração dos Eventos de Faltas"},
      {"TnRuvDCControlePontoDet", "Horários do Ponto - Detalhe"}};
  for (const auto& [twin, caption] : twins)
    ConferirFatos({twin, "01 Cadastros\\00 Consultas\\050 Horários", caption, 10, TnDireitoClasse::NaoControlado,
                   kTipoClasseConsulta});
}

// The kinds of day leave the absence row to the detail, which keeps it at 99.
TEST_P(RuvDMPontoHoraTeste, RelacaoSeparaTiposDeDiaDaLinhaDeFaltas) {
  // With only kind 1 seeded, the counts of 1 and 0 below show that neither module lists the
  // other's rows.
  Esvaziar({"PONTORELAC"});
  Semear("PONTORELAC", {{"CODIGOEMPRESA", 1}, {"TIPOHORARIO", 1}, {"EVENTODIURNO1", 100}, {"EVENTONOTURNO1", 100}});
  TnDMClientDataSet& relac = Abrir("TnRuvDMPontoRelac");
  EXPECT_EQ(relac.nClientDataSet().RecordCount(), 1);
  TnDMClientDataSet& faltas = Abrir("TnRuvDMPontoRelacFalta");
  EXPECT_EQ(faltas.nClientDataSet().RecordCount(), 0);
  EXPECT_FALSE(faltas.GetDefinicao("TIPOHORARIO").Visible());
  // The day item alone is refused while still typing, before any Gravar. Searching at position 0
  // only tests the start of the message, so the wording after the field name is left open.
  EXPECT_EQ(Erro(faltas, [&] { Digitar(faltas, {{"EVENTODIURNO1", "100"}}); }).rfind("EVENTONOTURNO1: ", 0), 0u);
  EXPECT_EQ(Erro(faltas, [&] {
              Digitar(faltas, {{"EVENTODIURNO1", "100"}, {"EVENTONOTURNO1", "100"}});
              faltas.Gravar();
            }),
            "");
  // The 99 was not typed anywhere in this test: the module supplied it.
  EXPECT_EQ(Linhas("SELECT TIPOHORARIO, EVENTODIURNO1, EVENTONOTURNO1 FROM PONTORELAC ORDER BY TIPOHORARIO"),
            "1,100,100;99,100,100;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMPontoHoraTeste);

}  // namespace
}  // namespace nRuvDMPontoHora_U_test
}  // namespace corvane
