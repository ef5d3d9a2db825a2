/*
 * Tests variable-entry screens against a seeded demo company: one fixed on a worker, one on a pay
 * item. Most tests put rows or settings straight into the database, open a screen, move its
 * selector, type fields and save, then compare the error text, the questions asked and the stored
 * rows. The prepared answers must be set before the save that asks for them, and a screen is
 * closed before the next case so that it starts afresh. The second fixture builds on the first and
 * makes a complementary period the active one. A last test checks a comparison rule alone, without
 * a screen.
 */
#include "nRuvDMEventoVarPaiFunc_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "nRuvDMEventoVariavelEve_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasComplementar_U.h"

namespace corvane {
namespace nRuvDMEventoVarPaiFunc_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// Demo period 1 is March 2025 (calculated: Bruno, contract 2, has 600
// minutes of overtime, item 10).
// Ana is contract 1, Bruno 2, Carla 3, Diego 4.
class EntradaPorSeletorTeste : public fw::teste::TnTesteModulo {
 protected:
  // The order counts: the base prepares the environment, the demo is selected, and only then are
  // rows removed and seeded. Tests that expect no question depend on the delete, because a marker
  // left in another period could raise one more.
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    // The demo's 13th-salary periods of 2026 are calculated too: entering in
    // March would ask about them.
    ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO <> 1");
    // 4999: the last user item, entered by value.
    Semear("EVENTO", {{"CODIGOEVENTO", 4999}, {"DESCREVENTO", "Último"}, {"CODIGOPROCED", 3},
                      {"REFEREVENTO", 2}, {"CODIGOESTRUT", "01.03"}});
  }
  // Both openers return the common base class, so one test body can drive either screen and choose
  // it with a flag.
  TnRuvDMCadEventoBase& PorFuncionario() { return Abrir<TnRuvDMCadEventoBase>("TnRuvDMEventoVarPaiFunc"); }
  TnRuvDMCadEventoBase& PorEvento() { return Abrir<TnRuvDMCadEventoBase>("TnRuvDMEventoVariavelEve"); }
  // Destroys both screens by class name, also where a test opened just one. References taken from
  // the openers are dead afterwards, so callers open again instead of reusing them.
  void Fechar() {
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoVarPaiFunc");
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoVariavelEve");
  }
  // Writes an entry directly to the table, so none of the screen's checks run on it. The reference
  // of an hours item is in minutes: 600 stands for 10:00.
  void Guardado(int periodo, int seq, int contrato, int evento, TnDecimal referencia, TnDecimal valor,
                const std::map<std::string, TnValor>& mais = {}) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"SEQ", seq},
                                         {"CODIGOFUNCCONTR", contrato}, {"CODIGOEVENTO", evento},
                                         {"REFEREVENTO", referencia}, {"VALOREVENTO", valor}, {"ORIGEMDADO", 2}};
    // Applied last, so a caller can add a column or replace one of the defaults above.
    for (const auto& [c, v] : mais) linha[c] = v;
    Semear("EVENTOVARIAVEL", linha);
  }
  // Rewrites item 4999 in place. With the default procedure, Item("01.03") gives back the
  // structure and procedure seeded in SetUp, which the table-driven tests use to undo the previous
  // case.
  void Item(const char* estrutura, int proced = 3) {
    ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = :S, CODIGOPROCED = :P WHERE CODIGOEVENTO = 4999",
                      {{"S", estrutura}, {"P", proced}});
  }
  // Ana's entry of `evento` through either screen: the selector holds what
  // the screen fixes, the other side is typed.
  std::string Incluir(bool porFuncionario, const TnParesCampo& mais, int evento = 4999) {
    auto& dm = porFuncionario ? PorFuncionario() : PorEvento();
    // The selector goes first because the new row takes its fixed side from it: worker 1 on one
    // screen, the item on the other.
    dm.SelecionarCodigo(porFuncionario ? 1 : evento);
    TnParesCampo campos{{porFuncionario ? "CODIGOEVENTO" : "CODIGOFUNCCONTR",
                         porFuncionario ? std::to_string(evento) : "1"}};
    // The extra fields come after the item or worker, so an amount is typed when the row already
    // has both sides.
    campos.insert(campos.end(), mais.begin(), mais.end());
    // Typing and saving share one guard, so a refusal by a field and a refusal on saving come back
    // the same way. An empty string means that the entry was saved.
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  // Counts the whole table with no filter, so the number means something only after the test has
  // emptied it.
  std::int64_t Quantos() { return PegarQtdRegistro("EVENTOVARIAVEL", "*"); }
};

// ---------------------------------------------------------------- the selector

TEST_P(EntradaPorSeletorTeste, SeletorDeFuncionarioMostraSoOsDoFuncionarioENavega) {
  // One row for worker 1, two for worker 2 and none for worker 3: the three record counts differ,
  // so a list that failed to follow the selector would show.
  Esvaziar({"EVENTOVARIAVEL"});
  Guardado(1, 1, 1, 4999, TnDecimal(), TnDecimal(10));
  Guardado(1, 2, 2, 4999, TnDecimal(), TnDecimal(20));
  Guardado(1, 3, 2, 10, TnDecimal(600), TnDecimal());
  // Diego, dismissed, is not in the list.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = '2026-05-31' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  auto& dm = PorFuncionario();
  const std::vector<int>& lista = dm.ListaNavegacao();
  // Stops the test before begin() + 3 below could run past the end of a shorter list.
  ASSERT_GE(lista.size(), 3u);
  EXPECT_EQ(std::vector<int>(lista.begin(), lista.begin() + 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(std::count(lista.begin(), lista.end(), 4), 0);
  EXPECT_EQ(dm.CodigoSeletor(), 1);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  // At the first worker "previous" applies the same one again.
  dm.actAnterior();
  EXPECT_EQ(dm.CodigoSeletor(), 1);
  dm.actProximo();
  EXPECT_EQ(dm.CodigoSeletor(), 2);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
  dm.actProximo();
  EXPECT_EQ(dm.CodigoSeletor(), 3);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 0);
  // At the last one "next" applies the same one again.
  for (std::size_t i = 0; i < lista.size(); ++i) dm.actProximo();
  // From worker 3, at index 2, the end is size - 3 steps away. The loop takes size steps, so the
  // last three are pressed at the end and must stay there.
  EXPECT_EQ(dm.CodigoSeletor(), lista.back());
  // Typed as the person does; the dismissal shows beside it.
  DigitarCampo(dm, kSeletorFuncionario, "4");
  // A dismissed worker is missing from the navigation list but can still be typed. The stored
  // 2026-05-31 shows as day/month/year after the label.
  EXPECT_EQ(TextoStatus(dm, kStatusDataDemissao).texto, std::string(kTextoDataDemissao) + "31/05/2026");
  DigitarCampo(dm, kSeletorFuncionario, "2");
  // Bruno has no dismissal, so the text must be emptied; otherwise Diego's date would remain
  // beside another worker.
  EXPECT_EQ(TextoStatus(dm, kStatusDataDemissao).texto, "");
  EXPECT_EQ(TextoStatus(dm, kStatusDataAdmissao).texto, std::string(kTextoDataAdmissao) + "03/06/2024");
}

// With no worker or item chosen, the list must be empty and a new row must be refused, each screen
// with its own message.
TEST_P(EntradaPorSeletorTeste, SeletorVazioNaoInclui) {
  for (bool porFuncionario : {true, false}) {
    auto& dm = porFuncionario ? PorFuncionario() : PorEvento();
    DigitarCampo(dm, dm.NomeSeletor(), "");
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), 0);
    // The refusal comes from Append itself, before any field is typed.
    EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Append(); }),
              porFuncionario ? kMsgSelecioneFuncionario : kMsgSelecioneEvento);
    Fechar();
  }
}

// A caller's worker (pCodigoFuncContr): fixed, and the buttons stay on it.
TEST_P(EntradaPorSeletorTeste, SeletorFixadoFicaNoFuncionario) {
  auto& dm = PorFuncionario();
  // Fixing the selector cuts the navigation list to that one worker, which is why next and
  // previous both end on 3.
  dm.FixarSeletor(3);
  EXPECT_EQ(dm.ListaNavegacao(), (std::vector<int>{3}));
  dm.actProximo();
  EXPECT_EQ(dm.CodigoSeletor(), 3);
  dm.actAnterior();
  EXPECT_EQ(dm.CodigoSeletor(), 3);
  EXPECT_FALSE(Erro([&] { DigitarCampo(dm, kSeletorFuncionario, "2"); }).empty());
  // The refused typing must also leave the selector as it was, not just report an error.
  EXPECT_EQ(dm.CodigoSeletor(), 3);
}

// The same fixing, requested through the parameter text when the screen is created instead of by a
// call afterwards.
TEST_P(EntradaPorSeletorTeste, ParametroDoChamadorFixaOSeletor) {
  // The cast is to a reference, so a class of another type throws here instead of giving a null
  // pointer.
  auto& dm = dynamic_cast<TnRuvDMCadEventoBase&>(
      InstanciasDM(Contexto()).CriarDM("TnRuvDMEventoVarPaiFunc", nullptr, "_Dissidio", "pCodigoFuncContr=2"));
  EXPECT_EQ(dm.CodigoSeletor(), 2);
  EXPECT_EQ(dm.ListaNavegacao(), (std::vector<int>{2}));
  EXPECT_FALSE(EntradaLivreHabilitada(dm, kSeletorFuncionario));
  std::string filtro;
  dm.DepoisCriarFiltroLista(filtro);
  // The list filter holds the period alone; the fixed worker is not part of it.
  EXPECT_EQ(filtro, "CODIGOPERCALCULO = 1");
  // This instance was created here and not through the openers, so the test destroys it itself. dm
  // must not be used after this.
  InstanciasDM(Contexto()).DestruirDM(&dm);
}

// The command line types the selector beside the fields: the new row takes it.
TEST_P(EntradaPorSeletorTeste, NovaLinhaTomaOSeletor) {
  Esvaziar({"EVENTOVARIAVEL"});
  auto& dm = PorFuncionario();
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{kSeletorFuncionario, "2"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "15"}});
            }),
            "");
  // Contract 2 was given only as the selector, period 1 comes from the active selection, and SEQ
  // is 1 because the table was emptied first.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, VALOREVENTO FROM EVENTOVARIAVEL"), "2,1,1,15.00;");
  EXPECT_EQ(dm.CodigoSeletor(), 2);
  auto& eve = PorEvento();
  EXPECT_EQ(Erro(eve, [&] {
              IncluirRegistro(eve, {{kSeletorEvento, "4999"}, {"CODIGOFUNCCONTR", "3"}, {"VALOREVENTO", "5"}});
            }),
            "");
  // The mirror case: the worker was typed and the item came from the selector.
  EXPECT_EQ(PegarValorCampo("EVENTOVARIAVEL", "CODIGOEVENTO", "CODIGOFUNCCONTR = 3").ComoInteger(), 4999);
}

// ---------------------------------------------------------------- the base's checks, from both screens

TEST_P(EntradaPorSeletorTeste, ChecagensDaBaseNasDuasTelas) {
  const std::string credito = std::string("CODIGOEVENTO: ") + kMsgEmprestimoCredito;
  // The answers are used in order, and their number is also the number of questions the case
  // expects.
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::vector<std::string> respostas;
    std::string erro;
  };
  const auto nada = [] {};
  // The stored value is 3 while the new entry brings 10, so two entries count as equal even when
  // their amounts differ.
  const auto igual = [&] { Guardado(1, 9, 1, 4999, TnDecimal(), TnDecimal(3)); };
  // The same stored entry with another cost centre: that difference alone is enough for no
  // question to be asked.
  const auto outroCentro = [&] {
    Guardado(1, 9, 1, 4999, TnDecimal(), TnDecimal(3), {{"CODIGOCENTROCUSTO", std::int64_t{7}}});
  };
  const std::vector<Caso> casos = {
      {"grava", nada, {}, ""},
      {"procedimento 69 sem plano", [&] { Item("01.03", 69); }, {}, std::string("CODIGOFUNCCONTR: ") + kMsgSemPrevidenciaPrivada},
      {"previdência privada", [&] { Item("97.10.15"); }, {}, std::string("CODIGOEVENTO: ") + kMsgPrevidenciaNaRotinaPropria},
      {"consignado sem crédito",
       [&] {
         // This delete is not undone by the loop's reset, so cases that run later, the second
         // screen's included, find the instalment gone.
         Item("97.05.03");
         // Without the demo's worker-credit instalment of 03/2025.
         Conexao().Executar(
             "DELETE FROM VALEPARCELA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAVALE = :D",
             {{"D", fw::TnData::DeAnoMesDia(2025, 3, 1)}});
       },
       {},
       credito},
      {"férias nos variáveis", [&] { Item("03.01"); }, {}, ""},
      {"igual a um gravado, Não", igual, {"Não"}, kMsgInclusaoCancelada},
      {"igual a um gravado, Sim", igual, {"Sim"}, ""},
      {"só o centro de custo difere", outroCentro, {}, ""},
      {"evento interno", [] {}, {}, std::string("CODIGOEVENTO: ") + MensagemEventoInterno()},
  };
  for (bool porFuncionario : {true, false})
    for (const Caso& c : casos) {
      // Each case starts from an empty entry table, no private-pension rows and the item's usual
      // structure. This must come before preparar, which changes some of it again.
      Esvaziar({"EVENTOVARIAVEL", "FUNCPREVPRIVADA"});
      Item("01.03");
      c.preparar();
      auto& roteiro = Responder(c.respostas);
      // The item depends on the case's name. If the case is renamed in the table but not here, it
      // would enter 4999 and no longer test an internal item.
      const int evento = std::string(c.nome) == "evento interno" ? 5020 : 4999;
      if (evento == 5020 && !porFuncionario) continue;  // the selector refuses it (below)
      EXPECT_EQ(Incluir(porFuncionario, {{"VALOREVENTO", "10"}}, evento), c.erro) << c.nome << porFuncionario;
      // Compares the count as well, so a question that was skipped or added fails even when the
      // final error text is right.
      EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size()) << c.nome << porFuncionario;
      Fechar();
    }
  // The pay-item selector on an internal item.
  Esvaziar({"EVENTOVARIAVEL"});
  auto& eve = PorEvento();
  // Selecting an internal item raises nothing here; the refusal is expected while typing the row,
  // since Gravar is not called.
  eve.SelecionarCodigo(5020);
  EXPECT_EQ(Erro(eve, [&] { Digitar(eve, {{"CODIGOFUNCCONTR", "1"}, {"VALOREVENTO", "1"}}); }),
            std::string("CODIGOEVENTO: ") + MensagemEventoInterno());
}

// Ana's 600 + 2400 overtime minutes stand in March, whose limit for her full
// month is 3120 minutes: 10 to 12 hours adds 120, a new 12 hours 720.
TEST_P(EntradaPorSeletorTeste, HoraExtraContaSoOQueAAlteracaoMuda) {
  // The two stored rows make 3000 minutes. Raising the first from 600 to 720 gives 3120, exactly
  // the limit, and passes. A further 720 beside them gives 3720 and must ask.
  Esvaziar({"EVENTOVARIAVEL"});
  Guardado(1, 1, 1, 10, TnDecimal(600), TnDecimal());
  Guardado(1, 2, 1, 10, TnDecimal(2400), TnDecimal());
  auto& dm = PorFuncionario();
  Responder({});
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOPERCALCULO", "1"}, {"SEQ", "1"},
                                                {"CODIGOFUNCCONTR", "1"}},
                                           {{"REFEREVENTO", "12:00"}}); }),
            "");
  // The typed 12:00 is stored as minutes: 12 x 60 = 720.
  EXPECT_EQ(PegarValorCampo("EVENTOVARIAVEL", "REFEREVENTO", "SEQ = 1").ComoDecimal(), TnDecimal(720));
  // Back to 600, so that the second half also starts from 3000 minutes and not from 3120.
  ExecutarSQLDireto("UPDATE EVENTOVARIAVEL SET REFEREVENTO = 600 WHERE SEQ = 1");
  Fechar();
  // The first answer accepts an entry equal to a stored one, as Ana already has item 10; the
  // second declines the next question and cancels the save.
  auto& roteiro = Responder({"Sim", "Não"});
  EXPECT_EQ(Incluir(true, {{"REFEREVENTO", "12:00"}}, 10), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaLancamentoIgual);
  // Just the two seeded rows remain, so the cancelled entry left nothing behind.
  EXPECT_EQ(Quantos(), 2);
}

// ---------------------------------------------------------------- the per-worker screen

TEST_P(EntradaPorSeletorTeste, ValorEReferenciaVaziosPerguntam) {
  Esvaziar({"EVENTOVARIAVEL"});
  auto& roteiro = Responder({"Não"});
  // A typed value of 0 counts as empty, the same as a reference that was never filled in.
  EXPECT_EQ(Incluir(true, {{"VALOREVENTO", "0"}}), kMsgInclusaoCancelada);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaValorOuReferenciaVazios);
  Fechar();
  Responder({"Sim"});
  EXPECT_EQ(Incluir(true, {{"VALOREVENTO", "0"}}), "");
  // One row after both runs: the "Sim" was saved and the earlier "Não" stored nothing.
  EXPECT_EQ(Quantos(), 1);
}

// The conference of the collective raise: its period, never the later-paid
// question; the normal screen asks it (period 5, paid later, is calculated).
TEST_P(EntradaPorSeletorTeste, ConferenciaDoDissidioTomaOPeriodoDoCabecalho) {
  Esvaziar({"EVENTOVARIAVEL"});
  // Marks Ana in another period, which makes the normal screen ask its question at the end of this
  // test.
  Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"CODIGOFUNCCONTR", 1}});
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 6}, {"CODIGOTIPOCALC", 7},
                            {"COMPET", fw::teste::Data("01/03/2025")}, {"DATAINICIALFOLHA", fw::teste::Data("01/03/2025")},
                            {"DATAFINALFOLHA", fw::teste::Data("31/03/2025")}, {"DATAPGTO", fw::teste::Data("10/04/2025")},
                            {"DATAPGTODIRET", fw::teste::Data("10/04/2025")}});
  // The conference call exists only on the per-worker class, so the common base reference must be
  // cast down first.
  auto& dm = dynamic_cast<TnRuvDMEventoVarPaiFunc&>(PorFuncionario());
  // Period 6 is passed here while period 1 remains the active selection; the saved row must show
  // 6.
  dm.AbrirNaConferenciaDissidio(1, 6, 2);
  EXPECT_EQ(dm.CodigoSeletor(), 2);
  auto& roteiro = Responder({});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "10"}});
              dm.Gravar();
            }),
            "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR FROM EVENTOVARIAVEL"), "6,2;");
  Fechar();
  auto& outro = Responder({"Não"});
  EXPECT_EQ(Incluir(true, {{"VALOREVENTO", "10"}}), kCancelado);
  ASSERT_EQ(outro.Perguntas().size(), 1u);
  // Still the conference's single row, since the normal screen's entry was declined.
  EXPECT_EQ(Quantos(), 1);
}

TEST_P(EntradaPorSeletorTeste, AdmissaoEDemissaoSoDaEmpresaSelecionada) {
  // The method is found by class and method name, as a web call would name it. It takes and
  // returns JSON text, and the next line makes sure it was found before it is called.
  const auto metodo = MetodoCloud(kClasseEventoVarPaiFunc, "BuscarAdmissaoEDemissaoCloudAjax");
  ASSERT_TRUE(metodo);
  auto& dm = PorFuncionario();
  auto r = nlohmann::json::parse((*metodo)(dm, R"({"ACodigoEmpresa": 1, "ACodigoFuncContr": 2})"));
  EXPECT_EQ(r["DATAADM"], "03/06/2024");
  EXPECT_TRUE(r["DATADEM"].is_null());
  // The same contract number under a company that is not the selected one gives null dates, not an
  // error and not the other company's worker.
  r = nlohmann::json::parse((*metodo)(dm, R"({"ACodigoEmpresa": 2, "ACodigoFuncContr": 2})"));
  EXPECT_TRUE(r["DATAADM"].is_null());
}

TEST_P(EntradaPorSeletorTeste, MenusECaptions) {
  auto& acoes = MontarActionsDoContexto(Contexto());
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
  };
  // The doubled backslash puts a single one into the category. Written once, \040 would be an
  // octal escape and become a space.
  for (const Caso& c : {Caso{"TnRuvDMEventoVarPaiFunc", "04 Cálculo\\040 Eventos Variáveis", "Eventos Variáveis por Funcionário"},
                        Caso{"TnRuvDMEventoVariavelEve", "04 Cálculo\\040 Eventos Variáveis", "Eventos Variáveis por Evento"},
                        Caso{"TnRuvDCEventoVarPaiFunc", "04 Cálculo\\040 Eventos Variáveis", "Lançamento de Eventos Variáveis"},
                        Caso{"TnRuvDMEventoVarPaiFuncDetFunc", "06 Consultas", "Eventos Variáveis - Funcionário"},
                        Caso{"TnRuvDMEventoVarPaiFuncDetTodos", "06 Consultas", "Eventos Variáveis - Todos"},
                        Caso{"TnRuvDMEventoVarPaiFuncDetEvento", "06 Consultas", "Eventos Variáveis - Eventos"}}) {
    // The action's name is "act" followed by the class name, so renaming a class also changes the
    // name looked up here.
    const TnAction* a = acoes.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr) << c.classe;
    EXPECT_EQ(a->Categoria(), c.categoria) << c.classe;
    EXPECT_EQ(a->Caption(), c.caption) << c.classe;
  }
}

// The demo's March entries of Bruno and Carla, with their names.
TEST_P(EntradaPorSeletorTeste, TodosListaOsLancamentosDoPeriodoComNomes) {
  auto& todos = Abrir("TnRuvDMEventoVarPaiFuncDetTodos");
  std::vector<std::string> nomes;
  TnClientDataSet& ds = todos.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) nomes.push_back(ds.FieldByName("NOMEFUNC").ComoString());
  // Compares the order as well as the names, with one name for each entry listed.
  EXPECT_EQ(nomes, (std::vector<std::string>{"Bruno Lima", "Carla Ferreira"}));
  EXPECT_FALSE(todos.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(todos.ActionHabilitada(TnDataSetAction::Delete));
  // The per-worker screen declares the three lists as its pages.
  auto& dm = PorFuncionario();
  // The size is asserted first because the next line reads index 2; the order of the pages is
  // therefore part of what is checked.
  ASSERT_EQ(dm.InfoDetalhes().size(), 3u);
  EXPECT_EQ(dm.InfoDetalhes()[2].classe, "TnRuvDMEventoVarPaiFuncDetTodos");
}

// ---------------------------------------------------------------- the complementary option

// Period 6, seeded, is March's complementary payroll; Bruno's monthly payroll of
// March (period 1) calculated item 10 (hours) and, seeded here, item 4999
// (value) at 100.
class ComplementarTeste : public EntradaPorSeletorTeste {
 protected:
  // The parent's SetUp selects period 1 and seeds item 4999, so it has to run first. Selecting
  // period 6 afterwards makes it the period of the new entries.
  void SetUp() override {
    EntradaPorSeletorTeste::SetUp();
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 6}, {"CODIGOTIPOCALC", 7},
                              {"COMPET", fw::teste::Data("01/03/2025")}, {"DATAINICIALFOLHA", fw::teste::Data("01/03/2025")},
                              {"DATAFINALFOLHA", fw::teste::Data("31/03/2025")}, {"DATAPGTO", fw::teste::Data("10/04/2025")},
                              {"DATAPGTODIRET", fw::teste::Data("10/04/2025")}});
    Selecionar(1, 6, fw::teste::kCompetDemoDe, fw::teste::kCompetDemoAte);
    Esvaziar({"EVENTOVARIAVEL"});
    // Here period 1's rows go too, unlike in the parent, so the questions counted below come from
    // the cases themselves.
    ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1");
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 2},
                             {"CODIGOEVENTO", 4999}, {"REFEREVENTO", TnDecimal()}, {"VALOREVENTO", TnDecimal(100)}});
  }
  // Like Incluir, but for worker 2, and the caller names the item among the fields. The item
  // should come first, as the amounts that follow belong to it.
  std::string Bruno(const TnParesCampo& campos) {
    auto& dm = PorFuncionario();
    dm.SelecionarCodigo(2);
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

TEST_P(ComplementarTeste, OpcaoComplementar) {
  const TnDecimal calculado = PegarValorCampo("CALCULOEVENTO", "MAX(REFEREVENTO)",
                                              "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 2 AND "
                                              "CODIGOEVENTO = 10")
                                  .ComoDecimal();
  // The cases below rest on this number: 9:00 is 540 minutes, below 600 and refused, while 12:00
  // is 720 and accepted.
  ASSERT_EQ(calculado, TnDecimal(600));
  const std::string abaixo = "9:00";
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    TnParesCampo campos;
    std::vector<std::string> respostas;
    std::string erro;
  };
  const auto nada = [] {};
  // Turns on apportioning for the company. The value of 50 against the calculated 100 then leads
  // to a question instead of a refusal.
  const auto rateio = [&] { Contexto().SetarValorExternalVar("gUtilRateio", "1"); };
  const auto agrupadora = [&] {
    ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = 9 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 6");
  };
  // For item 4999 the limit is the seeded 100: 50 is below it and refused, 100 is equal and
  // passes. The procedure 55 case enters 50 as well, yet passes with no question.
  const std::vector<Caso> casos = {
      {"zerar sem valores", nada, {{"CODIGOEVENTO", "10"}, {"BUSCARULTVALORCALC", "1"}, {"REFEREVENTO", "0"}}, {"Sim"}, ""},
      {"zerar com referência", nada, {{"CODIGOEVENTO", "10"}, {"BUSCARULTVALORCALC", "1"}, {"REFEREVENTO", "1:00"}}, {},
       std::string("REFEREVENTO: ") + kMsgZerarReferencia},
      {"zerar com valor", nada, {{"CODIGOEVENTO", "4999"}, {"BUSCARULTVALORCALC", "1"}, {"VALOREVENTO", "5"}}, {},
       std::string("VALOREVENTO: ") + kMsgZerarValor},
      {"incluir abaixo da original", nada, {{"CODIGOEVENTO", "10"}, {"REFEREVENTO", abaixo}}, {},
       std::string("REFEREVENTO: ") + kMsgReferenciaMenorOriginal},
      {"incluir acima da original", nada, {{"CODIGOEVENTO", "10"}, {"REFEREVENTO", "12:00"}}, {}, ""},
      {"agrupadora, valor abaixo", agrupadora, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "50"}}, {},
       std::string("VALOREVENTO: ") + kMsgValorMenorOriginal},
      {"agrupadora, valor igual", agrupadora, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "100"}}, {}, ""},
      {"empresa que rateia, Não", rateio, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "50"}}, {"Não"}, kCancelado},
      {"empresa que rateia, Sim", rateio, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "50"}}, {"Sim"}, ""},
      {"procedimento 55 de 97.02.01", [&] { Item("97.02.01", 55); }, {{"CODIGOEVENTO", "4999"}, {"CODIGOBENEF", "1"}, {"VALOREVENTO", "50"}}, {}, ""},
  };
  for (const Caso& c : casos) {
    Esvaziar({"EVENTOVARIAVEL"});
    Item("01.03");
    // The apportioning flag, the period's type and the item are all reset before preparar, because
    // a case may change any of them and would otherwise affect those after it.
    Contexto().SetarValorExternalVar("gUtilRateio", "0");
    ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 6");
    c.preparar();
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Bruno(c.campos), c.erro) << c.nome;
    EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size()) << c.nome;
    Fechar();
  }
}

// Shown for the complementary types 7 and 9, hidden for a monthly period and
// for a row without period.
TEST_P(ComplementarTeste, BuscarUltimoValorSoNaComplementar) {
  // The per-item screen needs a row to show, so one is stored in period 6 beforehand.
  Guardado(6, 1, 2, 4999, TnDecimal(), TnDecimal(100));
  struct Caso {
    int tipo;
    bool visivel;
  };
  for (const Caso& c : {Caso{1, false}, Caso{7, true}, Caso{9, true}}) {
    ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = :T WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 6",
                      {{"T", c.tipo}});
    auto& dm = PorEvento();
    dm.SelecionarCodigo(4999);
    ASSERT_EQ(dm.nClientDataSet().RecordCount(), 1);
    dm.nClientDataSet().First();
    // Runs the field's configuration again for the current row, so the visibility read next
    // belongs to that row.
    dm.ChecarConfigurarCampo(dm.nClientDataSet().FieldByName("BUSCARULTVALORCALC"));
    EXPECT_EQ(dm.EstadoCampo("BUSCARULTVALORCALC").visible, c.visivel) << c.tipo;
    // Closed on each turn so that the next one opens a screen after the type has changed.
    Fechar();
  }
  // The loop left the period at type 9, where the field is shown. Hidden here therefore comes from
  // item 10 having no row, not from the type.
  auto& dm = PorEvento();
  dm.SelecionarCodigo(10);
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 0);
  dm.ChecarConfigurarCampo(dm.nClientDataSet().FieldByName("BUSCARULTVALORCALC"));
  EXPECT_FALSE(dm.EstadoCampo("BUSCARULTVALORCALC").visible);
}

// A plain test of the rule function, with no database. Types 1, 3, 4 and 5 compare the reference,
// 2 the value, and 6 and 7 neither, so no type compares both.
TEST(RegrasComplementar, CampoComparadoPorTipoDeReferencia) {
  struct Caso {
    int tipo;
    bool referencia;
    bool valor;
  };
  for (const Caso& c : {Caso{1, true, false}, Caso{2, false, true}, Caso{3, true, false}, Caso{4, true, false},
                        Caso{5, true, false}, Caso{6, false, false}, Caso{7, false, false}}) {
    EXPECT_EQ(EventosVariaveisEhCampoAhValidarPorReferencia(c.tipo, "REFEREVENTO"), c.referencia) << c.tipo;
    EXPECT_EQ(EventosVariaveisEhCampoAhValidarPorReferencia(c.tipo, "VALOREVENTO"), c.valor) << c.tipo;
  }
  // Type 1 does compare a reference, so the false here is due to the field, which is neither of
  // the two amounts.
  EXPECT_FALSE(EventosVariaveisEhCampoAhValidarPorReferencia(1, "SEQ"));
}

}  // namespace

// googletest runs TEST_P bodies only for suites that are instantiated. The derived fixture is a
// suite of its own and needs its own line; the parent's tests are not repeated under it.
TAVIREL_NOS_DOIS_MOTORES(EntradaPorSeletorTeste);
TAVIREL_NOS_DOIS_MOTORES(ComplementarTeste);

}  // namespace nRuvDMEventoVarPaiFunc_U_test
}  // namespace corvane
