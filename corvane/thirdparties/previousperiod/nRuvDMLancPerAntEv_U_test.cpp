/*
 * Tests the staged item and leave grids of one company against a monthly header, writing rows
 * through the modules and reading STATUS back by SQL. A loaded row starts at 1, becomes 2 when
 * edited and 0 when deleted, while a typed row is saved as 3 and stays 3. The fixture seeds a
 * header, three contracts and a few staged rows, and the helpers Alterar and Incluir return the
 * save's error text, empty on success. Several tests change the header or the company settings by
 * direct SQL while a module is open, so they also rely on its rules reading those tables again.
 */
#include "nRuvDMLancPerAntEv_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMLancPerAntAfast_U.h"
#include "nStatusLancPerAnt_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMLancPerAntEv_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// A monthly header of company 1 from January to April 2024; a worker admitted
// on 1 February (8644) with a loaded item and leave, a teacher (8645) and a
// worker terminated on 15 March (8646).
class LancPerAntGradesTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp ends just that function, so without this return the seeding
    // below would still run.
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("LANCPERANT", {{"CODIGOEMPRESA", 1}, {"CODIGOTIPOCALC", 1}, {"COMPETINI", Data("01/01/2024")},
                          {"COMPETFIM", Data("01/04/2024")}, {"USARRELAC", "0"}});
    Semear("PROFTIPOAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOPROFTIPOAULA", 1}, {"DESCRPROFTIPOAULA", "Aula"}});
    // FORMACALCULO 2 makes 8645 the teacher, the one contract here that may carry a class type.
    // Just 8644 is admitted inside the header's range, so January is refused for that worker alone
    // on account of admission.
    for (const auto& [c, forma] : {std::pair{8644, 1}, std::pair{8645, 2}, std::pair{8646, 1}}) {
      Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", c}, {"CODIGOFUNCPESSOA", c},
                              {"DATAADM", Data(c == 8644 ? "01/02/2024" : "01/01/2023")}, {"FORMACALCULO", forma}});
      Semear("LANCPERANTFUNC", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", c}, {"NOMEFUNC", "Pessoa"}});
    }
    Semear("RESCISAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8646}, {"COMPLEMENTAR", 0},
                        {"DATARESC", Data("15/03/2024")}});
    // CODIGOEVENTOOLD and COMPETOLD equal the current values, as in a row just loaded: whatever a
    // test changes afterwards is then a difference from what was posted. SEQ 1 holds item 1 and
    // SEQ 2 holds item 20.
    for (int seq : {1, 2})
      Semear("LANCPERANTEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8644}, {"SEQ", seq},
                              {"CODIGOPERCALCULO", 61}, {"COMPET", Data("01/02/2024")}, {"CODIGOEVENTO", seq == 1 ? 1 : 20},
                              {"VALOREVENTO", fw::teste::Dec("100")}, {"VARIAVEL", "0"}, {"STATUS", 1},
                              {"CODIGOEVENTOOLD", seq == 1 ? 1 : 20}, {"COMPETOLD", Data("01/02/2024")}});
    Semear("LANCPERANTAFAST", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8644}, {"DATAAFAST", Data("05/02/2024")},
                               {"SEQ", 1}, {"CODIGOSIT", 3}, {"DATATERMINO", Data("10/02/2024")},
                               {"PERDEFERIAS", "0"}, {"PERDEDSR", "0"}, {"STATUS", 1}});
  }
  TnRuvDMLancPerAntEv& Itens() { return Abrir<TnRuvDMLancPerAntEv>("TnRuvDMLancPerAntEv"); }
  TnRuvDMLancPerAntAfast& Afastamentos() { return Abrir<TnRuvDMLancPerAntAfast>("TnRuvDMLancPerAntAfast"); }
  // Edits the stored row of these key values and saves it.
  static std::string Alterar(TnDMClientDataSet& dm, const TnParesCampo& chave, const TnParesCampo& campos) {
    // The key must match exactly one row. Values are typed field by field, as a person would, so
    // an error may come from typing or from Gravar, and either is returned as text.
    return Erro(dm, [&] {
      LocalizarRegistroUnico(dm, chave);
      dm.nClientDataSet().Edit();
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      dm.Gravar();
    });
  }
  static std::string Incluir(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      // The company goes in first, so that the fields typed after it already have it. SEQ is not
      // given by the item tests, which leaves its numbering to the module.
      TnParesCampo todos{{"CODIGOEMPRESA", "1"}};
      todos.insert(todos.end(), campos.begin(), campos.end());
      Digitar(dm, todos);
      dm.Gravar();
    });
  }
  std::string Status(const char* tabela, const char* contrato = "8644") {
    // Gives one "SEQ,STATUS;" group per row, so "1,2;2,1;" reads as row 1 modified and row 2
    // untouched. The order by SEQ keeps the text stable.
    return Linhas(std::string("SELECT SEQ, STATUS FROM ") + tabela + " WHERE CODIGOFUNCCONTR = " + contrato +
                  " ORDER BY SEQ");
  }
};

// ---------------------------------------------------------------- items

TEST_P(LancPerAntGradesTeste, StatusDoItemSegueOQueMudou) {
  // Rows 1 and 2 go from STATUS 1 to 2, whether the change is a flag or the competence. The
  // inserted row gets SEQ 3, the next free number after the two seeded ones, and STATUS 3.
  TnRuvDMLancPerAntEv& dm = Itens();
  EXPECT_EQ(Alterar(dm, {{"CODIGOFUNCCONTR", "8644"}, {"SEQ", "1"}}, {{"VARIAVEL", "1"}}), "");
  // A changed competence is posted too (the old item leaves its period).
  EXPECT_EQ(Alterar(dm, {{"CODIGOFUNCCONTR", "8644"}, {"SEQ", "2"}}, {{"COMPET", "03/2024"}}), "");
  EXPECT_EQ(Incluir(dm, {{"CODIGOFUNCCONTR", "8644"}, {"COMPET", "02/2024"}, {"CODIGOEVENTO", "10"},
                         {"VALOREVENTO", "5"}}),
            "");
  EXPECT_EQ(Status("LANCPERANTEV"), "1,2;2,2;3,3;");
  // Edited again, a typed row stays typed.
  EXPECT_EQ(Alterar(dm, {{"CODIGOFUNCCONTR", "8644"}, {"SEQ", "3"}}, {{"VALOREVENTO", "6"}}), "");
  EXPECT_EQ(Status("LANCPERANTEV"), "1,2;2,2;3,3;");
  // Row positions count from 0: position 0 is SEQ 1 with STATUS 2, and position 2 is SEQ 3 with
  // STATUS 3.
  EXPECT_EQ(dm.CorDaLinha(0), "blue");
  EXPECT_EQ(dm.CorDaLinha(2), "green");
}

TEST_P(LancPerAntGradesTeste, ChecagensDoItem) {
  struct Caso {
    const char* contrato;
    const char* compet;
    const char* classe;  // "" none
    const char* erro;
  };
  // The refused rows are chosen so that one rule is at stake. 01/2024 lies inside the header's
  // January to April, so the admission of 1 February is what refuses it, and 05/2024 is simply
  // past the range. The termination of 15 March is compared by month: 03/2024 is still taken,
  // 04/2024 is not.
  const Caso casos[] = {
      {"8644", "02/2024", "", ""},  // the admission month
      {"8644", "01/2024", "", "COMPET: Competência informada anterior a Data de Admissão. Revise!"},
      {"8644", "05/2024", "", "COMPET: Competência está fora do período selecionado."},
      {"8645", "02/2024", "1", ""},
      {"8644", "02/2024", "1", "CODIGOPROFTIPOAULA: Tipo de Aula informado, porém o funcionário não é um professor."},
      {"8646", "03/2024", "", ""},
      {"8646", "04/2024", "", "COMPET: Competência informada posterior a data de Rescisão. Revise!"},
  };
  // One instance serves the whole table, so a refused insert must not prevent the next one from
  // being typed and saved.
  TnRuvDMLancPerAntEv& dm = Itens();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.compet);
    TnParesCampo campos{{"CODIGOFUNCCONTR", c.contrato}, {"COMPET", c.compet}, {"CODIGOEVENTO", "1"},
                        {"VALOREVENTO", "10"}};
    if (*c.classe) campos.push_back({"CODIGOPROFTIPOAULA", c.classe});
    EXPECT_EQ(Incluir(dm, campos), c.erro);
  }
  // Without a monthly header no termination applies.
  ExecutarSQLDireto("UPDATE LANCPERANT SET CODIGOTIPOCALC = 5, COMPETINI = '2024-04-01', COMPETFIM = '2024-04-01'");
  // The same worker and competence were refused by the last case above. The header was moved to
  // April as well as to type 5, so that 04/2024 stays inside its range and the termination is the
  // one thing that stops counting.
  EXPECT_EQ(Incluir(dm, {{"CODIGOFUNCCONTR", "8646"}, {"COMPET", "04/2024"}, {"CODIGOEVENTO", "1"},
                         {"VALOREVENTO", "10"}}),
            "");
  // The related item, refused while the header says so.
  ExecutarSQLDireto("UPDATE LANCPERANT SET USARRELAC = '1'");
  EXPECT_EQ(Incluir(dm, {{"CODIGOFUNCCONTR", "8646"}, {"COMPET", "04/2024"}, {"CODIGOEVENTORELAC", "1"},
                         {"CODIGOEVENTO", "10"}, {"VALOREVENTO", "10"}}),
            std::string("CODIGOEVENTORELAC: ") + kMsgLancPerAntEventoRelac);
}

// Deleting works in two steps for a loaded row. The first deletion keeps the row and turns STATUS
// 1 into 0, so that the posting can still find what to remove; deleting it again shows one message
// and takes the row out of the staging table.
TEST_P(LancPerAntGradesTeste, ExcluirItemGuardadoOMarcaParaRemover) {
  TnRuvDMLancPerAntEv& dm = Itens();
  auto excluir = [&] {
    return Erro(dm, [&] {
      LocalizarRegistroUnico(dm, {{"CODIGOFUNCCONTR", "8644"}, {"SEQ", "1"}});
      dm.nClientDataSet().Delete();
      dm.Gravar();
    });
  };
  auto& roteiro = Responder();
  ASSERT_EQ(excluir(), "");
  EXPECT_EQ(Status("LANCPERANTEV"), "1,0;2,1;");
  EXPECT_TRUE(roteiro.Mensagens().empty());
  EXPECT_EQ(dm.CorDaLinha(0), "red");
  ASSERT_EQ(excluir(), "");
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgRegistroJaExcluido);
  EXPECT_EQ(Status("LANCPERANTEV"), "2,1;");
  // A typed row simply goes.
  ASSERT_EQ(Incluir(dm, {{"CODIGOFUNCCONTR", "8644"}, {"COMPET", "02/2024"}, {"CODIGOEVENTO", "10"},
                         {"VALOREVENTO", "5"}}),
            "");
  // Found by its item rather than by SEQ, so the test does not depend on the number the new row
  // received. With STATUS 3 there is nothing posted to undo, so no row with STATUS 0 is left
  // behind.
  EXPECT_EQ(Erro(dm, [&] {
              LocalizarRegistroUnico(dm, {{"CODIGOFUNCCONTR", "8644"}, {"CODIGOEVENTO", "10"}});
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Status("LANCPERANTEV"), "2,1;");
}

// In the cloud the pay item decides reference and value, both staying open
// and a typed value never cleared.
TEST_P(LancPerAntGradesTeste, NaNuvemReferenciaEValorSeguemOEvento) {
  // The modes are set before the module is opened, so the definitions read below were set up under
  // them.
  ModosHost(Contexto()).cloud = true;
  ModosHost(Contexto()).http = true;
  TnRuvDMLancPerAntEv& dm = Itens();
  for (const char* campo : {"REFEREVENTO", "VALOREVENTO"}) {
    // These are checks on the rules themselves, not on field states: an empty Enabled slot means
    // no rule can close the field, and a filled Valor slot means a rule supplies its value.
    EXPECT_EQ(dm.GetDefinicao(campo).Expressao(TnSlotExpressao::Enabled), "") << campo;
    EXPECT_NE(dm.GetDefinicao(campo).Expressao(TnSlotExpressao::Valor), "") << campo;
  }
  EXPECT_EQ(dm.GetDefinicao("VALOREVENTO").Expressao(TnSlotExpressao::Clear), "");
}

TEST_P(LancPerAntGradesTeste, ConsultaMostraOEventoRelacionadoSoComRelacionamento) {
  TnDMClientDataSet& consulta = Abrir("TnRuvDCLancPerAntEv");
  consulta.ReavaliarExpressoes();  // as the grid's first scroll does
  EXPECT_FALSE(consulta.EstadoCampo("CODIGOEVENTORELAC").visible);
  ExecutarSQLDireto("UPDATE LANCPERANT SET USARRELAC = '1'");
  // The header changed by direct SQL, so the field stays hidden until the expressions are
  // evaluated again. The flag must come from the table at that moment and not from a value kept at
  // opening.
  consulta.ReavaliarExpressoes();
  EXPECT_TRUE(consulta.EstadoCampo("CODIGOEVENTORELAC").visible);
}

// ---------------------------------------------------------------- leaves

TEST_P(LancPerAntGradesTeste, AfastamentoGuardadoMudaParaModificado) {
  TnRuvDMLancPerAntAfast& dm = Afastamentos();
  // The same key serves the three edits because the first two are refused: the row still has SEQ 1
  // when the last one looks for it.
  const TnParesCampo chave{{"CODIGOFUNCCONTR", "8644"}, {"SEQ", "1"}};
  EXPECT_EQ(Alterar(dm, chave, {{"SEQ", "2"}}), std::string("SEQ: ") + kMsgLancPerAntAlterarSeq);
  EXPECT_EQ(Alterar(dm, chave, {{"DATAAFAST", "06/02/2024"}}),
            std::string("DATAAFAST: ") + kMsgLancPerAntAlterarDataAfast);
  EXPECT_EQ(Alterar(dm, chave, {{"PERDEDSR", "1"}}), "");
  EXPECT_EQ(Status("LANCPERANTAFAST"), "1,2;");
}

TEST_P(LancPerAntGradesTeste, ChecagensDoAfastamento) {
  struct Caso {
    const char* inicio;
    const char* termino;
    const char* situacao;
    const char* erro;
  };
  // A leave needs to overlap the header's range, not to lie within it. One from 20/12/2023 to
  // 01/01/2024 touches the first day and is taken; ending one day earlier, or starting on
  // 01/05/2024 after the April end, puts it outside.
  const Caso casos[] = {
      {"20/12/2023", "01/01/2024", "3", ""},  // ends on the first day of the range
      {"20/12/2023", "31/12/2023", "3", "DATAAFAST: Período do afastamento fora da competência selecionada."},
      {"01/05/2024", "10/05/2024", "3", "DATAAFAST: Período do afastamento fora da competência selecionada."},
      {"10/03/2024", "05/03/2024", "3", "DATATERMINO: Data de Término anterior a Data de Início do Afastamento."},
      {"10/03/2024", "12/03/2024", "2",
       "CODIGOSIT: Afastamento de férias e Rescisão não devem ser inseridos nesta rotina."},
      {"10/03/2024", "12/03/2024", "5",
       "CODIGOSIT: Lançamento não permitido por esta rotina.\r\nA empresa está configurada para controle de faltas "
       "por horas!"},
  };
  // With CALCULOFALTAS '0' situation 5 is refused by the last case; the same situation is accepted
  // further down once the setting is '1'.
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET CALCULOFALTAS = '0' WHERE CODIGOEMPRESA = 1");
  TnRuvDMLancPerAntAfast& dm = Afastamentos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " " + c.situacao);
    EXPECT_EQ(Incluir(dm, {{"CODIGOFUNCCONTR", "8645"}, {"DATAAFAST", c.inicio}, {"CODIGOSIT", c.situacao},
                           {"DATATERMINO", c.termino}}),
              c.erro);
  }
  // Absences by days: the situation of kind 99 is taken; a new row's start
  // and sequence may change before its first save.
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET CALCULOFALTAS = '1' WHERE CODIGOEMPRESA = 1");
  // The row typed by Digitar is not yet saved when Edit reopens it, so moving the start from 10 to
  // 11 March and SEQ to 7 is allowed. On a loaded leave both changes are refused.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "8646"}, {"DATAAFAST", "10/03/2024"},
                           {"CODIGOSIT", "5"}, {"DATATERMINO", "12/03/2024"}});
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "DATAAFAST", "11/03/2024");
              DigitarCampo(dm, "SEQ", "7");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATAAFAST, SEQ, STATUS FROM LANCPERANTAFAST WHERE CODIGOFUNCCONTR = 8646"),
            "11/03/2024,7,3;");
}

// TEST_P cases need an instantiation to run, so another fixture added here would need a line of
// its own.
TAVIREL_NOS_DOIS_MOTORES(LancPerAntGradesTeste);

}  // namespace
}  // namespace nRuvDMLancPerAntEv_U_test
}  // namespace corvane
