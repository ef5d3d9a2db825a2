/*
 * Checks what TnFraProgresso sends to its interlocutor, in which order, and what it keeps in its
 * own state. The first two tests hand it a mock at construction; the last two use the default
 * object, which looks up the running context, once with a scripted interlocutor and once with no
 * context at all.
 */
#include "nProgresso_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nControleMensagem_U.h"

namespace fw {
namespace nProgresso_U_test {
namespace {

using ::testing::_;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::Return;

// In gmock a call to a method without an expectation gives just a warning, while a method that has
// expectations fails the test on a call that matches none of them.
class TnInterlocutorMock : public ITnInterlocutor {
 public:
  MOCK_METHOD(bool, PodePerguntar, (), (const, override));
  MOCK_METHOD(int, Perguntar, (const TnPergunta&), (override));
  MOCK_METHOD(void, Mostrar, (const std::string&, TnTipoDialogo), (override));
  MOCK_METHOD(void, MostrarMensagens, (const TnControleMensagem&), (override));
  MOCK_METHOD(void, ProgressoIniciar, (const TnEstadoProgresso&), (override));
  MOCK_METHOD(void, ProgressoPasso, (const TnEstadoProgresso&), (override));
  MOCK_METHOD(void, ProgressoTexto, (const TnEstadoProgresso&), (override));
  MOCK_METHOD(void, ProgressoFinalizar, (), (override));
  MOCK_METHOD(bool, CancelamentoPedido, (), (const, override));
};

// The position comes first here, the reverse of the {total, 0} the display assigns: Barra(1, 3) is
// one step done of three.
auto Barra(std::int64_t posicao, std::int64_t total) {
  return AllOf(Field(&TnBarraProgresso::posicao, posicao), Field(&TnBarraProgresso::total, total));
}

TEST(ProgressoTeste, ReportsEachStepWhileShownAndEndsOnDestruction) {
  TnInterlocutorMock destino;
  {
    // Ties the expectations below together in the order written, so each ProgressoPasso has to
    // arrive with the state of its own step, not just somewhere in the run.
    InSequence ordem;
    EXPECT_CALL(destino, ProgressoIniciar(Field(&TnEstadoProgresso::multiplo, true)));
    EXPECT_CALL(destino, ProgressoPasso(Field(&TnEstadoProgresso::total, Barra(0, 3))));
    EXPECT_CALL(destino, ProgressoPasso(Field(&TnEstadoProgresso::parcial, Barra(0, 10))));
    EXPECT_CALL(destino, ProgressoPasso(Field(&TnEstadoProgresso::parcial, Barra(1, 10))));
    EXPECT_CALL(destino, ProgressoPasso(AllOf(Field(&TnEstadoProgresso::total, Barra(1, 3)),
                                              Field(&TnEstadoProgresso::parcial, Barra(0, 10)),
                                              Field(&TnEstadoProgresso::texto, "Empresa 2"))));
    EXPECT_CALL(destino, ProgressoTexto(Field(&TnEstadoProgresso::texto, "Gravando...")));
    EXPECT_CALL(destino, ProgressoFinalizar());
  }
  // Declared after destino and so destroyed before it: the ProgressoFinalizar sent by the
  // destructor still reaches a live mock.
  TnFraProgresso progresso(&destino);
  progresso.IncProgressoTotal("antes de mostrar");  // not shown yet: nothing reported
  progresso.LimparProgressos();
  progresso.MostrarMultiplo();
  progresso.ConfigurarProgressoTotal(3);
  progresso.ConfigurarProgressoParcial(10);
  progresso.IncProgressoParcial();
  // One call moves both bars in a single report: the total goes from 0 to 1 of 3, the partial from
  // 1 back to 0 of 10.
  progresso.IncProgressoTotal("Empresa 2");
  progresso.MostrarTexto("Gravando...");
}

TEST(ProgressoTeste, NewTotalAndCancel) {
  TnInterlocutorMock destino;
  EXPECT_CALL(destino, ProgressoIniciar(_));
  // One report for each IncProgressoTotal; showing the display goes through ProgressoIniciar
  // instead.
  EXPECT_CALL(destino, ProgressoPasso(_)).Times(2);
  EXPECT_CALL(destino, ProgressoFinalizar()).Times(1);  // Fechar, then not again at destruction
  // Cancelado asks the destination once per call, so the single answer is enough for this test.
  EXPECT_CALL(destino, CancelamentoPedido()).WillOnce(Return(true));
  TnFraProgresso progresso(&destino);
  progresso.MostrarSimples();
  progresso.IncProgressoTotal("Inicio Repl. Total Linhas: ", 100);
  // Without arguments the total of 100 and the text stay, and the position goes to 2.
  progresso.IncProgressoTotal();
  EXPECT_EQ(progresso.Total(), 100);
  EXPECT_EQ(progresso.Posicao(), 2);
  EXPECT_EQ(progresso.Texto(), "Inicio Repl. Total Linhas: ");
  EXPECT_TRUE(progresso.Cancelado());
  progresso.Fechar();
}

TEST(ProgressoTeste, DefaultReportsToTheRunningContext) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnEscopoRoteiro roteiro(contexto);
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto("Carregando consulta IRRF por funcionários...");
  progresso.IncProgressoTotal("Empresa 1");
  // Reports a step whose text is still "Empresa 1"; the list below is expected to hold that text
  // once.
  progresso.IncProgressoTotal();
  EXPECT_EQ(roteiro->TextosProgresso(),
            (std::vector<std::string>{"Carregando consulta IRRF por funcionários...", "Empresa 1"}));
  EXPECT_FALSE(progresso.Cancelado());
}

TEST(ProgressoTeste, WithoutContextNothingBreaks) {
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  // With no interlocutor to be found the report goes nowhere, yet the position still moves to 1.
  progresso.IncProgressoTotal("sem ninguém");
  EXPECT_EQ(progresso.Posicao(), 1);
  EXPECT_FALSE(progresso.Cancelado());
}

}  // namespace
}  // namespace nProgresso_U_test
}  // namespace fw
