/*
 * Exercises the fixed-entry module as a user would: a test seeds its tables, opens the module,
 * types fields by their text and compares the error, the scripted answers, the field states or the
 * stored rows with literal values. The save checks already run while Digitar enters a record, so
 * many tests end there; Gravar follows where the table itself is examined. Company switches,
 * period and host modes live in the shared context, and a test that changes them between rounds
 * destroys the module so that the next one is built under the new values. Some tests call the
 * payroll rules directly, without the module.
 */
#include "nRuvDMEventoFixo_U.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nReferenciaHorasTeste_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasLancamento_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {
namespace nRuvDMEventoFixo_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;
namespace {

// Each test starts from the demo company with no fixed entries, so record counts and SEQ values
// come from what the test itself stores. Ana Souza is contract 1 and Bruno Lima contract 2; the
// tests add pay items, other companies and entries through the helpers below.
class EventoFixoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base set-up and the demo selection come first, as the rows seeded afterwards belong to
  // that company. Item 4999 has structure 01.03, outside the private-pension group, so the pension
  // rules stay out of the tests that use it.
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"EVENTOFIXO"});
    // 4999: the last user item, entered by value; 10: overtime, by the hour.
    Semear("EVENTO", {{"CODIGOEVENTO", 4999}, {"DESCREVENTO", "Último"}, {"CODIGOPROCED", 3},
                      {"REFEREVENTO", 2}, {"CODIGOESTRUT", "01.03"}});
  }
  // Returns the general module type, which is enough for typing and saving. A test that calls a
  // method of the concrete class opens it through the typed Abrir instead.
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMEventoFixo"); }
  // Shows a null field as "(vazio)", so an expectation can tell a field that was cleared or never
  // filled from one that holds a zero or an empty text.
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? "(vazio)" : f.ComoString();
  }
  // Seeds the other company and its link to company 1 with the same type, so a refusal cannot come
  // from a missing link. The link gets no default cost centre; a test that needs one sets it on
  // OUTRAEMPEMP afterwards.
  void OutraEmpresa(int codigo, int tipo) {
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo}, {"NOMEOUTEMP", "Tomador"}, {"TIPOOUTEMP", tipo}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", codigo}, {"TIPOOUTEMP", tipo}});
  }
  // Stores an entry straight in the table, past the module's typing and saving checks. Unless told
  // otherwise it has reference zero, value 100 and no competences, which makes it open-ended.
  void Guardado(int seq, int contrato, int evento, const std::map<std::string, TnValor>& mais = {}) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"CODIGOFUNCCONTR", contrato},
                                         {"CODIGOEVENTO", evento}, {"REFEREVENTO", TnDecimal()},
                                         {"VALOREVENTO", TnDecimal(100)}, {"ORIGEMDADO", 2}};
    // Assignment by key lets the caller replace a default as well as add a column: {"REFEREVENTO",
    // 630} takes the place of the zero, while {"COMPETFINAL", ...} is added to the row.
    for (const auto& [c, v] : mais) linha[c] = v;
    Semear("EVENTOFIXO", linha);
  }
  // Counts the whole table without a condition, so entries seeded by Guardado are included in the
  // number.
  std::int64_t Quantos() { return PegarQtdRegistro("EVENTOFIXO", "*"); }
};

// Pins both sides of the limit: 5000 is already refused and 4999 still accepted.
TEST_P(EventoFixoTeste, EventoInternoLimpoERecusado) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "5000"); }),
            "CODIGOEVENTO: Os Eventos acima de 5000 não podem ser incluídos! São internos do Sistema.");
  // The refusal also empties the field, so the refused code cannot stay in the record and be saved
  // with it.
  EXPECT_EQ(Texto(dm, "CODIGOEVENTO"), "(vazio)");
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "4999"); }), "");
  EXPECT_EQ(Texto(dm, "CODIGOEVENTO"), "4999");
}

TEST_P(EventoFixoTeste, GravaLancamentoDigitado) {
  auto& dm = Modulo();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "150,00"},
                           {"COMPETINICIAL", "04/2025"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Quantos(), 1);
  // The test never types ORIGEMDADO: the 2 is filled in by the module for an entry made by hand.
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "ORIGEMDADO").ComoInteger(), 2);
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "VALOREVENTO").ComoDecimal(), TnDecimal(150));
}

// Procedure 3 apportioned to an other company needs a value.
TEST_P(EventoFixoTeste, RateadoComValorZeroRecusado) {
  // The other company is what makes the entry apportioned. Without it, or a cost centre, the zero
  // value would not be refused by this rule.
  OutraEmpresa(5, 2);
  struct Caso {
    const char* valor;
    const char* erro;
  };
  // One cent is the smallest value that passes, so the rule looks for exactly zero and not for a
  // minimum amount.
  for (const Caso& c : {Caso{"0", "VALOREVENTO: Este procedimento não permite lançamento rateado com valor zero.\r\n"
                                  "Informe valor ou não informe Outra Empresa / Centro Custo e então informe o evento "
                                  "em Cálculo / Rateio / Exceção"},
                        Caso{"0,01", ""}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"CODIGOOUTEMP", "5"},
                             {"VALOREVENTO", c.valor}});
              }),
              c.erro)
        << c.valor;
  }
}

// The lookup offers no labour-hire company (type 1): typed, it is refused.
TEST_P(EventoFixoTeste, OutraEmpresaDeLocacaoRecusada) {
  // Company and link both exist, so type 1 alone causes the refusal. Typing goes past the lookup's
  // filter, which is why the save has to check the type again.
  OutraEmpresa(6, 1);
  auto& dm = Modulo();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"CODIGOOUTEMP", "6"},
                           {"VALOREVENTO", "10"}});
            }),
            "CODIGOOUTEMP: Valor inválido para Outra Empresa!");
}

// A stored entry with a cost centre matches a new one without.
TEST_P(EventoFixoTeste, LancamentoIgualPerguntaENaoCancela) {
  Guardado(1, 1, 4999, {{"CODIGOCENTROCUSTO", std::int64_t{7}}});
  auto& dm = Modulo();
  // The script holds the answers to give, in order, and records the questions asked; the test
  // needs both to show that exactly one question came up.
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"}}); }),
            kMsgInclusaoCancelada);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaLancamentoIgual);
  // The same entry is typed again with the opposite answer. It needs a new script, as the first
  // one held a single answer.
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"}});
              dm.Gravar();
            }),
            "");
  // The seeded entry plus the confirmed one; the declined attempt left no row behind.
  EXPECT_EQ(Quantos(), 2);
}

// Another contract, item or a different cost centre is no duplicate.
TEST_P(EventoFixoTeste, LancamentoDiferenteNaoPergunta) {
  Guardado(1, 1, 4999, {{"CODIGOCENTROCUSTO", std::int64_t{7}}});
  auto& dm = Modulo();
  // The script is empty because neither entry below is expected to ask anything.
  Responder({});
  // Each round differs from the stored entry in one respect: contract 2 instead of 1, then item
  // 100 instead of 4999.
  for (const TnParesCampo& campos :
       {TnParesCampo{{"CODIGOFUNCCONTR", "2"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"}},
        TnParesCampo{{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "100"}, {"VALOREVENTO", "5"}}}) {
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), "");
    // Drops the typed record, so that the next round is compared with the seeded entry and not
    // with a leftover of this one.
    dm.Cancelar();
  }
}

// With a lowest last competence of 01/2030, the entry that ended in 05/2025 drops out, while the
// one with a null COMPETFINAL stays: a plain comparison with null would have lost it.
TEST_P(EventoFixoTeste, SemCompetenciaFinalSempreListado) {
  Guardado(1, 1, 4999);
  Guardado(2, 1, 100, {{"COMPETFINAL", TnData::DeAnoMesDia(2025, 5, 1)}});
  // The selection is published before the module opens, because its statement is built from it.
  // The value is a text in day/month/year, which the module binds as a date.
  Contexto().SetarValorExternalVar("pCompetFinal_MAIORIGUAL", "01/01/2030");
  auto& dm = Modulo();
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(Texto(dm, "SEQ"), "1");
  // The read-only query takes the same selection and must list the same single entry, here with
  // the contract's name beside it.
  auto& consulta = Abrir("TnRuvDCEventoFixo");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(Texto(consulta, "NOMEFUNC"), "Ana Souza");
}

TEST_P(EventoFixoTeste, CampoInativoGravadoComoZero) {
  // Procedure 10 with reference kind 2 makes 4999 an item entered by value, so its reference is
  // the field that closes.
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = 10, REFEREVENTO = 2 WHERE CODIGOEVENTO = 4999");
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  // Sets the 3 while no item is chosen and the reference is still open. It is then left over in a
  // field that the item closes, which is the case the save has to clean up.
  dm.nClientDataSet().FieldByName("REFEREVENTO").DefinirValor(TnDecimal(3));
  DigitarCampo(dm, "CODIGOEVENTO", "4999");
  EXPECT_FALSE(dm.EstadoCampo("REFEREVENTO").enabled);
  EXPECT_TRUE(dm.EstadoCampo("VALOREVENTO").enabled);
  // A change of the contract opens both again, until the item is typed.
  DigitarCampo(dm, "CODIGOFUNCCONTR", "2");
  EXPECT_TRUE(dm.EstadoCampo("REFEREVENTO").enabled);
  DigitarCampo(dm, "CODIGOEVENTO", "4999");
  EXPECT_FALSE(dm.EstadoCampo("REFEREVENTO").enabled);
  DigitarCampo(dm, "VALOREVENTO", "20");
  // Post alone is enough to show the rule: the leftover 3 turns into 0 in the record itself,
  // before anything is written to the table. The open field keeps its 20.
  dm.nClientDataSet().Post();
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("REFEREVENTO").ComoDecimal().EhZero());
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALOREVENTO").ComoDecimal(), TnDecimal(20));
}

TEST_P(EventoFixoTeste, UsuarioSemPeriodoValidoNaoIncluiNemExclui) {
  Guardado(1, 1, 4999);
  auto& dm = Modulo();
  // The period is turned round, its first day after its last, only once the module is open, so the
  // refusals come from the insert and the delete and not from opening.
  Contexto().SetarValorExternalVar("gDataIniCalc", "31/03/2025");
  Contexto().SetarValorExternalVar("gDataFinCalc", "01/03/2025");
  const std::string erro = "Período inválido: 31/03/2025 a 01/03/2025";
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "100"}, {"VALOREVENTO", "5"}}); }),
            erro);
  // A delete runs the same period check as an insert and gives the same message; the count below
  // shows that the entry is still stored.
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Delete(); }), erro);
  EXPECT_EQ(Quantos(), 1);
}

TEST_P(EventoFixoTeste, ConfiguracaoDoEventoParaAWeb) {
  // Reference kind 3 gives the percent mask, so the cases below cover one item by the hour, one by
  // percentage and one by value.
  ExecutarSQLDireto("UPDATE EVENTO SET REFEREVENTO = 3, CODIGOPROCED = 7 WHERE CODIGOEVENTO = 4999");
  struct Caso {
    int evento;
    const char* json;
  };
  // Item 4321 does not exist: the answer keeps the general number mask and empty texts instead of
  // failing, so the web client always gets the same three keys.
  for (const Caso& c : {Caso{10, R"({"Maskara":"000:00 hs","REFEREVENTO":"1","CODIGOPROCED":"4"})"},
                        Caso{4999, R"({"Maskara":"#.##0,00 %","REFEREVENTO":"3","CODIGOPROCED":"7"})"},
                        Caso{100, R"({"Maskara":"#.##0,00","REFEREVENTO":"2","CODIGOPROCED":"3"})"},
                        Caso{4321, R"({"Maskara":"#.##0,00","REFEREVENTO":"","CODIGOPROCED":""})"}})
    EXPECT_EQ(TnRuvDMEventoFixo::PegarConfigCodigoEvento(0, c.evento), c.json) << c.evento;
  // The same method as the web client reaches it, by name and with a JSON text of parameters. The
  // item may arrive as a quoted number, "100".
  auto metodo = MetodoCloud("TnRuvDMEventoFixo", "PegarConfigCodigoEvento");
  ASSERT_TRUE(metodo);
  auto& dm = Modulo();
  EXPECT_EQ((*metodo)(dm, R"({"ACodigoFuncContrato":1,"ACodigoEvento":"100"})"),
            R"({"Maskara":"#.##0,00","REFEREVENTO":"2","CODIGOPROCED":"3"})");
  // A text that is not wholly a number is refused by the name of its parameter, rather than read
  // up to its leading 100.
  EXPECT_EQ(Erro([&] { (*metodo)(dm, R"({"ACodigoEvento":"100 OR 1=1"})"); }), "Parâmetro inválido: ACodigoEvento");
}

// Demo period 1 is March 2025 (1 to 31): Ana works its 26 days Monday to
// Saturday, 52 overtime hours at most.
TEST_P(EventoFixoTeste, LimiteDeHorasExtras) {
  // The limit adds up stored entries, so the variable ones are emptied first and the single row
  // seeded below is the whole starting balance.
  Esvaziar({"EVENTOVARIAVEL"});
  // March 2025 has 31 days and five Sundays (2, 9, 16, 23 and 30), which leaves 26. Two hours a
  // day give 52 hours, or 3120 minutes.
  EXPECT_EQ(DiasUteisContrato(TnData::DeAnoMesDia(2025, 3, 1), TnData::DeAnoMesDia(2025, 3, 31), TnData(), TnData()),
            26);
  // 3000 minutes are 50 of the 52 hours, so 120 more reach the limit and 121 pass it by one
  // minute.
  Semear("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 1},
                            {"CODIGOEVENTO", 10}, {"REFEREVENTO", TnDecimal(3000)}, {"VALOREVENTO", TnDecimal()}});
  struct Caso {
    int contrato, evento, minutos;
    std::vector<std::string> respostas;
    bool aceito;
  };
  const Caso casos[] = {{1, 10, 120, {}, true},        // 3000 + 120 = 3120: the limit, reached
                        {1, 10, 121, {"Sim"}, true},   // passed, confirmed
                        {1, 10, 121, {"Não"}, false},  // passed, declined
                        {1, 100, 9999, {}, true},      // not overtime
                        {0, 10, 9999, {}, true}};      // no contract
  for (const Caso& c : casos) {
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(ValidarEventoHoraExtra(1, c.contrato, c.evento, 1, TnDecimal(c.minutos)), c.aceito) << c.minutos;
    // Comparing questions with scripted answers also shows silence: the entries within the limit,
    // of another item or without a contract must be accepted without asking.
    EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size()) << c.minutos;
  }
  std::vector<std::string> mensagens;
  // Given a list, the check puts its text there and returns false without a person to ask. The
  // text names the limit as time, 3120 minutes being 52:00.
  EXPECT_FALSE(ValidarEventoHoraExtra(1, 1, 10, 1, TnDecimal(121), &mensagens));
  ASSERT_EQ(mensagens.size(), 1u);
  EXPECT_NE(mensagens[0].find("52:00"), std::string::npos) << mensagens[0];
}

TEST_P(EventoFixoTeste, HoraExtraRecusadaParaSemSalvar) {
  // With no variable entries, the typed 66:40 passes the limit alone: it is 4000 minutes against
  // 3120.
  Esvaziar({"EVENTOVARIAVEL"});
  auto& dm = Modulo();
  Responder({"Não"});
  // Declining the overtime question stops the save with the cancel error, and no row reaches the
  // table.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "10"}, {"REFEREVENTO", "66:40"}}); }),
            kCancelado);
  EXPECT_EQ(Quantos(), 0);
}

// An overtime entry's reference, kept in minutes, reads as time in the form
// and the grid, its empty field hints hh:mm, and it is typed as hh:mm or
// hours; a text that is no time is refused on the field, the minutes kept.
TEST_P(EventoFixoTeste, ReferenciaDoEventoDeHorasEmHoras) {
  Esvaziar({"EVENTOVARIAVEL"});
  // 630 minutes read as 10:30. The value is zero because an item by the hour is entered by its
  // reference.
  Guardado(1, 1, 10, {{"REFEREVENTO", TnDecimal(630)}, {"VALOREVENTO", TnDecimal()}});
  auto& dm = Modulo();
  TnField& referencia = dm.nClientDataSet().FieldByName("REFEREVENTO");
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  // The hints belong to an interface that the concrete module implements and the general module
  // type does not show, hence the cast across; the reference form throws if the interface is
  // missing.
  auto& textos = dynamic_cast<fw::ITnTextosGrade&>(dm);
  EXPECT_EQ(textos.DicaDoCampo(referencia), "hh:mm");
  EXPECT_EQ(textos.DicaDoCampo(dm.nClientDataSet().FieldByName("VALOREVENTO")), "");
  Responder({});
  teste::ConferirReferenciaEmHoras(dm, 0);
  dm.Gravar();
  // The shared check leaves 510 minutes, 8:30, in the field. Reading it back from the table shows
  // that minutes are stored, not the text shown.
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "REFEREVENTO", "SEQ = 1").ComoDecimal(), TnDecimal(510));
  // An item entered by value keeps its reference's own reading.
  DigitarCampo(dm, "CODIGOEVENTO", "4999");
  EXPECT_EQ(textos.DicaDoCampo(referencia), "");
  dm.Cancelar();
}

// Nature 9999 ended in 2024; the rubric is read at the last competence.
TEST_P(EventoFixoTeste, RubricaESocialVigenteNaCompetenciaFinal) {
  Semear("ESOCIALEVENTO", {{"CODIGOEVENTOESOCIAL", 9999}, {"NATUREZA", "Encerrada"},
                           {"DATAINICIAL", TnData::DeAnoMesDia(2018, 1, 1)},
                           {"DATAFINAL", TnData::DeAnoMesDia(2024, 12, 31)}});
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 9999 WHERE CODIGOEVENTO = 4999");
  const std::string recusa = "A natureza da rubrica eSocial 9999 do evento 4999 não está vigente na competência ";
  struct Caso {
    const char* gerar;
    const char* final;
    std::string erro;
  };
  // Every case starts in 01/2024, while the nature was still valid, so the last competence alone
  // decides: 12/2024 is its final month and passes, 06/2025 and an open end do not. With
  // GERARESOCIAL at 0 the nature is not checked at all.
  for (const Caso& c : {Caso{"1", "06/2025", recusa + "06/2025 (Competência Final)."},
                        Caso{"1", "", recusa + "em aberto (Competência Final)."}, Caso{"1", "12/2024", ""},
                        Caso{"0", "06/2025", ""}}) {
    ExecutarSQLDireto("UPDATE EVENTO SET GERARESOCIAL = :G WHERE CODIGOEVENTO = 4999", {{"G", c.gerar}});
    auto& dm = Modulo();
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"},
                        {"COMPETINICIAL", "01/2024"}};
    // An open end is tested by leaving the field untouched, so it stays null.
    if (*c.final) campos.push_back({"COMPETFINAL", c.final});
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), c.erro) << c.gerar << " " << c.final;
  }
}

TEST(EstruturaPrevidencia, DoGrupoDaPrevidenciaComplementar) {
  for (const auto& [estrutura, previdencia] :
       std::vector<std::pair<const char*, bool>>{{"97.10.05", true}, {"97.10.20", true}, {"97.10.12.01", true},
                                                 {"97.10.04", false}, {"97.10.21", false}, {"97.10", false},
                                                 {"97.105", false}, {"97.11.05", false}})
    EXPECT_EQ(EhEstruturaPrevidenciaComplementar(estrutura), previdencia) << estrutura;
}

// Item 4998 is a private-pension item; Ana's plan starts in February 2025.
TEST_P(EventoFixoTeste, PrevidenciaComplementarPedePlanoEEncerraOAnterior) {
  Semear("EVENTO", {{"CODIGOEVENTO", 4998}, {"DESCREVENTO", "Previdência"}, {"CODIGOPROCED", 3},
                    {"REFEREVENTO", 2}, {"CODIGOESTRUT", "97.10.05"}});
  // Saves as well as types, because closing the earlier entry happens with the save. It returns
  // the error text, so each step below is one start competence and its outcome.
  const auto incluir = [&](const char* inicio) {
    auto& dm = Modulo();
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4998"}, {"VALOREVENTO", "80"},
                   {"COMPETINICIAL", inicio}});
      dm.Gravar();
    });
  };
  EXPECT_EQ(incluir("03/2025"), kMsgSemPlanoPrevidencia);
  Semear("FUNCPREVPRIVADA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPREVPRIVADA", 1}});
  // The plan begins on 10 February, but competences are compared by month: 02/2025 is the first
  // one allowed and 01/2025 is refused.
  Semear("FUNCPREVPRIVADADET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                                {"DATA", TnData::DeAnoMesDia(2025, 2, 10)}, {"OPERACAO", "D"}});
  EXPECT_EQ(incluir("01/2025"), "Evento de previdência complementar: a competência inicial é anterior ao início do "
                                "plano de previdência do funcionário (02/2025).");
  Guardado(1, 1, 4998, {{"COMPETINICIAL", TnData::DeAnoMesDia(2025, 2, 1)}});
  // An entry of another item with the same start, there to show that only entries of the pension
  // item are closed.
  Guardado(2, 1, 4999, {{"COMPETINICIAL", TnData::DeAnoMesDia(2025, 2, 1)}});
  // SEQ 1 has the same contract and item as the new entry, so the save asks about an equal entry
  // and needs a "Sim" to go on.
  Responder({"Sim"});
  EXPECT_EQ(incluir("05/2025"), "");
  // The new entry starts in 05/2025, so the earlier one ends in the month before it, 04/2025, and
  // the two do not overlap.
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "COMPETFINAL", "SEQ = 1").ComoData(), TnData::DeAnoMesDia(2025, 4, 1));
  EXPECT_TRUE(PegarValorCampo("EVENTOFIXO", "COMPETFINAL", "SEQ = 2").EhNulo());
}

TEST_P(EventoFixoTeste, CentroCustoPadraoDaOutraEmpresa) {
  OutraEmpresa(5, 2);
  ExecutarSQLDireto("UPDATE OUTRAEMPEMP SET CODIGOCENTROCUSTO = 77 WHERE CODIGOEMPRESA = 1 AND CODIGOOUTEMP = 5");
  EXPECT_EQ(BuscarCentroCustoPadrao(1, 5), 77);
  // Zero is the answer for no default found, not a cost centre.
  EXPECT_EQ(BuscarCentroCustoPadrao(1, 10), 0);
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  // DigitarCampo also leaves the field, and leaving it is what proposes the default outside the
  // web executable.
  DigitarCampo(dm, "CODIGOOUTEMP", "5");
  EXPECT_EQ(Texto(dm, "CODIGOCENTROCUSTO"), "77");
  dm.Cancelar();
  // A cost centre other than the company's default is refused, with the error on the other
  // company's field. The centre is typed after the company, as the proposed 77 would otherwise
  // replace it.
  for (const auto& [centro, erro] : std::vector<std::pair<const char*, std::string>>{
           {"78", std::string("CODIGOOUTEMP: ") + kMsgCentroCustoPadrao}, {"77", ""}}) {
    auto& m = Modulo();
    EXPECT_EQ(Erro(m, [&] {
                Digitar(m, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"},
                            {"CODIGOOUTEMP", "5"}, {"CODIGOCENTROCUSTO", centro}});
              }),
              erro)
        << centro;
  }
}

// The dismissal date follows the worker's name in the grid.
TEST_P(EventoFixoTeste, LinhaDeContratoDemitidoEmVermelho) {
  Guardado(1, 1, 4999);
  Guardado(2, 2, 4999);
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                    {{"D", TnData::DeAnoMesDia(2025, 3, 20)}});
  // Opened by its concrete type, because the row colour is asked of the module itself.
  auto& dm = Abrir<TnRuvDMEventoFixo>("TnRuvDMEventoFixo");
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 2);
  EXPECT_EQ(dm.CorDaLinha(0), "");
  EXPECT_EQ(dm.CorDaLinha(1), "red");
  // Asks for the descriptions of two rows from row 0. The worker still employed shows the name
  // alone, the dismissed one the name and the date.
  const auto descricoes = DescricoesLookup(dm, {&dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR")}, 0, 2);
  ASSERT_TRUE(descricoes.contains("CODIGOFUNCCONTR"));
  EXPECT_EQ(descricoes.at("CODIGOFUNCCONTR"), (std::vector<std::string>{"Ana Souza", "Bruno Lima - 20/03/2025"}));
}

// Procedure 75 is entered by reference in a fixed entry, also where the
// web expressions decide; elsewhere by value.
TEST_P(EventoFixoTeste, Procedimento75PelaReferenciaTambemNasExpressoesDaNuvem) {
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = 75, REFEREVENTO = 2 WHERE CODIGOEVENTO = 4999");
  // The mode is set before the module is opened, because the field definitions receive their web
  // expressions when it is built.
  ModosHost(Contexto()).cloud = true;
  auto& dm = Modulo();
  // Makes sure the web expressions are really in place; without them the rest would pass through
  // the ordinary code and prove nothing about them.
  ASSERT_NE(dm.GetDefinicao("REFEREVENTO").Expressao(TnSlotExpressao::Valor), "");
  EXPECT_EQ(dm.GetDefinicao("CODIGOFUNCCONTR").LinkLookupResultField(), "NOMEFUNC");  // the name alone there
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"REFEREVENTO", "10"}});
              EXPECT_TRUE(dm.EstadoCampo("REFEREVENTO").enabled);
              EXPECT_FALSE(dm.EstadoCampo("VALOREVENTO").enabled);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "REFEREVENTO").ComoDecimal(), TnDecimal(10));
  EXPECT_TRUE(PegarValorCampo("EVENTOFIXO", "VALOREVENTO").ComoDecimal().EhZero());
  // A row that holds just the item, with no fixed-entry module behind it, stands for any other
  // screen: the same item is there entered by value and not by reference.
  TnLinhaExpressaoValores outraTela(&Contexto());
  outraTela.DefinirCampo("CODIGOEVENTO", 4999);
  for (const auto& [funcao, esperado] : {std::pair{"VERIFICACAMPOREFERENCIA", false}, std::pair{"VERIFICACAMPOVALOR", true}})
    EXPECT_EQ(TnExpressaoCompilada(std::string("EXTERNO(\"") + funcao + "\", [CODIGOEVENTO])").AvaliarCondicao(outraTela),
              esperado)
        << funcao;
}

// In the web executable each other company typed brings its default cost
// centre over the one there, and the person may type another after it;
// elsewhere leaving the other company proposes it (CentroCustoPadraoDaOutraEmpresa).
TEST_P(EventoFixoTeste, CentroCustoPadraoNaWebSegueCadaOutraEmpresa) {
  OutraEmpresa(5, 2);
  OutraEmpresa(6, 2);
  // The default is the company's code times 11, so 55 and 66 tell which company a cost centre came
  // from.
  ExecutarSQLDireto("UPDATE OUTRAEMPEMP SET CODIGOCENTROCUSTO = CODIGOOUTEMP * 11 WHERE CODIGOEMPRESA = 1");
  struct Caso {
    bool web;
    const char *depoisDa5, *depoisDa6;
  };
  for (const Caso& c : {Caso{true, "55", "66"}, Caso{false, "(vazio)", "(vazio)"}}) {
    ModosHost(Contexto()).httpExe = c.web;
    auto& dm = Modulo();
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    // DefinirValor changes the field without leaving it. The web executable reacts to the change
    // itself; elsewhere the cost centre stays empty until the field is left.
    ds.FieldByName("CODIGOOUTEMP").DefinirValor(5);
    EXPECT_EQ(Texto(dm, "CODIGOCENTROCUSTO"), c.depoisDa5) << c.web;
    ds.FieldByName("CODIGOOUTEMP").DefinirValor(6);
    EXPECT_EQ(Texto(dm, "CODIGOCENTROCUSTO"), c.depoisDa6) << c.web;
    DigitarCampo(dm, "CODIGOCENTROCUSTO", "99");
    EXPECT_EQ(Texto(dm, "CODIGOCENTROCUSTO"), "99") << c.web;
    // Typing and leaving the field brings the default in both modes, and it replaces the 99 typed
    // before.
    DigitarCampo(dm, "CODIGOOUTEMP", "5");
    EXPECT_EQ(Texto(dm, "CODIGOCENTROCUSTO"), "55") << c.web;
    dm.Cancelar();
    // Destroys the module so that the next round builds it under the other host mode.
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoFixo");
  }
}

// A new entry of a normal-hours item (procedure 1) takes the contract's
// latest apportionment line, else its other-company allocation in the
// active period (March 2025).
TEST_P(EventoFixoTeste, RateioDoContratoPropostoNaInclusao) {
  Semear("EVENTO", {{"CODIGOEVENTO", 4997}, {"DESCREVENTO", "Horas Normais"}, {"CODIGOPROCED", 1},
                    {"REFEREVENTO", 1}, {"CODIGOESTRUT", "01.01"}});
  for (int outra : {5, 6, 7}) OutraEmpresa(outra, 2);
  Esvaziar({"FUNCRATEIO", "FUNCOUTRAEMP"});
  const auto rateio = [&](int contrato, const char* compet, int seq, int outra, std::int64_t centro) {
    Semear("FUNCRATEIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"COMPETINICIAL", fw::teste::Data(compet)},
                          {"SEQ", seq}, {"CODIGOOUTEMP", outra}, {"CODIGOCENTROCUSTO", centro},
                          {"PERCENTUAL", TnDecimal(50)}});
  };
  // Contract 1 has an older line for company 7 and two of 01/2025: the latest competence wins, and
  // within it the lowest SEQ, so company 5 with centre 50 is expected.
  rateio(1, "01/01/2024", 1, 7, 70);
  rateio(1, "01/01/2025", 1, 5, 50);
  rateio(1, "01/01/2025", 2, 6, 60);
  const auto alocacao = [&](int contrato, const char* de, const char* ate, int outra, std::int64_t centro) {
    Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", fw::teste::Data(de)},
                            {"DATAFINAL", fw::teste::Data(ate)}, {"CODIGOOUTEMP", outra}, {"CODIGOCENTROCUSTO", centro}});
  };
  // Contract 1 is also allocated to company 7 in March, which must lose to its apportionment
  // lines.
  alocacao(1, "01/03/2025", "31/03/2025", 7, 70);
  // This allocation ends on 15 March: covering part of the active period is enough for it to be
  // proposed.
  alocacao(2, "01/01/2025", "15/03/2025", 6, 60);
  alocacao(3, "01/04/2025", "30/04/2025", 7, 70);
  struct Caso {
    const char* criterio;
    const char *contrato, *evento;
    const char *outra, *centro;
  };
  const Caso casos[] = {{"1", "1", "4997", "5", "50"},               // the latest lines, the first of them
                        {"1", "2", "4997", "6", "60"},               // no lines: the allocation in March
                        {"1", "3", "4997", "(vazio)", "(vazio)"},    // an allocation of April only
                        {"1", "1", "4999", "(vazio)", "(vazio)"},    // not a normal-hours item
                        {"0", "1", "4997", "(vazio)", "(vazio)"}};   // the company's criterion off
  for (const Caso& c : casos) {
    Contexto().SetarValorExternalVar("gHoraNormalCritRat", c.criterio);
    Contexto().SetarValorExternalVar("gUtilRateio", "1");
    Contexto().SetarValorExternalVar("gRateioGerencial", "1");
    auto& dm = Modulo();
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOFUNCCONTR", c.contrato);
    DigitarCampo(dm, "CODIGOEVENTO", c.evento);
    const std::string nome = std::string(c.criterio) + "/" + c.contrato + "/" + c.evento;
    EXPECT_EQ(Texto(dm, "CODIGOOUTEMP"), c.outra) << nome;
    EXPECT_EQ(Texto(dm, "CODIGOCENTROCUSTO"), c.centro) << nome;
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoFixo");
  }
  // Only a new entry: a stored one keeps what it has.
  Guardado(1, 1, 4999);
  // The last round left the criterion off. It is switched on again, or the empty field below would
  // prove nothing about stored entries.
  Contexto().SetarValorExternalVar("gHoraNormalCritRat", "1");
  auto& dm = Modulo();
  IniciarAlteracao(dm);
  DigitarCampo(dm, "CODIGOEVENTO", "4997");
  EXPECT_EQ(Texto(dm, "CODIGOOUTEMP"), "(vazio)");
  dm.Cancelar();
}

// The cost centre, other company and class type show only with the
// company's switches, also after the other company is typed.
TEST_P(EventoFixoTeste, ColunasDoRateioSoComAsChavesDaEmpresa) {
  OutraEmpresa(5, 2);
  for (const char* ligada : {"0", "1"}) {
    // The three switches go together, so each round expects all three columns hidden or all three
    // shown.
    for (const char* chave : {"gUtilRateio", "gRateioGerencial", "gUtilCalcProf"})
      Contexto().SetarValorExternalVar(chave, ligada);
    auto& dm = Modulo();
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOOUTEMP", "5");
    for (const char* campo : {"CODIGOCENTROCUSTO", "CODIGOOUTEMP", "CODIGOPROFTIPOAULA"}) {
      EXPECT_EQ(dm.EstadoCampo(campo).visible, *ligada == '1') << campo << " " << ligada;
      // The module's field state and the dataset's own Visible flag are checked apart, since they
      // must not disagree after the other company is typed.
      EXPECT_EQ(dm.nClientDataSet().FieldByName(campo).Visible, *ligada == '1') << campo << " " << ligada;
    }
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoFixo");
  }
}

// The pension items are entered per worker: the screens of the company's
// fixed items and of the standard entries refuse them.
TEST_P(EventoFixoTeste, PrevidenciaSoPelasRotinasPorFuncionario) {
  Semear("EVENTO", {{"CODIGOEVENTO", 4998}, {"DESCREVENTO", "Previdência"}, {"CODIGOPROCED", 3},
                    {"REFEREVENTO", 2}, {"CODIGOESTRUT", "97.10.20"}});
  // 4998 sits at 97.10.20, the last structure of the pension group; 4999 is outside it, and 4321
  // does not exist, which counts as not refused.
  for (const auto& [evento, recusado] : {std::pair{4998, true}, std::pair{4999, false}, std::pair{4321, false}})
    EXPECT_EQ(TnRuvUtilPrevidenciaComplementar().Evento(evento).ValidarCadastroEventoRotinaInvalida(), recusado)
        << evento;
}

// "Imprimir" opens the fixed-entry report once one is installed.
TEST_P(EventoFixoTeste, ImprimirComORelatorioInstalado) {
  // With no report registered the action is missing altogether, not merely disabled.
  EXPECT_EQ(Modulo().ActionsDataSet().FindAction("actImprimir"), nullptr);
  // The actions are made with the module, so it is destroyed here and opened again after the
  // report is registered.
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoFixo");
  TnDM* aberto = nullptr;
  RegistrarRelatorio(kRelatorioEventoFixo, [&aberto](TnDM& modulo) { aberto = &modulo; });
  auto& dm = Modulo();
  // The error is held in a variable until the report is removed, so a failing action does not
  // leave behind a report whose callback refers to a local of this test.
  const std::string erro = Erro([&] { ExecutarAcaoModulo(dm, "Imprimir"); });
  RemoverRelatorio(kRelatorioEventoFixo);
  EXPECT_EQ(erro, "");
  EXPECT_EQ(aberto, &dm);
}

TEST_P(EventoFixoTeste, LookupDoEventoSemOsInternos) {
  auto& dm = Modulo();
  const TnField& evento = dm.nClientDataSet().FieldByName("CODIGOEVENTO");
  std::string filtro;
  // With an empty filter the condition stands alone, without brackets or a leading "and".
  dm.DepoisCriarFiltro(evento, filtro);
  EXPECT_EQ(filtro, "CODIGOEVENTO < 5000");
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 10}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                       {"STATUS", 1}});
  // Only item 11, with status 2, is kept out of the lookup; item 10, with status 1, stays.
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 11}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                       {"STATUS", 2}});
  filtro = "TIPOEVENTO = 1";
  dm.DepoisCriarFiltro(evento, filtro);
  // The filter already there is put in brackets before each condition is joined, so an "or" inside
  // it could not weaken the ones added.
  EXPECT_EQ(filtro, "((TIPOEVENTO = 1) and CODIGOEVENTO NOT IN (11)) and CODIGOEVENTO < 5000");
  // The method adds to the text it receives, so the earlier conditions are cleared before another
  // field is tried.
  filtro.clear();
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOOUTEMP"), filtro);
  EXPECT_EQ(filtro, " TIPOOUTEMP <> 1");
}

// TEST_P bodies run only through an instantiation like this one, which has to follow them;
// EstruturaPrevidencia is a plain TEST and runs without it.
TAVIREL_NOS_DOIS_MOTORES(EventoFixoTeste);

}  // namespace
}  // namespace nRuvDMEventoFixo_U_test
}  // namespace corvane
