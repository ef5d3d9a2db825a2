/*
 * Runs the module that keeps FUNCPERCALCULO, the record of one contract in one payroll period,
 * together with its cloud variant, its consultation twin and the tax recalculation process,
 * against a demo database. A typical test selects a period, prepares rows by direct SQL, opens a
 * module through Ficha, types fields or deletes inside Erro, and then compares the stored rows as
 * text. Selection, database and context variables are shared state, so what a module should see
 * has to be set before it is opened. Table-driven tests destroy the module at the end of each case
 * so that the next one opens on the changed data. A second fixture adds debts, contributions,
 * instalments and links to check what a deletion clears.
 */
#include "nRuvDMFuncPerCalculo_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFuncPerCalculoCloud_U.h"
#include "nRuvDPRecalculoImp_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncPerCalculo_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;
namespace {

// The demo company: period 1 (03/2025, paid 04/04/2025) and period 2
// (04/2025, paid 07/05/2025), contracts 1 to 3 calculated in period 1,
// contract 50 a director (contract type kind "04") admitted on 01/04/2025.
class FuncPerCalculoTeste : public fw::teste::TnTesteModulo {
 protected:
  // User 7 is part of the expected results: it comes back in CODIGOUSUARIO both in the saved row
  // and in the AtualizarDatas answer, so changing it here breaks those checks.
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this check the
    // selection would still run on a fixture that was not prepared.
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().DefinirUsuario(7, "bia");
  }
  // Call it before Ficha: a module opened normally lists the rows of the selected period, here
  // period 2 of company 1.
  void SelecionarAbril() { Selecionar(1, 2, "01/04/2025", "30/04/2025"); }
  // The name picks the class while the reference keeps the desktop type, so one test body can
  // drive both the desktop and the cloud module.
  TnRuvDMFuncPerCalculo& Ficha(const char* classe = "TnRuvDMFuncPerCalculo") {
    return Abrir<TnRuvDMFuncPerCalculo>(classe);
  }
  // The assertion ends only this helper when the contract is not listed; the test is marked as
  // failed but its next lines still run, on whatever row is current.
  void IrPara(TnDMClientDataSet& dm, int contrato) {
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(contrato)}));
  }
  // "cargo escala local salario pagamento" of the row.
  std::string Datas(int periodo, int contrato) {
    // Linhas joins the columns of a row with commas and ends the row with a semicolon, so the
    // order of this list is the order in every expected string, such as
    // "17/03/2025,17/03/2025,17/03/2025,17/03/2025,04/04/2025;".
    return Linhas("SELECT DATACARGO, DATAESCALA, DATALOCAL, DATASALARIO, DATAPGTOFOLHA FROM FUNCPERCALCULO WHERE "
                  "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                  std::to_string(periodo) + " AND CODIGOFUNCCONTR = " + std::to_string(contrato));
  }
  // The text goes straight into the select list, so it may name several columns or be COUNT(*).
  // The count form is the one used to prove a row is gone, since it still returns a row, "0;".
  std::string Coluna(const char* coluna, int periodo, int contrato) {
    return Linhas(std::string("SELECT ") + coluna + " FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND " +
                  "CODIGOPERCALCULO = " + std::to_string(periodo) + " AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato));
  }
  // Deletes by SQL rather than through the module, so none of the module's own clean-up runs. It
  // frees the key so a test can type the same contract as a new row, and it does nothing when the
  // row does not exist.
  void ApagarFicha(int periodo, int contrato) {
    Conexao().Executar("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND "
                       "CODIGOFUNCCONTR = :C",
                       {{"P", periodo}, {"C", contrato}});
  }
  // A type-23 period whose contract 1 holds an item of the 13th-salary
  // advance structure.
  void PeriodoDecimoTerceiroComItemAConverter() {
    // The period goes in first, then the record, the event and the item that refer to it by code,
    // and the selection comes last so that a module opened afterwards lists period 40.
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1},
                              {"CODIGOPERCALCULO", 40},
                              {"CODIGOTIPOCALC", 23},
                              {"COMPET", fw::teste::Data("01/03/2025")},
                              {"DATAINICIALFOLHA", fw::teste::Data("01/03/2025")},
                              {"DATAFINALFOLHA", fw::teste::Data("31/03/2025")},
                              {"DATAPGTO", fw::teste::Data("04/04/2025")},
                              {"DATAPGTODIRET", fw::teste::Data("04/04/2025")}});
    // Copies contract 1's row of period 1 so that its dates and SEQFUNCSALARIO agree with the demo
    // histories. Only two values differ: the period becomes 40 and GERARESOCIAL starts at 0.
    Conexao().Executar(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, "
        "DATALOCAL, DATASALARIO, DATAPGTOFOLHA, EMITEENVEL, SEQCALCULO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, "
        "GERARESOCIAL, SEQFUNCSALARIO) SELECT CODIGOEMPRESA, 40, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, DATALOCAL, "
        "DATASALARIO, DATAPGTOFOLHA, EMITEENVEL, SEQCALCULO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, 0, "
        "SEQFUNCSALARIO FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1");
    // The calculated item carries only the event code; the structure that marks it as an advance
    // is found through this event's CODIGOESTRUT.
    Semear("EVENTO", {{"CODIGOEVENTO", 4900}, {"DESCREVENTO", "13o Adiantamento"}, {"CODIGOESTRUT", "99.02.01.03.005"}});
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1},
                             {"CODIGOPERCALCULO", 40},
                             {"CODIGOFUNCCONTR", 1},
                             {"CODIGOEVENTO", 4900},
                             {"VALOREVENTO", fw::teste::Dec("100")}});
    Selecionar(1, 40, "01/03/2025", "31/03/2025");
  }
};

// Each class under its category and caption, with its menu switches.
TEST_P(FuncPerCalculoTeste, ClassesEMenus) {
  // The category is compared as text. Where it comes from a menu constant, data() passes a bare
  // pointer without a length, so the constant must hold null-terminated text.
  const struct {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    bool web, criarMenu;
  } casos[] = {
      {"TnRuvDMFuncPerCalculo", "05 Utilitários", kCaptionFuncPerCalculo, 40, false, true},
      {"TnRuvDCFuncPerCalculo", menu::kConsultaUtilitariosCalculo.caminho.data(), kCaptionConsultaFuncPerCalculo, 10,
       true, false},
      {"TnRuvDMFuncPerCalculoCloud", "08 Utilitários", kCaptionFuncPerCalculo, 10, true, true},
      {"TnruvDPRecalculoImp", menu::kCalculoFolha.caminho.data(), kCaptionRecalculoImpostos, 15, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    // Both pointers are asserted before use, which ends the test at the first class that is not
    // registered. The two checks after the loop rely on that and follow the pointers directly.
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    ASSERT_NE(meta->Fatos(), nullptr);
    EXPECT_EQ(meta->Fatos()->categoria.caminho, c.categoria);
    EXPECT_EQ(meta->Fatos()->caption, c.caption);
    EXPECT_EQ(meta->Fatos()->ordem, c.ordem);
    EXPECT_EQ(meta->Fatos()->web, c.web);
    EXPECT_EQ(meta->Fatos()->criarMenu, c.criarMenu);
  }
  EXPECT_TRUE(nFindClass("TnRuvDMFuncPerCalculo")->Fatos()->separador);
  EXPECT_EQ(nFindClass("TnRuvDCFuncPerCalculo")->Fatos()->direito, TnDireitoClasse::NaoControlado);
  // The twin lists the period's rows with the worker's name, admission hidden.
  auto& twin = Abrir("TnRuvDCFuncPerCalculo");
  ASSERT_TRUE(twin.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(3)}));
  EXPECT_EQ(twin.nClientDataSet().FieldByName("NOMEFUNC").ComoString(), "Carla Ferreira");
  EXPECT_FALSE(twin.nClientDataSet().FieldByName("DATAADM").Visible);
  // With several key fields the names are joined by semicolons and the values follow in the same
  // order. The pair of contract 4 and period 4 must not be found in the list opened for period 1.
  ASSERT_FALSE(twin.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOPERCALCULO", {TnValor(4), TnValor(4)}));
}

// A new row takes the period's payment date and the history dates in force
// at the payroll's end; a director's contract the directors' payment date
// when the period has one; a date typed before the contract stays.
TEST_P(FuncPerCalculoTeste, NovaFichaTomaDatasDosHistoricosEDoPeriodo) {
  // The demo already has contract 3 in period 1, so its row has to go before the same key can be
  // entered as a new one.
  ApagarFicha(1, 3);
  auto& dm = Ficha();
  // Erro returns the message of whatever fails while typing or saving, and an empty string means
  // that both went through.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "3"}, {"EMITEENVEL", "1"}, {"GERARESOCIAL", "1"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Datas(1, 3), "17/03/2025,17/03/2025,17/03/2025,17/03/2025,04/04/2025;");
  // Read in order: origin 2 for a typed row, user 7 from SetUp, sequence 1, then company 1 and
  // period 1 as the tax period, which is the row's own period.
  EXPECT_EQ(Coluna("ORIGEMDADO, CODIGOUSUARIO, SEQCALCULO, CODIGOEMPRESAIMP, CODIGOPERCALCIMP", 1, 3),
            "2,7,1,1,1;");

  const struct {
    const char* pgtoDiret;  // "" none
    const char* esperado;
  } casos[] = {{"10/05/2025", "10/05/2025"}, {"", "07/05/2025"}};
  SelecionarAbril();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pgtoDiret);
    ApagarFicha(2, 50);
    // The empty case binds a default TnData, leaving the period without a directors' payment date,
    // so contract 50 has to fall back to the period's 07/05/2025.
    Conexao().Executar("UPDATE PERIODOCALCULO SET DATAPGTODIRET = :D WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2",
                       {{"D", *c.pgtoDiret ? TnValor(fw::teste::Data(c.pgtoDiret)) : TnValor(TnData())}});
    auto& abril = Ficha();
    // The order of the list matters, because the fields are typed in that order and choosing the
    // contract is what brings in the history dates.
    EXPECT_EQ(Erro(abril, [&] {
                // The director has no job-title or schedule rows: typed first, they stay.
                Digitar(abril, {{"DATACARGO", "02/04/2025"},
                                {"DATAESCALA", "02/04/2025"},
                                {"CODIGOFUNCCONTR", "50"},
                                {"EMITEENVEL", "0"},
                                {"GERARESOCIAL", "1"}});
                abril.Gravar();
              }),
              "");
    // The first two dates are the typed 02/04/2025, the next two come from the director's
    // histories of 01/04/2025, and the last is the payment date of the case.
    EXPECT_EQ(Datas(2, 50), std::string("02/04/2025,02/04/2025,01/04/2025,01/04/2025,") + c.esperado + ";");
    DestruirDM(&abril);
  }
}

// Editing a saved row never computes its dates again.
TEST_P(FuncPerCalculoTeste, EditarNaoRecalculaAsDatas) {
  // Plants a job-title date that differs from the contract's history, where the other three dates
  // read 03/06/2024. If saving computed the dates again, 01/01/2025 would be replaced and the
  // comparison would show it.
  Conexao().Executar("UPDATE FUNCPERCALCULO SET DATACARGO = :D WHERE CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 1",
                     {{"D", fw::teste::Data("01/01/2025")}});
  auto& dm = Ficha();
  IrPara(dm, 2);
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "EMITEENVEL", "0");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Datas(1, 2), "01/01/2025,03/06/2024,03/06/2024,03/06/2024,04/04/2025;");
  // The typed 0 is stored while the origin stays 1, so editing a calculated row does not turn it
  // into a typed one, which would be 2.
  EXPECT_EQ(Coluna("EMITEENVEL, ORIGEMDADO", 1, 2), "0,1;");
}

// The sequence: the next free one under the row's key, 0 when the
// contract's records of the competence carry none; an import keeps a given
// sequence and takes the period's code for a missing one.
TEST_P(FuncPerCalculoTeste, SequenciaDoCalculo) {
  // The first and third cases both give 1 but by different rules: the typed row takes the next
  // free number, and the import takes the code of its period, which is also 1.
  const struct {
    bool importacao;
    bool outraSemSequencia;  // another record of the competence with SEQCALCULO 0
    const char* seqDada;     // "" none
    const char* esperada;
  } casos[] = {
      {false, false, "", "1;"}, {false, true, "", "0;"}, {true, false, "", "1;"}, {true, false, "77", "77;"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.importacao ? "importação " : "") + (c.outraSemSequencia ? "sem sequência " : "") +
                 c.seqDada);
    // Each case starts without the row to be typed and without the period 30 record that an
    // earlier case may have added, since that record alone changes the sequence from 1 to 0.
    ApagarFicha(1, 3);
    Conexao().Executar("DELETE FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 30");
    // Period 30 lies in March like period 1, so this record belongs to the same competence, and
    // its sequence 0 makes the new row of contract 3 take 0 as well.
    if (c.outraSemSequencia)
      Conexao().Executar(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, "
          "DATALOCAL, DATASALARIO, DATAPGTOFOLHA, EMITEENVEL, SEQCALCULO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, "
          "GERARESOCIAL, SEQFUNCSALARIO) VALUES (1, 30, 3, :D, :D, :D, :D, :D, '1', 0, 1, CURRENT_TIMESTAMP, 1, 1, 1)",
          {{"D", fw::teste::Data("17/03/2025")}});
    auto& dm = Ficha();
    // Set before the first field is typed, so the whole row is entered as an import. Besides the
    // sequence it changes the stored origin, which is 3 for an import and 2 for a typed row.
    dm.SetImportacao(c.importacao);
    EXPECT_EQ(Erro(dm, [&] {
                TnParesCampo campos{{"CODIGOFUNCCONTR", "3"}, {"EMITEENVEL", "1"}, {"GERARESOCIAL", "1"}};
                if (*c.seqDada) campos.push_back({"SEQCALCULO", c.seqDada});
                Digitar(dm, campos);
                dm.Gravar();
              }),
              "");
    EXPECT_EQ(Coluna("SEQCALCULO", 1, 3), c.esperada);
    EXPECT_EQ(Coluna("ORIGEMDADO", 1, 3), c.importacao ? "3;" : "2;");
    DestruirDM(&dm);
  }
}

// The tax period: a complementary period of advances (2) or of a labour
// claim (3) has none; any other row's is its own period.
TEST_P(FuncPerCalculoTeste, PeriodoDosImpostos) {
  const struct {
    const char* tipoDcto;
    const char* esperado;
  } casos[] = {{"1", "1,30;"}, {"2", "-,-;"}, {"3", "-,-;"}};
  // The selection covers the loop, but each case changes the period's type before opening the
  // module, so the type is already in place when the contract is typed.
  Selecionar(1, 30, "01/03/2025", "31/03/2025");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipoDcto);
    ApagarFicha(30, 1);
    Conexao().Executar("UPDATE PERIODOCALCULO SET TIPODCTOCOMPL = :T WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 30",
                       {{"T", std::stoi(c.tipoDcto)}});
    auto& dm = Ficha();
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"EMITEENVEL", "1"}, {"GERARESOCIAL", "1"}});
                dm.Gravar();
              }),
              "");
    // The columns are null when there is no tax period, so they are turned into "-" to be visible
    // in the comparison. The cast comes first because COALESCE needs both values to be text. A row
    // with its own tax period reads "1,30;".
    EXPECT_EQ(Linhas("SELECT COALESCE(CAST(CODIGOEMPRESAIMP AS VARCHAR(5)), '-'), COALESCE(CAST(CODIGOPERCALCIMP AS "
                     "VARCHAR(5)), '-') FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 30 AND CODIGOFUNCCONTR = 1"),
              c.esperado);
    DestruirDM(&dm);
  }
}

// "Gerar eSocial" S-1200 is refused, on both faces, while the type-23
// period's 13th-salary advance items are not converted; other values pass.
TEST_P(FuncPerCalculoTeste, GerarESocialSemConversaoRecusado) {
  PeriodoDecimoTerceiroComItemAConverter();
  // The expected text starts with the field name because the refusal is reported against
  // GERARESOCIAL rather than as a general error. Values 0 and 2 pass on the same data, so it is
  // the value 1 that is refused, not the row.
  const struct {
    const char* classe;
    const char* valor;
    std::string esperado;
  } casos[] = {
      {"TnRuvDMFuncPerCalculo", "1", std::string("GERARESOCIAL: ") + kMsgGerarESocialSemConversao},
      {"TnRuvDMFuncPerCalculoCloud", "1", std::string("GERARESOCIAL: ") + kMsgGerarESocialSemConversao},
      {"TnRuvDMFuncPerCalculo", "0", ""},
      {"TnRuvDMFuncPerCalculoCloud", "2", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.valor);
    // Puts the column back to 0 before each case, so the value read at the end can come only from
    // this case.
    Conexao().Executar("UPDATE FUNCPERCALCULO SET GERARESOCIAL = 0 WHERE CODIGOPERCALCULO = 40");
    auto& dm = Ficha(c.classe);
    IrPara(dm, 1);
    EXPECT_EQ(Erro(dm, [&] {
                dm.nClientDataSet().Edit();
                DigitarCampo(dm, "GERARESOCIAL", c.valor);
                dm.Gravar();
              }),
              c.esperado);
    // A refused save must leave the stored 0 untouched, while an accepted one must store the typed
    // value, for example "2;" in the last case.
    EXPECT_EQ(Coluna("GERARESOCIAL", 40, 1), c.esperado.empty() ? std::string(c.valor) + ";" : "0;");
    DestruirDM(&dm);
  }
  // Pins the wording around the line break, including the space before it, so a tidied message
  // fails here.
  EXPECT_NE(std::string(kMsgGerarESocialSemConversao).find("Adiantamento. \r\nRevise"), std::string::npos);
}

// Deleting a record clears the contract's debts, contributions of the row's
// period's competence, the advance instalments it discounted and its
// intermittent links; a "Não" clears nothing, and so does a deletion whose
// transaction rolls back. The contributions follow the row's period's type,
// never the active period's code.
class FuncPerCalculoExclusaoTeste : public FuncPerCalculoTeste {
 protected:
  // The four tables are emptied first so that the counts in Restos come only from these seeds.
  // Contracts 1 and 2 get identical rows: the tests delete one and use the other to see that the
  // clean-up does not reach beyond its contract.
  void SetUp() override {
    FuncPerCalculoTeste::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFOLHA", "CALCCONTRSIND", "VALEPARCELA", "FUNCCONTRINTERMHSCALC"});
    for (int contrato : {1, 2}) {
      Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", contrato},
                             {"CODIGOEMPRESA", 1},
                             {"CODIGOFUNCCONTR", contrato},
                             {"CODIGOPERCALCULO", 1},
                             {"SITUACAODEBITO", 1}});
      Semear("CALCCONTRSIND", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"COMPET", fw::teste::Data("01/03/2025")}});
      // Seeded as already discounted, with type 3 and linked to period 1. Deleting the record must
      // reopen it, which Restos recognises by a null period and type 1.
      Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1},
                             {"CODIGOFUNCCONTR", contrato},
                             {"DATAVALE", fw::teste::Data("10/01/2025")},
                             {"SEQ", 1},
                             {"COMPET", fw::teste::Data("01/03/2025")},
                             {"TIPODESCONTO", 3},
                             {"VALORPARCELA", fw::teste::Dec("10")},
                             {"VALORPAGO", fw::teste::Dec("10")},
                             {"CODIGOPERCALCULO", 1}});
      Semear("FUNCCONTRINTERMHSCALC", {{"CODIGOEMPRESA", 1},
                                       {"CODIGOFUNCCONTR", contrato},
                                       {"CODIGOCONVOCACAO", 1},
                                       {"COMPET", fw::teste::Data("01/03/2025")},
                                       {"STATUS", 2},
                                       {"CODIGOPERCALCULO", 1}});
    }
  }
  // "debts contributions open-instalments linked-histories" of the contract.
  std::string Restos(int contrato) {
    // EMPRESA is there only to supply a single row for the four counts. Before a deletion a
    // contract reads "1,1,0,1;" and after it "0,0,1,0;": the third count rises because the
    // instalment is reopened rather than removed.
    const std::string c = std::to_string(contrato);
    return Linhas("SELECT (SELECT COUNT(*) FROM DEBITOFOLHA WHERE CODIGOFUNCCONTR = " + c +
                  "), (SELECT COUNT(*) FROM CALCCONTRSIND WHERE CODIGOFUNCCONTR = " + c +
                  "), (SELECT COUNT(*) FROM VALEPARCELA WHERE CODIGOPERCALCULO IS NULL AND TIPODESCONTO = 1 AND "
                  "CODIGOFUNCCONTR = " +
                  c + "), (SELECT COUNT(*) FROM FUNCCONTRINTERMHSCALC WHERE CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = " +
                  c + ") FROM EMPRESA WHERE CODIGOEMPRESA = 1");
  }
};

TEST_P(FuncPerCalculoExclusaoTeste, ExcluirLimpaOCalculoDoContrato) {
  const struct {
    const char* classe;
    const char* periodoAtivo;  // gCodigoPerCalculo
  } casos[] = {{"TnRuvDMFuncPerCalculo", "1"}, {"TnRuvDMFuncPerCalculoCloud", "5"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    Contexto().SetarValorExternalVar("gCodigoPerCalculo", c.periodoAtivo);
    auto& dm = Ficha(c.classe);
    IrPara(dm, 1);
    // The answers are given before the deletion asks, and the returned script records the
    // questions, so the test can check both that there was exactly one and what it said.
    auto& roteiro = Responder({"Não"});
    EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Ficha"); }), kCancelado);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kPergExcluirFuncPerCalculo);
    EXPECT_EQ(Restos(1), "1,1,0,1;");
    EXPECT_EQ(Coluna("COUNT(*)", 1, 1), "1;");
    DestruirDM(&dm);
  }
  // The last pass of the loop left gCodigoPerCalculo at 5 and nothing here sets it back. This
  // deletion therefore also shows that the contributions of a row of period 1 are cleared whatever
  // the active code says.
  auto& dm = Ficha();
  IrPara(dm, 1);
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Ficha"); }), "");
  EXPECT_EQ(Restos(1), "0,0,1,0;");
  EXPECT_EQ(Restos(2), "1,1,0,1;");
  EXPECT_EQ(Coluna("COUNT(*)", 1, 1), "0;");
  // The calculated items stay: this record does not own them.
  EXPECT_NE(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1"), "0;");
}

// An active period code of 5 (the cloud case above) no longer keeps a
// monthly row's contributions; a complementary period's row keeps them.
TEST_P(FuncPerCalculoExclusaoTeste, ContribuicoesPeloTipoDoPeriodoDaLinha) {
  // Gives contract 2 a second March record, in complementary period 30, next to the contribution
  // seeded for the same month. Deleting this record must leave that contribution in place.
  Conexao().Executar(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, DATALOCAL, "
      "DATASALARIO, DATAPGTOFOLHA, EMITEENVEL, SEQCALCULO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, GERARESOCIAL, "
      "SEQFUNCSALARIO) VALUES (1, 30, 2, :D, :D, :D, :D, :D, '1', 1, 1, CURRENT_TIMESTAMP, 1, 1, 1)",
      {{"D", fw::teste::Data("03/06/2024")}});
  Selecionar(1, 30, "01/03/2025", "31/03/2025");
  // Set after the selection so that this value stands. It names monthly period 1 while the row
  // belongs to period 30, so a clean-up guided by the active code would delete the contribution
  // and the count would be 0.
  Contexto().SetarValorExternalVar("gCodigoPerCalculo", "1");
  auto& dm = Ficha();
  IrPara(dm, 2);
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Ficha"); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCCONTRSIND WHERE CODIGOFUNCCONTR = 2"), "1;");
}

// The clean-up belongs to the deletion's transaction.
TEST_P(FuncPerCalculoExclusaoTeste, ExclusaoDesfeitaNaoLimpaNada) {
  auto& dm = Ficha();
  IrPara(dm, 1);
  Responder({"Sim"});
  // The deletion runs inside this outer transaction and itself succeeds, hence the empty error.
  // After the rollback the record and all four counts must be back, which fails if part of the
  // clean-up is committed separately.
  Conexao().StartTransaction(1);
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Ficha"); }), "");
  Conexao().RollBack(1);
  EXPECT_EQ(Restos(1), "1,1,0,1;");
  EXPECT_EQ(Coluna("COUNT(*)", 1, 1), "1;");
}

// The screen: the items detail always, the apportionment one by the
// company's switches, each with its filter button; the filter shows the
// current item's shares.
TEST_P(FuncPerCalculoTeste, DetalhesEFiltros) {
  const struct {
    const char* utilRateio;
    bool comRateio;
  } casos[] = {{"0", false}, {"1", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.utilRateio);
    Contexto().SetarValorExternalVar("gUtilRateio", c.utilRateio);
    // The other two switches are held at 0 so that gUtilRateio alone decides what is visible; the
    // professor filter must stay hidden in both cases.
    Contexto().SetarValorExternalVar("gRateioGerencial", "0");
    Contexto().SetarValorExternalVar("gUtilRateioProf", "0");
    auto& dm = Ficha();
    std::vector<std::string> visiveis;
    for (const TnInfoDetalhe& info : dm.InfoDetalhes())
      if (dm.DetalheVisivel(info)) visiveis.push_back(info.titulo);
    // The vectors are compared in order, so the apportionment has to come before the items, not
    // merely be present.
    const std::vector<std::string> esperados =
        c.comRateio ? std::vector<std::string>{kTituloRateio, kTituloEventos} : std::vector<std::string>{kTituloEventos};
    EXPECT_EQ(visiveis, esperados);
    // Hidden buttons still exist as actions, so the test first requires the action to be found and
    // only then checks its visibility.
    const TnAction* filtro = dm.ActionsDataSet().FindAction(std::string("act") + kBotaoFiltrarRateio);
    ASSERT_NE(filtro, nullptr);
    EXPECT_EQ(filtro->Visible(), c.comRateio);
    EXPECT_FALSE(dm.ActionsDataSet().FindAction(std::string("act") + kBotaoFiltrarProfessor)->Visible());
    ASSERT_NE(dm.ActionsDataSet().FindAction(std::string("act") + kBotaoRecalculoImp), nullptr);
    EXPECT_EQ(ClasseCSSAcao(*dm.ActionsDataSet().FindAction(std::string("act") + kBotaoRecalculoImp)),
              kClasseCSSAbrirProcesso);
    DestruirDM(&dm);
  }
  Semear("CALCULORATEIO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOPERCALCULO", 1},
                           {"CODIGOFUNCCONTR", 1},
                           {"CODIGOEVENTO", 1},
                           {"SEQ", 1},
                           {"CODIGOOUTEMP", 1}});
  // This second share belongs to event 9999, not to the current item, so the filter has something
  // to hide: two shares without it, one with it.
  Semear("CALCULORATEIO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOPERCALCULO", 1},
                           {"CODIGOFUNCCONTR", 1},
                           {"CODIGOEVENTO", 9999},
                           {"SEQ", 1},
                           {"CODIGOOUTEMP", 1}});
  // gUtilRateio is still 1 from the last case, so this module is opened with the apportionment
  // switched on.
  auto& dm = Ficha();
  IrPara(dm, 1);
  auto& eventos = dm.CriarDetalhe(kClasseCalculoEventoFicha);
  auto& rateio = dm.CriarDetalhe(kClasseCalculoRateioFicha);
  EXPECT_EQ(eventos.Nome(), std::string("nRuvDMCalculoEvento") + kSufixoDetalheFicha);
  // The filter follows the current item, so the items detail must stand on event 1 before the
  // filter is turned on.
  ASSERT_TRUE(eventos.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(1)}));
  EXPECT_EQ(rateio.nClientDataSet().RecordCount(), 2);
  TnAction& filtro = *dm.ActionsDataSet().FindAction(std::string("act") + kBotaoFiltrarRateio);
  // The button's checked state is set before each call, in both directions, and afterwards the
  // image and the number of shares must agree with it.
  filtro.SetChecked(true);
  dm.AlternarFiltroRateio();
  EXPECT_EQ(filtro.ImageIndex(), kImagemFiltroRateioAtivo);
  EXPECT_EQ(rateio.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(rateio.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 1);
  filtro.SetChecked(false);
  dm.AlternarFiltroRateio();
  EXPECT_EQ(filtro.ImageIndex(), kImagemFiltroRateio);
  EXPECT_EQ(rateio.nClientDataSet().RecordCount(), 2);
}

// The demo's March records of the three workers show their calculated items.
TEST_P(FuncPerCalculoTeste, FichasDoDemoMostramOsEventos) {
  auto& dm = Ficha();
  // One detail is created and kept through the loop, so the contract check inside proves that it
  // follows the main record each time IrPara moves it.
  auto& eventos = dm.CriarDetalhe(kClasseCalculoEventoFicha);
  for (int contrato : {1, 2, 3}) {
    SCOPED_TRACE(contrato);
    IrPara(dm, contrato);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("ORIGEMDADO").ComoInteger(), 1);
    EXPECT_TRUE(eventos.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(1)}));
    EXPECT_EQ(eventos.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), contrato);
  }
}

// Where the row came from, beside the contract.
TEST_P(FuncPerCalculoTeste, StatusDaOrigem) {
  auto& dm = Ficha();
  IrPara(dm, 1);
  EXPECT_EQ(TextoStatus(dm, kStatusOrigemFicha).texto, "Automático");
  // The status must already read as typed on a fresh row, before a field is filled in. The row is
  // then cancelled so that no unfinished insert stays open.
  dm.nClientDataSet().Append();
  EXPECT_EQ(TextoStatus(dm, kStatusOrigemFicha).texto, "Digitado");
  dm.Cancelar();
}

// An instance named for a collective-agreement exclusion reads every period.
TEST_P(FuncPerCalculoTeste, InstanciaExclusaoDissidioLeTodosOsPeriodos) {
  // The semicolon is added so that the count can be compared with the text Linhas returns.
  auto& normal = Ficha();
  EXPECT_EQ(std::to_string(normal.nClientDataSet().RecordCount()) + ";",
            Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1"));
  // Only the instance name differs from the normal opening. The cast is to a reference, so a
  // module of another type throws instead of giving a null pointer.
  auto& todas = dynamic_cast<TnDMClientDataSet&>(InstanciasDM(Contexto()).CriarDM("TnRuvDMFuncPerCalculo", nullptr,
                                                                                   "ExclusaoDissio"));
  EXPECT_EQ(std::to_string(todas.nClientDataSet().RecordCount()) + ";", Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO"));
  // Without this, both counts above would also match if the table held rows of a single period,
  // and the test would prove nothing.
  EXPECT_NE(todas.nClientDataSet().RecordCount(), normal.nClientDataSet().RecordCount());
}

// AtualizarDatas: the defaults of a new row, as the web client asks them.
TEST_P(FuncPerCalculoTeste, AtualizarDatasDaNuvem) {
  SelecionarAbril();
  // The director (contract 50) without a title row: a history the contract lacks gives no date.
  Conexao().Executar("DELETE FROM FUNCCARGO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 50");
  Conexao().Executar("UPDATE PERIODOCALCULO SET DATAPGTODIRET = :D WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2",
                     {{"D", fw::teste::Data("10/05/2025")}});
  auto& dm = Abrir<TnRuvDMFuncPerCalculoCloud>("TnRuvDMFuncPerCalculoCloud");
  auto& cloud = dynamic_cast<TnRuvDMFuncPerCalculoCloud&>(dm);
  // Contract 2 gets the period's payment date 2025-05-07, while contract 50, sent as text, gets
  // the directors' 2025-05-10 and no job-title or schedule date. Dates already in the request are
  // not sent back, and a request without a contract gets none. Contract 2's salary date is
  // 2025-04-01 here although its March row has 03/06/2024, because the history in force at the
  // payroll's end counts.
  const struct {
    const char* pedido;
    const char* esperado;  // the members beyond the three always there
  } casos[] = {
      {R"({"CODIGOFUNCCONTR": 2})",
       R"("DATACARGO":"2024-06-03","DATAESCALA":"2024-06-03","DATALOCAL":"2024-06-03","DATAPGTOFOLHA":"2025-05-07","DATASALARIO":"2025-04-01")"},
      {R"({"CODIGOFUNCCONTR": "50"})", R"("DATALOCAL":"2025-04-01","DATAPGTOFOLHA":"2025-05-10","DATASALARIO":"2025-04-01")"},
      {R"({"CODIGOFUNCCONTR": 2, "DATACARGO": "2024-06-03", "DATAESCALA": "2024-06-03", "DATALOCAL": "2024-06-03",
          "DATASALARIO": "2025-04-01", "DATAPGTOFOLHA": "2025-05-07"})",
       ""},
      {R"({"CODIGOEMPRESA": 1})", ""},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pedido);
    const std::string resposta = cloud.AtualizarDatas(c.pedido);
    EXPECT_THAT(resposta, HasSubstr(R"("CODIGOUSUARIO":7)"));
    EXPECT_THAT(resposta, HasSubstr(R"("ORIGEMDADO":2)"));
    EXPECT_THAT(resposta, HasSubstr(R"("DATAHORALCTO":)"));
    const std::size_t fim = resposta.find(",\"DATAHORALCTO\"");
    std::string datas;
    // Collects the dates in a fixed order, so the order of members in the answer does not matter.
    // Each piece is the quoted name, the colon and 12 characters for a quoted date: for DATACARGO
    // 1 + 9 + 2 + 12 = 24.
    for (const char* campo : {"DATACARGO", "DATAESCALA", "DATALOCAL", "DATAPGTOFOLHA", "DATASALARIO"}) {
      const std::size_t i = resposta.find(std::string("\"") + campo + "\":");
      if (i == std::string::npos) continue;
      if (!datas.empty()) datas += ",";
      datas += resposta.substr(i, std::string("\"").size() + std::string(campo).size() + 2 + 12);
    }
    (void)fim;
    EXPECT_EQ(datas, c.esperado);
    // The request only computes defaults; it must not leave the dataset in edit mode.
    EXPECT_FALSE(dm.nClientDataSet().EmEdicao());
  }
  // Another company than the selected one is refused.
  EXPECT_EQ(Erro([&] { cloud.AtualizarDatas(R"({"CODIGOEMPRESA": 2, "CODIGOFUNCCONTR": 1})"); }),
            kMsgEmpresaNaoSelecionada);
}

// The cloud variant declares its details by the company's switches and
// offers the recalculation on the grid.
TEST_P(FuncPerCalculoTeste, DetalhesDaNuvem) {
  const struct {
    const char* utilRateio;
    std::vector<std::string> nomes;
  } casos[] = {{"0", {kNomeDetalheCalculoEvento}}, {"1", {kNomeDetalheCalculoEvento, kNomeDetalheCalculoRateio}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.utilRateio);
    Contexto().SetarValorExternalVar("gUtilRateio", c.utilRateio);
    auto& dm = Ficha("TnRuvDMFuncPerCalculoCloud");
    std::vector<std::string> nomes;
    // The names are taken without asking DetalheVisivel, so in the cloud variant a detail that is
    // switched off must be missing from the list itself, not just hidden. The items come first
    // here, unlike on the desktop screen.
    for (const TnInfoDetalhe& info : dm.InfoDetalhes()) {
      nomes.push_back(info.nome);
      EXPECT_EQ(info.camposMestre, kChaveFuncPerCalculo);
    }
    EXPECT_EQ(nomes, c.nomes);
    const TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + kBotaoRecalculoImpostosCloud);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Caption(), kCaptionRecalculoImp);
    EXPECT_EQ(ClasseCSSAcao(*acao), kClasseCSSAbrirProcesso);
    DestruirDM(&dm);
  }
}

// The recalculation runs the engine for the listed contracts of the period.
TEST_P(FuncPerCalculoTeste, RecalculoDosImpostos) {
  // An empty company stands for the selected one, so the first two cases must give the same net
  // value; the second also shows that repeating the recalculation does not change it. Contract 50
  // was admitted in April and has no record in period 1, so it is refused, as are an empty list
  // and company 2.
  const struct {
    const char* funcs;
    const char* empresa;
    std::string esperado;
  } casos[] = {
      {"1", "", "Contrato 1 - Ana Souza: impostos recalculados, líquido 2.733,39"},
      {"1", "1", "Contrato 1 - Ana Souza: impostos recalculados, líquido 2.733,39"},
      {"", "", std::string("Recusado: ") + kMsgRecalculoSemContratos},
      {"50", "", std::string("Recusado: ") + kMsgRecalculoSemFicha},
      {"1", "2", "Recusado: A empresa 2 não é a empresa selecionada."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.funcs) + "/" + c.empresa);
    auto& processo = Abrir<TnruvDPRecalculoImp>("TnruvDPRecalculoImp");
    processo.DefinirParametro(kParamFuncs, c.funcs);
    processo.DefinirParametro(kParamCodigoEmpresaRecalculo, c.empresa);
    // The test never sets this parameter, so the value must be the process's own default.
    EXPECT_EQ(processo.GetControlValues(kParamOpcoesFiltro), kOpcoesFiltroFicha);
    const std::string erro = Erro([&] { processo.ExecutarProcesso(); });
    // Turns both outcomes into one text, the process messages on success or the error after
    // "Recusado: ", so a single comparison serves all the cases.
    const std::string saida = erro.empty() ? processo.Mensagens().EmTexto() : "Recusado: " + erro;
    EXPECT_THAT(saida, HasSubstr(c.esperado));
    DestruirDM(&processo);
  }
}

TAVIREL_NOS_DOIS_MOTORES(FuncPerCalculoTeste);
// Parameterised tests run only for a fixture that is instantiated by name, so the derived fixture
// needs its own line even though it inherits from the first.
TAVIREL_NOS_DOIS_MOTORES(FuncPerCalculoExclusaoTeste);

}  // namespace
}  // namespace nRuvDMFuncPerCalculo_U_test
}  // namespace corvane
