/*
 * Drives the salary history module of the contract through a test host, checking what a person
 * would see and what reaches FUNCSALARIO. A typical case types a row with Linha, saves it inside
 * Erro, which turns a refusal into a text to compare, and reads the table back with SQL. Questions
 * are answered from a script given to Responder before the save, so the answers must stand in the
 * order in which the questions come. The tests share demo workers Ana and Bruno, whose stored rows
 * are the base for the expected percentages and questions. A second fixture makes Ana a teacher,
 * for the copy of class values.
 */
#include "nRuvDMFuncSalario_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bookkeeping/nAvisoEventoExclusao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {
namespace nRuvDMFuncSalario_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

// A plain TEST, without the fixture: the rule is a pure function of two decimals and needs no host
// or tables.
TEST(PercentualAumentoTeste, SemBaseOAumentoEhZero) {
  struct Caso {
    const char *novo, *anterior, *esperado;
  };
  // The raise is (new - previous) / previous x 100 with six decimals: 3300 over 3000 gives 300 /
  // 3000 = 10.000000. A previous salary of zero or below is no base, so the result is 0 instead of
  // a division. 1000 over 3000 is -66.6666..., which must come out rounded as -66.666667, not cut.
  const Caso casos[] = {{"3300.00", "3000.00", "10.000000"}, {"2700.00", "3000.00", "-10.000000"},
                        {"3000.00", "0.00", "0.000000"},    {"3000.00", "-1.00", "0.000000"},
                        {"1000.00", "3000.00", "-66.666667"}};
  // The values are compared as text, so the number of decimals is checked as well as the amount.
  for (const Caso& c : casos)
    EXPECT_EQ(payroll::CalcularPercentualAumento(fw::teste::Dec(c.novo), fw::teste::Dec(c.anterior)).ParaTexto(), c.esperado)
        << c.novo << " sobre " << c.anterior;
}

// Ana (contract 1, admitted 01/02/2024 at 3.000,00 monthly, 220-hour
// schedule) and Bruno (contract 2, 2.200,00 from 03/06/2024, 2.420,00 from
// 01/04/2025) of the demo company, here without a salary structure (the
// demo's is its own case).
class RuvDMFuncSalarioTeste : public fw::teste::TnTesteModulo {
 protected:
  // Each test starts with no salary structure, in the company's stored setting and in the session
  // value alike. A test that wants one has to set both again. A skip in the base SetUp only leaves
  // that method, hence the check before the database is touched.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET CODIGOESTRUTSAL = NULL");
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gCodigoEstrutSal", "");
  }
  TnRuvDMFuncSalario& Salarios() { return Abrir<TnRuvDMFuncSalario>("TnRuvDMFuncSalario"); }
  // The fields come out in the order they are to be typed, with VALORSAL last of the basic ones:
  // the test of negative values replaces it through back(). The extras follow, so a name given
  // twice takes the later value, as when CODIGOMOTIVO 3 follows the default 4. Motive 4 asks no
  // effect date, which lets a basic row be saved without one.
  static TnParesCampo Linha(const char* contrato, const char* data, const char* valor, const char* tipo = "1",
                            TnParesCampo mais = {}) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", data}, {"CODIGOMOTIVO", "4"},
                        {"TIPOSALARIO", tipo},         {"VALORSAL", valor}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  // The row of the contract and start date, made current.
  static bool Posicionar(TnClientDataSet& ds, int contrato, const char* data) {
    // Walks from the first row, since the cursor may stand anywhere, and stops with the match as
    // the current row. The date must be a valid dd/mm/yyyy one, because the parsed result is used
    // without a test. With several rows of one date, the first in the data set's order is taken.
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() == contrato &&
          ds.FieldByName("DATAINICIAL").ComoData() == *TnData::LerBR(data))
        return true;
    return false;
  }
  // Reads the table itself and not the data set, so it shows what was really saved. The date here
  // is in ISO form, unlike the typed ones. Columns are parted by commas and rows end in a
  // semicolon, as in "1,15.00,10.000000;"; no row gives an empty text.
  std::string Salario(int contrato, const char* data, const char* colunas = "SEQ, VALORSAL, PERCAUMENTO") {
    return Linhas(std::string("SELECT ") + colunas + " FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND DATAINICIAL = '" + data + "' ORDER BY SEQ");
  }
};

// The dates are joined without a separator, so the comparison also fails if a second row of Ana's
// is selected. Her one row began more than a year before the selected month and still has to
// appear, as it is the one in force.
TEST_P(RuvDMFuncSalarioTeste, SelecaoDeMarco2025MostraOSalarioEmVigorEmJaneiro) {
  auto& dm = Salarios();
  std::string ana;
  auto& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() == 1) ana += ds.FieldByName("DATAINICIAL").ComoData().ParaTextoBR();
  EXPECT_EQ(ana, "01/02/2024");
}

// The cases are a chain, not independent: each saved row is the base of the next, so changing or
// moving one alters the percentages after it. For example, 16,50 gives 10% only because 15,00 was
// saved the month before.
TEST_P(RuvDMFuncSalarioTeste, PercentualDeAumentoCalculadoAoGravar) {
  struct Caso {
    const char *data, *valor, *tipo, *percentual;
  };
  // Each row follows the previous one of Ana's history.
  const Caso casos[] = {
      {"01/04/2025", "3300,00", "1", "10.000000"},  // monthly after monthly
      {"01/05/2025", "15,00", "5", "0.000000"},     // 15,00 x 220 = 3.300,00: no raise
      {"01/06/2025", "16,50", "5", "10.000000"},    // hourly after hourly
      {"01/07/2025", "0,00", "2", "-100.000000"},   // a commission row pays no fixed salary
      {"01/08/2025", "2000,00", "1", "0.000000"},   // after a 0,00 commission: no base
  };
  auto& dm = Salarios();
  Responder({"Sim", "Sim"});  // the hourly and the commission rows are lower as typed
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    // Typing and saving run inside the same call, so an error at either step is caught and shown
    // under the case's date.
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", c.data, c.valor, c.tipo, {{"DESCRSAL", "x"}})); dm.Gravar(); }), "");
    EXPECT_EQ(Linhas(std::string("SELECT PERCAUMENTO FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "
                                 "AND DATAINICIAL = '") +
                     TnData::LerBR(c.data)->ParaTextoISO() + "'"),
              std::string(c.percentual) + ";");
  }
}

// 15,00 x 220 hours (13200 minutes) = 3.300,00 against 3.000,00.
TEST_P(RuvDMFuncSalarioTeste, HoraAposMensalComparaPelaCargaDaEscala) {
  // Two comparisons with different bases meet here: the question takes 15,00 and 3.000,00 as they
  // stand, while the percentage first turns the hourly value into a monthly one. The row is
  // therefore asked about as lower and still stored as a raise of 10%.
  auto& dm = Salarios();
  Responder({"Sim"});  // 15,00 is lower than 3.000,00 as typed
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "01/04/2025", "15,00", "5")); dm.Gravar(); }), "");
  EXPECT_EQ(Salario(1, "2025-04-01"), "1,15.00,10.000000;");
}

// Neither row carries a SEQ. The first is saved before the second is typed, so the second finds
// number 1 of the date taken and gets 2, instead of colliding with it.
TEST_P(RuvDMFuncSalarioTeste, SequenciaLivreDaDataQuandoNaoDigitada) {
  auto& dm = Salarios();
  Responder({"Sim"});
  for (const char* valor : {"3300,00", "3400,00"}) {
    SCOPED_TRACE(valor);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "01/04/2025", valor)); dm.Gravar(); }), "");
  }
  EXPECT_EQ(Salario(1, "2025-04-01", "SEQ, VALORSAL"), "1,3300.00;2,3400.00;");
}

TEST_P(RuvDMFuncSalarioTeste, PerguntasDeDataSuperiorESalarioMenor) {
  struct Caso {
    const char *contrato, *data, *valor, *resposta, *erro, *pergunta;
  };
  const char* menor = "O salário informado é menor que o último salário do funcionário (2.420,00).\nConfirma valor?";
  // In the first case 2.300,00 is above the 2.200,00 in force in March, so only the later row of
  // 01/04/2025 gives cause to ask. In the next two 2.400,00 is below 2.420,00: "Não" writes
  // nothing, which leaves the same date free for the try with "Sim".
  const Caso casos[] = {
      // Bruno's newest row is 01/04/2025: a row before it asks first.
      {"2", "01/03/2025", "2300,00", "Não", "(cancelado)", kMsgHistoricoDataSuperior},
      {"2", "01/05/2025", "2400,00", "Não", "(cancelado)", menor},
      {"2", "01/05/2025", "2400,00", "Sim", "", menor},
      // The first row of Ana's dates: nothing lower, nothing later.
      {"1", "01/04/2025", "3300,00", nullptr, "", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.data + " " + (c.resposta ? c.resposta : "-"));
    auto& dm = Salarios();
    // A case without an answer gets an empty script, as no question is expected of it.
    auto& roteiro = Responder(c.resposta ? std::vector<std::string>{c.resposta} : std::vector<std::string>{});
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha(c.contrato, c.data, c.valor)); dm.Gravar(); }), c.erro);
    if (c.pergunta) {
      ASSERT_FALSE(roteiro.Perguntas().empty());
      // The first question is compared, since the one about the later date must come before any
      // other.
      EXPECT_EQ(roteiro.Perguntas().front().texto, c.pergunta);
    }
  }
  // The refused row of March must have left nothing in the table.
  EXPECT_EQ(Salario(2, "2025-03-01"), "");
}

// The same refusal that outside the web ends as "(cancelado)", with no message, has to reach a web
// client as an error with text.
TEST_P(RuvDMFuncSalarioTeste, NaoNaWebEhUmErroComMensagem) {
  // The mode belongs to the context and not to the module, so it is set before the module opens
  // and put back at the end.
  ModosHost(Contexto()).http = true;
  auto& dm = Salarios();
  Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("2", "01/05/2025", "2400,00")); dm.Gravar(); }),
            kMsgOperacaoCancelada);
  ModosHost(Contexto()).http = false;
}

TEST_P(RuvDMFuncSalarioTeste, ChecagensDoRegistro) {
  struct Caso {
    TnParesCampo campos;
    const char* erro;
  };
  // Every case is refused, so the start date 01/04/2025 can be used again and again. The effect
  // date must lie between the admission, 01/02/2024, and the start of the row: 01/05/2025 falls
  // after the one and 01/01/2024 before the other. Motive 3 requires that date, so leaving it out
  // is an error too. The name before the colon is the field the error is tied to.
  const Caso casos[] = {
      {Linha("1", "01/04/2025", "100,00", "2", {{"DESCRSAL", "Comissão sobre vendas"}}), "VALORSAL: Para Tipo Salário Comissão,\nO valor do Salário informado deve ser igual a 0,00!"},
      {Linha("1", "01/01/2024", "3300,00"), "DATAINICIAL: Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!"},
      {Linha("1", "01/04/2025", "3300,00", "1", {{"CODIGOMOTIVO", "3"}}), "DATAEFEITO: A Data de efeito não pode ser nula."},
      {Linha("1", "01/04/2025", "3300,00", "1", {{"CODIGOMOTIVO", "3"}, {"DATAEFEITO", "01/05/2025"}}),
       "DATAEFEITO: A Data de efeito não pode ser maior que a data de alteração."},
      {Linha("1", "01/04/2025", "3300,00", "1", {{"CODIGOMOTIVO", "3"}, {"DATAEFEITO", "01/01/2024"}}),
       "DATAEFEITO: A Data de efeito não pode ser menor que a data de admissão."},
  };
  auto& dm = Salarios();
  // The commission row is lower than 3.000,00; the row before the admission
  // comes before the newest row: both ask first.
  Responder({"Sim", "Sim"});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    const std::string erro = Erro(dm, [&] { Digitar(dm, c.campos); dm.Gravar(); });
    EXPECT_EQ(erro, c.erro);
  }
  EXPECT_EQ(Salario(1, "2025-04-01"), "");
}

// The table code depends on the company's structure in both directions: without one the field
// refuses typing, with one the save refuses an empty code.
TEST_P(RuvDMFuncSalarioTeste, EstruturaDaEmpresaExigeATabela) {
  auto& dm = Salarios();
  // There is no save in this call: the refusal must come from the field as it is typed.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "01/04/2025", "3300,00", "1", {{"CODIGOTABSAL", "X1"}})); }),
            "CODIGOTABSAL: O campo Tabela Salarial não pode ser alterado")
      << "without a structure there is no table code to type";
  // Drops the half-typed row, so that the next one starts clean in the same module.
  dm.Cancelar();
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET CODIGOESTRUTSAL = 1 WHERE CODIGOEMPRESA = 1");
  // The module is already open when the structure is set, so the new row has to follow the current
  // setting and not the one found at opening.
  Contexto().SetarValorExternalVar("gCodigoEstrutSal", "1");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "01/05/2025", "3300,00")); dm.Gravar(); }),
            std::string("CODIGOTABSAL: ") + kMsgTabelaSalarialNula);
}

// The demo company pays by its salary structure, while its workers' rows
// were stored by value: such a row keeps saving as it is, a new row takes a
// table with values (and its salary), and a table cleared is refused.
TEST_P(RuvDMFuncSalarioTeste, LinhaGuardadaSemTabelaSalvaComAEstruturaDaEmpresa) {
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET CODIGOESTRUTSAL = 1 WHERE CODIGOEMPRESA = 1");
  Contexto().SetarValorExternalVar("gCodigoEstrutSal", "1");
  auto& dm = Salarios();
  auto& ds = dm.nClientDataSet();
  auto posicionar = [&](int contrato, const char* data) { return Posicionar(ds, contrato, data); };
  // The row is edited in a field that has nothing to do with the table. The check of the table
  // must let it through with CODIGOTABSAL still empty, or no older row could be corrected once the
  // company adopts a structure.
  ASSERT_TRUE(posicionar(1, "01/02/2024"));
  ds.Edit();
  DigitarCampo(dm, "DESCRSAL", "Salário de admissão");
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); dm.Gravar(); }), "");
  EXPECT_EQ(Salario(1, "2024-02-01", "DESCRSAL, VALORSAL, CODIGOTABSAL"), "Salário de admissão,3000.00,;");

  Responder({"Sim"});  // lower than Ana's 3.000,00
  // VALORSAL is typed as 0 before the table code, so the 1950.00 expected next can only come from
  // the table. It is checked before the save, as the value has to appear on the form at once.
  Digitar(dm, Linha("1", "01/04/2025", "0", "1", {{"CODIGOTABSAL", "01.01"}}));
  EXPECT_EQ(ds.FieldByName("VALORSAL").ComoDecimal(), fw::teste::Dec("1950.00")) << "the table's value in force";
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Salario(1, "2025-04-01", "CODIGOESTRUTSAL, CODIGOTABSAL, VALORSAL"), "1,01.01,1950.00;");

  ASSERT_TRUE(posicionar(1, "01/04/2025"));
  Responder({"Sim"});  // still lower than 3.000,00
  ds.Edit();
  // Typing, posting and saving are all inside the call, so the refusal is caught whichever step
  // raises it.
  EXPECT_EQ(Erro(dm, [&] { DigitarCampo(dm, "CODIGOTABSAL", ""); ds.Post(); dm.Gravar(); }),
            std::string("CODIGOTABSAL: ") + kMsgTabelaSalarialNula);
  dm.Cancelar();
}

// No amount of a salary row is negative.
TEST_P(RuvDMFuncSalarioTeste, ValoresNegativosRecusadosNoCampo) {
  auto& dm = Salarios();
  // The three amounts are tried one at a time in an otherwise valid row, so the refusal has a
  // single cause.
  for (const char* campo : {"VALORSAL", "COMPLSAL", "ANTECSAL"}) {
    SCOPED_TRACE(campo);
    TnParesCampo linha = Linha("1", "01/04/2025", "3300,00");
    // back() is VALORSAL here because no extras were passed to Linha; the other two amounts are
    // not in the basic row and are added.
    if (std::string_view(campo) == "VALORSAL") linha.back().second = "-3300,00";
    else linha.push_back({campo, "-1,00"});
    // The message carries the field's label, so the expected text is built from the module and
    // does not break if a label changes.
    const std::string rotulo = dm.nClientDataSet().FieldByName(campo).Rotulo();
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, linha); dm.Gravar(); }),
              std::string(campo) + ": Valor inválido para o campo " + rotulo);
    dm.Cancelar();
  }
  EXPECT_EQ(Salario(1, "2025-04-01"), "");
}

TEST_P(RuvDMFuncSalarioTeste, ExclusaoDaLinhaDaAdmissaoOuDeUmaLinhaCalculada) {
  auto& dm = Salarios();
  auto& ds = dm.nClientDataSet();
  auto posicionar = [&](int contrato, const char* data) { return Posicionar(ds, contrato, data); };
  // The admission row is refused before the period check, though a period points at it.
  Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/06/2025")},
                         {"SEQ", 1}, {"CODIGOMOTIVO", 4}, {"TIPOSALARIO", 1}, {"VALORSAL", fw::teste::Dec("3300.00")},
                         {"SALCARNE", fw::teste::Dec("0.00")}});
  // Period 7 points at the admission row and periods 8 and 9 at the June row, by salary date. The
  // second message must therefore list "8, 9" and leave 7 out.
  for (int periodo : {7, 8, 9})
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 1},
                              {"DATASALARIO", fw::teste::Data(periodo == 7 ? "01/02/2024" : "01/06/2025")},
                              {"DATACARGO", fw::teste::Data("01/02/2024")}, {"DATAESCALA", fw::teste::Data("01/02/2024")}});
  // The rows were written straight to the tables, so the module has to read them again before the
  // cursor can find them.
  dm.Refresh();
  ASSERT_TRUE(posicionar(1, "01/02/2024"));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), kMsgHistoricoDaAdmissao);
  ASSERT_TRUE(posicionar(1, "01/06/2025"));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }),
            "Existe período de cálculo utilizando esta informação:\n8, 9\n"
            "Não poderá ser excluído antes de excluir em Utilitários / Ficha Financeira (Digitação)!");
  // Both refused deletes must leave their rows stored.
  EXPECT_EQ(Salario(1, "2025-06-01", "VALORSAL"), "3300.00;");
  EXPECT_EQ(Salario(1, "2024-02-01", "VALORSAL"), "3000.00;");
}

// A row whose alteration event went out gives the exclusion notice as it
// is deleted; a row whose event was only scheduled, or has none, gives none.
TEST_P(RuvDMFuncSalarioTeste, ExclusaoAvisaDoEventoDeExclusaoQuandoEnviado) {
  // The transactions' table belongs to the bookkeeping library: written here
  // by its columns.
  Esvaziar({"ESOCIALDADOSS2206"});
  // The transactions are numbered from 1 below, so rows left in the table could clash with them;
  // the event rows that refer to them are emptied first.
  ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
  struct Caso {
    const char* data;
    int status;  // -1: no event
    bool avisa;
  };
  // Statuses 8 and 7 must give the notice and 0 must not; -1 is a mark of this test for a row
  // without any event.
  const Caso casos[] = {{"01/06/2025", 8, true}, {"01/07/2025", 7, true}, {"01/08/2025", 0, false},
                        {"01/09/2025", -1, false}};
  std::int64_t transacao = 0;
  for (const Caso& c : casos) {
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data(c.data)},
                           {"SEQ", 1}, {"CODIGOMOTIVO", 4}, {"TIPOSALARIO", 1}, {"VALORSAL", fw::teste::Dec("3300.00")},
                           {"SALCARNE", fw::teste::Dec("0.00")}});
    // The salary row is already stored at this point, only its event is left out.
    if (c.status < 0) continue;
    ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, "
                      "DATAHORALCTO, CODIGOUSUARIO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) VALUES "
                      "(1, :T, 1, :D, :H, 1, 'S2206', 1, :S, 2, 1)",
                      {{"T", ++transacao}, {"D", fw::teste::Data(c.data)}, {"H", TnDataHora::Agora()}, {"S", c.status}});
    // The event is tied to the salary row by contract and start date, and to its status by the
    // transaction number, so both inserts must use the same number.
    Semear("ESOCIALDADOSS2206", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", transacao},
                                 {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data(c.data)}});
  }
  auto& dm = Salarios();
  dm.Refresh();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    // A new script for each case keeps the notices apart: the cases that expect none come after
    // those that expect one.
    auto& roteiro = Responder();
    bool achou = false;
    // The search starts over each time because the previous delete moved the cursor. The flag
    // takes the result of every comparison, so it is true only if the loop stopped on a match.
    for (ds.First(); !ds.Eof(); ds.Next())
      if ((achou = ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() == 1 &&
                   ds.FieldByName("DATAINICIAL").ComoData() == fw::teste::Data(c.data)))
        break;
    ASSERT_TRUE(achou);
    EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "");
    const bool avisou = !roteiro.Mensagens().empty() && roteiro.Mensagens().back().texto == kMsgEventoExclusao;
    EXPECT_EQ(avisou, c.avisa);
  }
  // The notice only informs: all four rows must be gone, those with a sent event included.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL >= '2025-06-01'"), "0;");
}

// No salary is typed, so the values come from the row in force on the start date: 2420.00 on
// 01/05/2025, from the row of 01/04/2025. Moving the date to 01/08/2024 must propose again, now
// 2200.00 from the row of 03/06/2024.
TEST_P(RuvDMFuncSalarioTeste, NovaLinhaPartedoSalarioEmVigor) {
  auto& dm = Salarios();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "2");
  DigitarCampo(dm, "DATAINICIAL", "01/05/2025");
  EXPECT_EQ(ds.FieldByName("VALORSAL").ComoString(), "2420.00");
  EXPECT_EQ(ds.FieldByName("CODIGOMOTIVO").ComoString(), "4");
  DigitarCampo(dm, "DATAINICIAL", "01/08/2024");
  EXPECT_EQ(ds.FieldByName("VALORSAL").ComoString(), "2200.00") << "the salary in force on the new date";
  // The row was never posted; it is dropped so that nothing stays pending.
  dm.Cancelar();
}

// The adjustment process opens from the row under its own right: without
// it the action is refused; with it the process opens, nothing said.
TEST_P(RuvDMFuncSalarioTeste, AjusteDeDissidioSoComODireitoDoProcesso) {
  auto& dm = Salarios();
  auto& roteiro = Responder();
  dm.nClientDataSet().First();
  EXPECT_EQ(AcaoDoModulo(dm, "nActAjustarCodigoDissidioFuncSalario").Caption(),
            "Abrir Ajuste de Dissídio no Histórico de Salário");
  // No error and no message together mean that the process opened, rather than answering that it
  // is not available.
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "nActAjustarCodigoDissidioFuncSalario"); }), "");
  EXPECT_TRUE(roteiro.Mensagens().empty());
  // Denies the right to this one action, named "act" plus the process class, and grants all
  // others. The refusal therefore has to come from the process's own right, not from a right of
  // the salary module.
  VerificadorDireitos(Contexto()).podeExecutar = [](const TnAction& a) {
    return a.Nome() != std::string("act") + kClasseAjusteDissidio;
  };
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "nActAjustarCodigoDissidioFuncSalario"); }), kMsgAjusteDissidioSemDireito);
  // The check is held by the context, so it is cleared once the refusal has been seen.
  VerificadorDireitos(Contexto()).podeExecutar = {};
}

// The conditions are met one by one, so each false answer has a known missing one: first the
// calculation form, then the teacher contract. Once the answer is true, a date past 30/06/2025,
// another company and the company setting turned off each make it false again.
TEST_P(RuvDMFuncSalarioTeste, ProfessorSoComCalculoFormaEContratoAtivo) {
  Contexto().SetarValorExternalVar("gUtilCalcProf", "1");
  EXPECT_FALSE(BuscarProfCloudAjax(1, 1, fw::teste::Data("01/04/2025"))) << "calculated as an ordinary worker";
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  EXPECT_FALSE(BuscarProfCloudAjax(1, 1, fw::teste::Data("01/04/2025"))) << "no teacher contract";
  Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPROFTIPOAULA", 1},
                              {"DATAINICIAL", fw::teste::Data("01/03/2025")}, {"DATAFINAL", fw::teste::Data("30/06/2025")},
                              {"CODIGOMOTIVO", 1}});
  EXPECT_TRUE(BuscarProfCloudAjax(1, 1, fw::teste::Data("01/04/2025")));
  EXPECT_FALSE(BuscarProfCloudAjax(1, 1, fw::teste::Data("01/07/2025"))) << "after the teacher contract";
  EXPECT_FALSE(BuscarProfCloudAjax(2, 1, fw::teste::Data("01/04/2025"))) << "another company than the selected";
  Contexto().SetarValorExternalVar("gUtilCalcProf", "0");
  EXPECT_FALSE(BuscarProfCloudAjax(1, 1, fw::teste::Data("01/04/2025")));
}

// Ana as a teacher: her 01/02/2024 row holds two class values.
class RuvDMFuncSalarioProfTeste : public RuvDMFuncSalarioTeste {
 protected:
  // The base runs first, as it prepares the demo data changed here, and its skip has to be tested
  // again because it does not stop this method.
  void SetUp() override {
    RuvDMFuncSalarioTeste::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCSALARIOPROF"});
    Contexto().SetarValorExternalVar("gUtilCalcProf", "1");
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    // SEQFUNCSALARIO 1 ties the class values to the SEQ of Ana's admission row. The two types have
    // different values, 45.00 and 52.50, so a copy that mixed them up would show.
    for (int tipo : {1, 2})
      Semear("FUNCSALARIOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/02/2024")},
                                 {"SEQFUNCSALARIO", 1}, {"CODIGOPROFTIPOAULA", tipo},
                                 {"VALORAULA", fw::teste::Dec(tipo == 1 ? "45.00" : "52.50")}, {"ORIGEMDADO", 2},
                                 {"CODIGOUSUARIO", 1}, {"DATAHORALCTO", TnDataHora::Agora()}});
  }
  // Ordered by the second column, the class type, so that the expected text does not depend on the
  // order in which the copy wrote the rows.
  std::string ValoresAula(const char* data) {
    return Linhas(std::string("SELECT SEQFUNCSALARIO, CODIGOPROFTIPOAULA, VALORAULA FROM FUNCSALARIOPROF WHERE "
                              "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAINICIAL = '") +
                  data + "' ORDER BY 2");
  }
};

TEST_P(RuvDMFuncSalarioProfTeste, SimCopiaOsValoresDeAulaAoGravar) {
  auto& dm = Salarios();
  auto& roteiro = Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "01/04/2025", "3300,00")); dm.Gravar(); }), "");
  ASSERT_FALSE(roteiro.Perguntas().empty());
  // The question about the copy is looked for as the last one asked.
  EXPECT_EQ(roteiro.Perguntas().back().texto, kMsgImportarSalarioProf);
  // The copies carry the new row's start date and its SEQ, 1, with the values unchanged.
  EXPECT_EQ(ValoresAula("2025-04-01"), "1,1,45.00;1,2,52.50;");
}

TEST_P(RuvDMFuncSalarioProfTeste, NaoOuCalculoComumNaoCopia) {
  auto& dm = Salarios();
  // "Não" here declines just the copy and the salary row is still saved, unlike the questions on
  // dates and lower salaries, where it cancels the save.
  Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "01/04/2025", "3300,00")); dm.Gravar(); }), "");
  EXPECT_EQ(ValoresAula("2025-04-01"), "");
  // Changed while the module is open: the next row must follow the contract's present calculation
  // form.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  auto& roteiro = Responder();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "01/05/2025", "3400,00")); dm.Gravar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty()) << "not calculated as a teacher: nothing asked";
  EXPECT_EQ(ValoresAula("2025-05-01"), "");
}

// The copy belongs to the save: a save that fails leaves no class values of
// a salary row that was never written.
TEST_P(RuvDMFuncSalarioProfTeste, GravacaoQueFalhaNaoDeixaValoresDeAula) {
  // The module is opened before the other row is stored, and SEQ 1 is typed instead of left to be
  // numbered. Otherwise the row could take the next free number and the save would not fail.
  auto& dm = Salarios();
  // Another session wrote SEQ 1 of the date meanwhile: this row's write fails.
  Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/04/2025")},
                         {"SEQ", 1}, {"CODIGOMOTIVO", 4}, {"TIPOSALARIO", 1}, {"VALORSAL", fw::teste::Dec("3100.00")},
                         {"SALCARNE", fw::teste::Dec("0.00")}});
  auto& roteiro = Responder({"Sim"});
  // Any error will do, since the failure comes from the write itself and its text is not fixed
  // here.
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, Linha("1", "01/04/2025", "3300,00", "1", {{"SEQ", "1"}})); dm.Gravar(); }), "");
  // Shows that the copy was asked for and accepted before the write failed; without this, the
  // empty result at the end would prove nothing.
  ASSERT_FALSE(roteiro.Perguntas().empty());
  EXPECT_EQ(roteiro.Perguntas().back().texto, kMsgImportarSalarioProf);
  dm.Cancelar();
  // The row of the other session must stay as it was, with 3100.00.
  EXPECT_EQ(Salario(1, "2025-04-01", "SEQ, VALORSAL"), "1,3100.00;");
  EXPECT_EQ(ValoresAula("2025-04-01"), "");
}

// Tests written with TEST_P run only for fixtures that are instantiated, and a derived fixture
// does not take over the instantiation of its base. A new fixture in this file needs its own line
// here.
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncSalarioTeste);
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncSalarioProfTeste);

}  // namespace
}  // namespace nRuvDMFuncSalario_U_test
}  // namespace corvane
