/*
 * Runs the convocation module against one seeded contract and four periods, and compares its
 * refusal texts, stored rows and screen state with what is expected. Most tests go through
 * Convocar, which types a convocation and hands back the refusal message, or an empty string when
 * the row was saved. A message tied to a field comes back with the field's name and a colon in
 * front. SetUp empties the convocation tables, so row counts and overlaps depend only on what the
 * running test saved.
 */
#include "nRuvDMFuncContrIntermitente_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncContrIntermitente_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// Igor (contract 70, category 111, admitted 03/03/2025) and the company's
// periods: 1 the event week 10 to 16/03/2025, 2 the rest of March from his admission, 3 10 to
// 12 March, 4 the month before his admission.
class RuvDMFuncContrIntermitenteTeste : public fw::teste::TnTesteModulo {
 protected:
  // The three tables are emptied before the seeding because the tests count rows in absolute
  // numbers, 1 after a save and 0 after a refusal, and because a leftover convocation would trip
  // the overlap check.
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"FUNCCONTRINTERMHSCALC", "FUNCCONTRINTERMITENTE", "CONVOCACAOINTERMITENTE"});
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 780}, {"NOMEFUNC", std::string("Igor Santos")},
                          {"CPFFUNC", std::string("390.533.447-05")}});
    // Two values here decide outcomes below: the admission of 03/03/2025, which period 4 precedes,
    // and the category 111, without which the module would refuse the contract.
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 70}, {"CODIGOFUNCPESSOA", 780},
                            {"DATAADM", Data("03/03/2025")}, {"CATEGESOCIAL", 111}, {"CODIGOTIPOCONTR", 1}});
    // Period 2 contains periods 1 and 3, and period 1 contains period 3, so those pairs clash in
    // either order. Period 4 shares no day with the others, which leaves its start before the
    // admission as the reason for its refusal.
    Periodo(1, "10/03/2025", "16/03/2025");
    Periodo(2, "03/03/2025", "31/03/2025");
    Periodo(3, "10/03/2025", "12/03/2025");
    Periodo(4, "01/02/2025", "28/02/2025");
  }
  void Periodo(int codigo, const char* inicial, const char* final) {
    Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOCONVOCACAO", codigo},
                                      {"DESCRICAO", std::string("Período ") + std::to_string(codigo)},
                                      {"DATAINICIAL", Data(inicial)}, {"DATAFINAL", Data(final)}});
  }
  TnRuvDMFuncContrIntermitente& Modulo() {
    return Abrir<TnRuvDMFuncContrIntermitente>(kClasseFuncContrIntermitente);
  }
  // An accepted convocation typed as the person types it.
  std::string Convocar(int contrato, int convocacao, const char* pagamento, const char* dataConvocacao = nullptr) {
    // Types an accepted answer (SITUACAO 0) with the answer's date filled in, so that a refusal
    // comes from the contract, the period or the payment date that the test chose.
    auto& dm = Modulo();
    TnParesCampo campos = {{"CODIGOEMPRESA", "1"},
                           {"CODIGOFUNCCONTR", std::to_string(contrato)},
                           {"CODIGOCONVOCACAO", std::to_string(convocacao)},
                           {"DATAPAGAMENTO", pagamento},
                           {"SITUACAO", "0"},
                           {"DATASITUACAO", "05/03/2025"}};
    // Left out unless the test gives it, so that the module has to supply the date itself.
    if (dataConvocacao) campos.push_back({"DATACONVOCACAO", dataConvocacao});
    return Erro(dm, [&] { IncluirRegistro(dm, campos); });
  }
};

TEST_P(RuvDMFuncContrIntermitenteTeste, ConvocacaoAceitaGravaComADataDoPeriodo) {
  // Only the payment and answer dates are typed. The call's date of 10/03/2025 comes from the
  // start of period 1, and the answer's time is filled in although just its date was given.
  EXPECT_EQ(Convocar(70, 1, "17/03/2025"), "");
  EXPECT_EQ(PegarValorCampo("FUNCCONTRINTERMITENTE", "DATACONVOCACAO", "CODIGOFUNCCONTR = 70").ComoData(),
            Data("10/03/2025"));
  EXPECT_EQ(PegarValorCampo("FUNCCONTRINTERMITENTE", "ORIGEMDADO", "CODIGOFUNCCONTR = 70").ComoInteger(), 2);
  EXPECT_FALSE(PegarValorCampo("FUNCCONTRINTERMITENTE", "HORASITUACAO", "CODIGOFUNCCONTR = 70").EhNulo());
}

TEST_P(RuvDMFuncContrIntermitenteTeste, PagamentoAntesDoInicioPergunta) {
  // The payment on 09/03 is one day before the period's start on 10/03, which raises the question;
  // "Sim" lets the row be saved.
  Responder({"Sim"});
  EXPECT_EQ(Convocar(70, 1, "09/03/2025"), "");
  Responder({"Não"});
  // Both conditions hold here: the payment of 31/01 precedes the start of 01/02, and that start
  // precedes the admission of 03/03. The admission message is the one that comes back, and the
  // count stays at the 1 row saved above.
  EXPECT_EQ(Convocar(70, 4, "31/01/2025"),
            std::string("DATACONVOCACAO: ") + kMsgConvocacaoInicioAntesAdmissao);
  EXPECT_EQ(PegarQtdRegistro("FUNCCONTRINTERMITENTE", "*"), 1);
}

TEST_P(RuvDMFuncContrIntermitenteTeste, PagamentoRecusadoNaoGrava) {
  Responder({"Não"});
  // The same dates as the accepted case, so the answer alone turns the save into a refusal on the
  // payment field.
  EXPECT_EQ(Convocar(70, 1, "09/03/2025"), std::string("DATAPAGAMENTO: ") + kMsgPagamentoAntesInicio);
  EXPECT_EQ(PegarQtdRegistro("FUNCCONTRINTERMITENTE", "*"), 0);
}

TEST_P(RuvDMFuncContrIntermitenteTeste, ContratoNaoIntermitenteRecusado) {
  // This refusal concerns the contract as a whole, so its text carries no field name in front,
  // unlike the date and period refusals.
  EXPECT_EQ(Convocar(1, 1, "17/03/2025"), kMsgNaoIntermitente);
}

// A worker is never convoked twice for one day, whichever period came first.
TEST_P(RuvDMFuncContrIntermitenteTeste, PeriodosQueSeEncontramRecusados) {
  struct Caso {
    int primeiro, segundo;
  };
  // The shorter period is tried first and then second: 10 to 12 March against 3 to 31 March, the
  // same pair reversed, and 10 to 12 March after 10 to 16 March. A check that looked only at
  // whether the new start falls inside a saved period would miss the first pair.
  for (const Caso& c : {Caso{3, 2}, Caso{2, 3}, Caso{1, 3}}) {
    // Without this the row left by the round before would already refuse the first convocation of
    // the next one.
    Esvaziar({"FUNCCONTRINTERMITENTE"});
    // The payment on 31/03 is not before any of these starts, so no question interrupts. The
    // assertion stops the test here, since the second result means nothing without the first row.
    ASSERT_EQ(Convocar(70, c.primeiro, "31/03/2025"), "") << c.primeiro;
    EXPECT_EQ(Convocar(70, c.segundo, "31/03/2025"), std::string("CODIGOCONVOCACAO: ") + kMsgConvocacaoContempla)
        << c.primeiro << " then " << c.segundo;
  }
  Esvaziar({"FUNCCONTRINTERMITENTE"});
  EXPECT_EQ(Convocar(70, 3, "31/03/2025"), "");
  // The typed call date equals the admission and would pass by itself, but period 4 still starts
  // on 01/02/2025. The refusal shows that the period's own start is compared, and that typing a
  // later date does not get round it.
  EXPECT_EQ(Convocar(70, 4, "31/03/2025", "03/03/2025"),
            std::string("DATACONVOCACAO: ") + kMsgConvocacaoInicioAntesAdmissao);
}

TEST_P(RuvDMFuncContrIntermitenteTeste, DataDaSituacaoExigidaNoAceiteENaRecusa) {
  auto& dm = Modulo();
  // Goes to IncluirRegistro directly because Convocar fills in the answer's date, the very field
  // that must be absent here.
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "70"}, {"CODIGOCONVOCACAO", "1"},
                                   {"DATAPAGAMENTO", "17/03/2025"}, {"SITUACAO", "2"}});
            }),
            std::string("DATASITUACAO: ") + kMsgDataSituacaoVazia);
}

TEST_P(RuvDMFuncContrIntermitenteTeste, StatusSegueASituacao) {
  struct Caso {
    int situacao;
    const char* lista;
  };
  // The value 9 stands for a situation outside 0 to 3, which falls to the calculation's list.
  for (const Caso& c : {Caso{0, "Recebido=2"}, Caso{1, "Novo=0;Enviado=1"}, Caso{2, "Recebido=2"},
                        Caso{3, "Recebido=2"}, Caso{9, "Calculado Parcial=3;Calculado=4;Fechado=5"}})
    EXPECT_EQ(ListaStatusDaSituacao(c.situacao), c.lista) << c.situacao;
  // The second half checks the same lists through typing: changing the situation swaps the values
  // the STATUS field offers at once, with no save in between.
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "SITUACAO", "1");
  EXPECT_EQ(dm.GetDefinicao("STATUS").NomesValores().Escrever(";"), "Novo=0;Enviado=1");
  DigitarCampo(dm, "SITUACAO", "2");
  EXPECT_EQ(dm.GetDefinicao("STATUS").NomesValores().Escrever(";"), "Recebido=2");
  // Drops the appended record, which has no key and must not be left in edit.
  dm.Cancelar();
}

TEST_P(RuvDMFuncContrIntermitenteTeste, ConvocacaoCalculadaNaoSai) {
  ASSERT_EQ(Convocar(70, 1, "17/03/2025"), "");
  // The history row repeats the convocation's company, contract and period, since that is what
  // ties it to the row about to be deleted.
  Semear("FUNCCONTRINTERMHSCALC", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 70}, {"CODIGOCONVOCACAO", 1},
                                   {"COMPET", Data("01/03/2025")}, {"STATUS", 2}});
  auto& dm = Modulo();
  EXPECT_EQ(Erro(dm, [&] {
              ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "70"}, {"CODIGOCONVOCACAO", "1"}});
            }),
            kMsgExclusaoComHistoricoCalculo);
  EXPECT_EQ(PegarQtdRegistro("FUNCCONTRINTERMITENTE", "*"), 1);
}

// The demo company is on the simplified layout: the save records no S-2260
// and the eSocial action says why.
TEST_P(RuvDMFuncContrIntermitenteTeste, LeiauteSimplificadoSemS2260) {
  ASSERT_EQ(Convocar(70, 1, "17/03/2025"), "");
  auto& dm = Modulo();
  EXPECT_FALSE(dm.EventoHabilitado(1));
  // The row just saved is made current first, so that the action has a convocation to work on and
  // the expected message can only come from the layout.
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(),
                                {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "70"}, {"CODIGOCONVOCACAO", "1"}}));
  EXPECT_EQ(Erro(dm, [&] { dm.actGerarTransacaoeSocial(); }), kMsgS2260Simplificado);
}

TEST_P(RuvDMFuncContrIntermitenteTeste, DadosDoContrato) {
  // The statement is compared character by character, runs of spaces included, so even a change of
  // layout in it fails here.
  EXPECT_EQ(TnRuvDMFuncContrIntermitente::PegarSqlData(),
            "select FC.DATAADM      , FC.DATADEM      , FC.CATEGESOCIAL   from FUNCCONTRATO FC  where "
            "FC.CODIGOEMPRESA = :pCodigoEmpresa    and FC.CODIGOFUNCCONTR = :pCodigoFuncContr");
  // Values are checked by position: the company at 0 and the contract at 1, the order in which the
  // statement names its placeholders.
  const TnValores p = TnRuvDMFuncContrIntermitente::PegarParamData(1, 70);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].ComoInteger(), 70);
}

// The web server's screen leaves out the place's address and the one-by-one
// insertion and deletion, and offers the receipt's two buttons, which open
// nothing while the receipt is not installed; the other faces show the
// address and no such button. The call's and the answer's date and time are
// drawn in their two groups on every face.
TEST_P(RuvDMFuncContrIntermitenteTeste, TelaDoServidorWeb) {
  struct Caso {
    bool httpExe;
  };
  for (const Caso& c : {Caso{false}, Caso{true}}) {
    SCOPED_TRACE(c.httpExe);
    // The module is destroyed before the mode changes, so that Modulo() builds a new one whose
    // fields and actions are set up for the mode under test.
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContrIntermitente);
    ModosHost(Contexto()).httpExe = c.httpExe;
    auto& dm = Modulo();
    for (const char* campo : {"LOGRADOURO", "CEP", "CODIGOMUNIC"}) EXPECT_EQ(dm.EstadoCampo(campo).visible, !c.httpExe);
    EXPECT_TRUE(dm.EstadoCampo("DATASITUACAO").visible);
    EXPECT_EQ(dm.ActionHabilitada(TnDataSetAction::Insert), !c.httpExe);
    EXPECT_EQ(dm.ActionHabilitada(TnDataSetAction::Delete), !c.httpExe);
    EXPECT_TRUE(dm.ActionHabilitada(TnDataSetAction::Edit));
    const TnAction* calculo = dm.ActionsDataSet().FindAction("actAbrirProcessoInt");
    const TnAction* recibo = dm.ActionsDataSet().FindAction("actAbrirCadastroReciboInt");
    // Asserted rather than expected, because both pointers are dereferenced below when the mode is
    // on.
    ASSERT_EQ(calculo != nullptr, c.httpExe);
    ASSERT_EQ(recibo != nullptr, c.httpExe);
    if (c.httpExe) {
      EXPECT_EQ(calculo->Caption(), "Calculo Intermitente");
      EXPECT_EQ(calculo->ImageIndex(), 388);
      EXPECT_EQ(recibo->Caption(), "Recibo Intermitente");
      EXPECT_EQ(recibo->ImageIndex(), 25);
      EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "actAbrirCadastroReciboInt"); }), "");
      EXPECT_TRUE(RetirarPedidoCadastro(dm).has_value());  // the receipt is installed
    }
    for (const char* campo : {"DATACONVOCACAO", "HORACONVOCACAO"})
      EXPECT_EQ(dm.GetDefinicao(campo).Grupo().legenda, "Data/Hora Convocação");
    for (const char* campo : {"DATASITUACAO", "HORASITUACAO"})
      EXPECT_EQ(dm.GetDefinicao(campo).Grupo().legenda, "Data/Hora Situação");
  }
  // Puts the mode back, so that later modules are not built with the web server's screen.
  ModosHost(Contexto()).httpExe = false;
}

// Under the period screen the convoked workers are told apart by their
// contract: the period gives no contract, so the contract stays shown.
TEST_P(RuvDMFuncContrIntermitenteTeste, ConvocadosDoPeriodoMostramOContrato) {
  // Saved before the period module opens, so that the detail created below has a row to show.
  ASSERT_EQ(Convocar(70, 1, "17/03/2025"), "");
  auto& periodos = Abrir("TnRuvDMConvocacaoIntermitente");
  // The detail follows the master's current row, so period 1 has to be current before the convoked
  // workers are counted.
  ASSERT_TRUE(periodos.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOCONVOCACAO", {TnValor(1), TnValor(1)}));
  auto& convocados = periodos.CriarDetalhe(kClasseFuncContrIntermitente);
  EXPECT_EQ(convocados.DmMaster(), &periodos);
  EXPECT_TRUE(convocados.EstadoCampo("CODIGOFUNCCONTR").visible);
  ASSERT_EQ(convocados.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(convocados.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), 70);
}

// A TEST_P body runs only once its suite is instantiated, which is what this line does for the
// whole fixture.
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContrIntermitenteTeste);

}  // namespace
}  // namespace nRuvDMFuncContrIntermitente_U_test
}  // namespace corvane
