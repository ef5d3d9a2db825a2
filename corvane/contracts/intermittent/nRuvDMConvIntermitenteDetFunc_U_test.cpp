/*
 * Exercises the list of intermittent workers who can still be convoked for a period and the action
 * that registers them in FUNCCONTRINTERMITENTE. Each test starts from the rows the fixture seeds,
 * and those that save or list point the module at a period directly, through the Ajax routine or
 * through the period screen. The list is then read in screen order, a selection is saved, and the
 * outcome is read back from the tables. The period being looked at is kept per user in
 * CODIGOCONVOCACAODET, so changing the user in the context changes what the same module lists and
 * registers.
 */
#include "nRuvDMConvIntermitenteDetFunc_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMConvocacaoIntermitente_U.h"
#include "nRuvDMFuncContrIntermitente_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMConvIntermitenteDetFunc_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// Five intermittent workers of the demo company (contracts 71 to 75,
// admitted 03/03/2025), one of the school (20) under contract code 71, and
// the periods: 1 from 20/03/2025 to 05/04/2025, 2 the event week 10 to
// 16/03/2025, 3 February, before every admission; the school's period 1.
class RuvDMConvIntermitenteDetFuncTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    SelecionarDemo();
    // A leftover registration would hide a worker from the list, and a leftover
    // CODIGOCONVOCACAODET row would give the module a period before a test has chosen one.
    Esvaziar({"FUNCCONTRINTERMHSCALC", "FUNCCONTRINTERMITENTE", "CONVOCACAOINTERMITENTE", "CODIGOCONVOCACAODET"});
    // Contract 70 + i pairs with person 790 + i: i = 3 gives contract 73 of person 793. Person 796
    // is left for the other company.
    for (int i = 1; i <= 5; ++i) Trabalhador(1, 70 + i, 790 + i);
    Trabalhador(20, 71, 796);
    Periodo(1, 1, "20/03/2025", "05/04/2025");
    Periodo(1, 2, "10/03/2025", "16/03/2025");
    Periodo(1, 3, "01/02/2025", "28/02/2025");
    Periodo(20, 1, "20/03/2025", "05/04/2025");
  }
  void Trabalhador(int empresa, int contrato, int pessoa) {
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", pessoa}, {"NOMEFUNC", std::string("Intermitente ") + std::to_string(pessoa)}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"CODIGOFUNCPESSOA", pessoa},
                            {"DATAADM", Data("03/03/2025")}, {"CATEGESOCIAL", 111}, {"CODIGOTIPOCONTR", 1}});
  }
  void Periodo(int empresa, int codigo, const char* inicial, const char* final) {
    Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", empresa}, {"CODIGOCONVOCACAO", codigo},
                                      {"DESCRICAO", std::string("Período ") + std::to_string(codigo)},
                                      {"DATAINICIAL", Data(inicial)}, {"DATAFINAL", Data(final)}});
  }
  TnRuvDMConvIntermitenteDetFunc& Disponiveis() {
    return Abrir<TnRuvDMConvIntermitenteDetFunc>(kClasseConvIntermitenteDetFunc);
  }
  // The contracts the screen lists, in its order.
  static std::vector<int> Listados(TnRuvDMConvIntermitenteDetFunc& dm) {
    std::vector<int> contratos;
    TnClientDataSet& ds = dm.nClientDataSet();
    // Walks the module's own dataset, so the cursor ends past the last row. A test that then
    // depends on the current row has to position it first.
    for (ds.First(); !ds.Eof(); ds.Next()) contratos.push_back(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger());
    return contratos;
  }
  // Returns the error text of the save, or an empty string when it succeeds. The selection accepts
  // ranges and single contracts together: "71-72,74" stands for 71, 72 and 74.
  static std::string Gravar(TnRuvDMConvIntermitenteDetFunc& dm, const char* selecionados) {
    return Erro([&] {
      DigitarCampo(dm, "Selecionados", selecionados);
      ExecutarAcaoModulo(dm, "actGravarFunc");
    });
  }
  std::vector<int> Registrados(int convocacao) {
    std::vector<int> contratos;
    // Read from the table and not from the module, so the check doesn't depend on the list being
    // refreshed. The fixed order lets the result be compared as a vector.
    auto linhas = ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCCONTRINTERMITENTE WHERE CODIGOEMPRESA = 1 AND "
                              "CODIGOCONVOCACAO = :C ORDER BY CODIGOFUNCCONTR",
                              {{"C", convocacao}});
    for (linhas->First(); !linhas->Eof(); linhas->Next()) contratos.push_back(linhas->Fields(0).ComoInteger());
    return contratos;
  }
};

TEST_P(RuvDMConvIntermitenteDetFuncTeste, ClasseMenuEMetodoPublicado) {
  ConferirFatos({kClasseConvIntermitenteDetFunc, "06 Consultas", "Convocação - Detalhe Funcionário", 0,
                 TnDireitoClasse::Proprio, 1});
  EXPECT_EQ(Disponiveis().FatosClasse()->direitoDe, kClasseFuncContrIntermitente);
  EXPECT_TRUE(MetodoCloudRegistrado(kClasseConvIntermitenteDetFunc, "AtualizarConvocacaoAjax"));
  auto& dm = Disponiveis();
  // The rows are contracts to choose from and registrations are written by actGravarFunc, so the
  // dataset's own insert, edit, delete and post are expected to be off.
  for (TnDataSetAction a : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete,
                            TnDataSetAction::Post})
    EXPECT_FALSE(dm.ActionHabilitada(a));
}

// A convocation from 20 March to 5 April is paid on 31 March; those
// registered leave the list.
TEST_P(RuvDMConvIntermitenteDetFuncTeste, GravarConvocacaoRegistraOsSelecionados) {
  auto& dm = Disponiveis();
  EXPECT_TRUE(Listados(dm).empty());  // no period looked at yet
  dm.MostrarConvocacao(1, 1);
  EXPECT_EQ(Listados(dm), (std::vector<int>{71, 72, 73, 74, 75}));
  // The gap at 73 shows that a range and a single code are both honoured without filling in what
  // lies between them.
  EXPECT_EQ(Gravar(dm, "71-72,74"), "");
  EXPECT_EQ(Registrados(1), (std::vector<int>{71, 72, 74}));
  auto linha = ExecutarSQL("SELECT DATACONVOCACAO, DATAPAGAMENTO, SITUACAO, STATUS, INDICATIVOLOCAL, ORIGEMDADO, "
                           "HORACONVOCACAO FROM FUNCCONTRINTERMITENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 72");
  EXPECT_EQ(linha->Fields(0).ComoData(), Data("20/03/2025"));
  // The period crosses a month end: the expected payment is the last day of March, the month it
  // starts in, and not a day after its end on 05/04.
  EXPECT_EQ(linha->Fields(1).ComoData(), Data("31/03/2025"));
  // SITUACAO, STATUS and ORIGEMDADO come out as 0, 2 and 2, the same values the other tests use
  // when they seed a registration by hand.
  EXPECT_EQ(linha->Fields(2).ComoInteger(), 0);
  EXPECT_EQ(linha->Fields(3).ComoInteger(), 2);
  EXPECT_EQ(linha->Fields(4).ComoInteger(), 0);
  EXPECT_EQ(linha->Fields(5).ComoInteger(), 2);
  // No hour is supplied on this path, and it has to stay null and not turn into midnight.
  EXPECT_TRUE(linha->Fields(6).EhNulo());
  // The period isn't chosen again here, so the save itself must leave the list up to date.
  EXPECT_EQ(Listados(dm), (std::vector<int>{73, 75}));
  // Nothing typed: the row the action runs on.
  dm.nClientDataSet().Last();
  // The cursor stands on 75, the last of the remaining 73 and 75, so the empty selection adds 75
  // and leaves 73 unregistered.
  EXPECT_EQ(Gravar(dm, ""), "");
  EXPECT_EQ(Registrados(1), (std::vector<int>{71, 72, 74, 75}));
}

// Another registration of the third worker meanwhile: the repeated key
// fails the batch and none of the five stays.
TEST_P(RuvDMConvIntermitenteDetFuncTeste, FalhaNoTerceiroNaoDeixaNenhum) {
  auto& dm = Disponiveis();
  dm.MostrarConvocacao(1, 1);
  ASSERT_EQ(Listados(dm).size(), 5u);
  // Seeded after the list was read, so the module still offers 73 when the range is typed and the
  // clash appears only on writing.
  Semear("FUNCCONTRINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 73}, {"CODIGOCONVOCACAO", 1},
                                   {"DATACONVOCACAO", Data("20/03/2025")}, {"DATAPAGAMENTO", Data("31/03/2025")},
                                   {"SITUACAO", 0}, {"STATUS", 2}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                   {"DATAHORALCTO", TnDataHora::Agora()}});
  EXPECT_NE(Gravar(dm, "71-75"), "");
  // The one row left is the one seeded above. Contracts 71 and 72 come before the repeated key in
  // the range, so this also shows that nothing written ahead of the failure survives.
  EXPECT_EQ(Registrados(1), (std::vector<int>{73}));
}

// A period of company 1 and the contracts expected in its list, in order.
struct CasoListagem {
  int convocacao;
  std::vector<int> listados;
};

// A period ending before the admissions lists none of the company; a
// registration of the school's contract 71 hides no worker of the company.
TEST_P(RuvDMConvIntermitenteDetFuncTeste, ListaOsAindaConvocaveisDaEmpresa) {
  Semear("FUNCCONTRINTERMITENTE", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 71}, {"CODIGOCONVOCACAO", 1},
                                   {"DATACONVOCACAO", Data("20/03/2025")}, {"DATAPAGAMENTO", Data("31/03/2025")},
                                   {"SITUACAO", 0}, {"STATUS", 2}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                   {"DATAHORALCTO", TnDataHora::Agora()}});
  // Contract 75 is taken for period 2, so it must disappear from that list and still be offered
  // for period 1.
  Semear("FUNCCONTRINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 75}, {"CODIGOCONVOCACAO", 2},
                                   {"DATACONVOCACAO", Data("10/03/2025")}, {"DATAPAGAMENTO", Data("17/03/2025")},
                                   {"SITUACAO", 0}, {"STATUS", 2}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                   {"DATAHORALCTO", TnDataHora::Agora()}});
  auto& dm = Disponiveis();
  // Period 3 ends on 28/02, before the admissions of 03/03, and period 9 was never seeded; both
  // must give an empty list and no error.
  for (const CasoListagem& c : {CasoListagem{1, {71, 72, 73, 74, 75}}, CasoListagem{2, {71, 72, 73, 74}},
                                CasoListagem{3, {}}, CasoListagem{9, {}}}) {
    SCOPED_TRACE(c.convocacao);
    // The same module goes from period to period, so each case after the first also checks that
    // the previous list is replaced.
    dm.MostrarConvocacao(1, c.convocacao);
    EXPECT_EQ(Listados(dm), c.listados);
  }
}

// Two users looking at two periods each list and register their own.
TEST_P(RuvDMConvIntermitenteDetFuncTeste, CadaUsuarioComSuaConvocacao) {
  auto& dm = Disponiveis();
  Contexto().DefinirUsuario(1, "ana");
  EXPECT_EQ(AtualizarConvocacaoAjax(1, 1, Data("20/03/2025"), Data("05/04/2025")), kMsgDadosTemporariosAtualizados);
  Contexto().DefinirUsuario(2, "bruno");
  EXPECT_EQ(AtualizarConvocacaoAjax(1, 2, Data("10/03/2025"), Data("16/03/2025")), kMsgDadosTemporariosAtualizados);
  Contexto().DefinirUsuario(1, "ana");
  // The rows were read before the user changed, so the module is refreshed to follow the period
  // stored for user 1.
  dm.Refresh();
  EXPECT_EQ(Gravar(dm, "71"), "");
  Contexto().DefinirUsuario(2, "bruno");
  dm.Refresh();
  // Contract 71 was registered for period 1 by the other user. That doesn't occupy it in period 2,
  // so all five are still offered here.
  EXPECT_EQ(Listados(dm), (std::vector<int>{71, 72, 73, 74, 75}));
  EXPECT_EQ(Gravar(dm, "72"), "");
  EXPECT_EQ(Registrados(1), (std::vector<int>{71}));
  EXPECT_EQ(Registrados(2), (std::vector<int>{72}));
  // One stored row for each of the two users: the second choice must not overwrite the first.
  EXPECT_EQ(PegarQtdRegistro("CODIGOCONVOCACAODET", "*"), 2);
}

// A failed refresh answers the error and keeps the user's period.
TEST_P(RuvDMConvIntermitenteDetFuncTeste, AtualizarConvocacaoNuncaLevanta) {
  EXPECT_EQ(AtualizarConvocacaoAjax(1, 1, Data("20/03/2025"), Data("05/04/2025")), kMsgDadosTemporariosAtualizados);
  // Company 99999 isn't seeded. The failure has to come back as text, since the caller gets a
  // string in both cases.
  const std::string resposta = AtualizarConvocacaoAjax(99999, 2, Data("10/03/2025"), Data("16/03/2025"));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(resposta.rfind("Erro: ", 0), 0u) << resposta;
  // Still period 1 and not 2: a failed call may not leave the user with a cleared or half-changed
  // choice.
  EXPECT_EQ(PegarValorCampo("CODIGOCONVOCACAODET", "CODIGOCONVOCACAO", "CODIGOEMPRESA = 1").ComoInteger(), 1);
}

// The period screen shows beside each period the workers available for it.
TEST_P(RuvDMConvIntermitenteDetFuncTeste, TelaDoPeriodoMostraOsDisponiveis) {
  auto& periodos = Abrir<TnRuvDMConvocacaoIntermitente>("TnRuvDMConvocacaoIntermitente");
  // The cursor is placed before the detail is created, so the detail must receive period 1 at
  // creation, without any further scroll.
  ASSERT_TRUE(periodos.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOCONVOCACAO", {TnValor(1), TnValor(1)}));
  auto& disponiveis = dynamic_cast<TnRuvDMConvIntermitenteDetFunc&>(periodos.CriarDetalhe(kClasseConvIntermitenteDetFunc));
  EXPECT_EQ(Listados(disponiveis).size(), 5u);
  EXPECT_EQ(ValorEntradaLivre(disponiveis, "Convocacao"), "1");
  // Moving the period row alone must move the detail already open; period 3 precedes every
  // admission and so empties it.
  ASSERT_TRUE(periodos.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOCONVOCACAO", {TnValor(1), TnValor(3)}));
  EXPECT_TRUE(Listados(disponiveis).empty());
  // Deleting a period without convoked workers leaves the contracts alone.
  const auto contratos = PegarQtdRegistro("FUNCCONTRATO", "*");
  EXPECT_EQ(Erro([&] {
              Responder({"Sim"});
              periodos.ExcluirPerguntando("Período Convocação");
            }),
            "");
  EXPECT_EQ(PegarQtdRegistro("FUNCCONTRATO", "*"), contratos);
  // Three periods were seeded for the company, and the one deleted is period 3, where the cursor
  // was left.
  EXPECT_EQ(PegarQtdRegistro("CONVOCACAOINTERMITENTE", "*", "CODIGOEMPRESA = 1"), 2);
}

// The cases above are parameterised, and a parameterised suite runs only once it is instantiated.
TAVIREL_NOS_DOIS_MOTORES(RuvDMConvIntermitenteDetFuncTeste);

}  // namespace
}  // namespace nRuvDMConvIntermitenteDetFunc_U_test
}  // namespace corvane
