#include "nRuvDPDuplicarPensaoJudEv_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMPensaoJud_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPDuplicarPensaoJudEv_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Carla's alimony (3/1) is the source: its demo normal-payroll item and two
// more of other kinds. Ana's new alimony (1/1) is the destination.
class RuvDPDuplicarPensaoJudEvTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", 1},
                         {"NOMEBENEF", std::string("Destino")}, {"CPFBENEF", std::string("529.982.247-25")},
                         {"DATANASC", fw::teste::Data("10/05/1990")}, {"DATAINICIAL", fw::teste::Data("01/04/2025")},
                         {"DATAFINAL", fw::teste::Data("31/12/2026")}});
    Item(3, 2, 1, -1, 100);
    Item(3, 5, 1, 1, 100);
  }
  void Item(int contrato, int descontar, int seq, int sinal, int evento) {
    Semear("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGOBENEF", 1},
                           {"DESCONTAR", descontar}, {"SEQ", seq}, {"SINALEVENTO", sinal},
                           {"CODIGOEVENTO", evento}});
  }
  std::string Duplicar(const char* contratoDestino, const char* benefDestino, const char* contratoOrigem,
                       const char* benefOrigem) {
    auto& p = Abrir<TnruvDPDuplicarPensaoJudEv>("TnruvDPDuplicarPensaoJudEv");
    p.SetControlValues("pCodigoEmpresaDestino", "1");
    p.SetControlValues("pCodigoFuncContrDestino", contratoDestino);
    p.SetControlValues("pCodigoBenefDestino", benefDestino);
    p.SetControlValues("pCodigoFuncContrOrigem", contratoOrigem);
    p.SetControlValues("pCodigoBenefOrigem", benefOrigem);
    return Erro([&] { p.Processar(); });
  }
  std::string Itens(int contrato) {
    return Linhas("SELECT DESCONTAR, SEQ, SINALEVENTO, CODIGOEVENTO FROM PENSAOJUDEV WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = " + std::to_string(contrato) + " AND CODIGOBENEF = 1 ORDER BY DESCONTAR, SEQ");
  }
};

// Every kind's items of the source, as they are.
TEST_P(RuvDPDuplicarPensaoJudEvTeste, CopiaTodosOsEventosDaOrigem) {
  const std::string origem = Itens(3);
  EXPECT_EQ(Duplicar("1", "1", "3", "1"), "");
  EXPECT_EQ(Itens(1), origem);
  EXPECT_EQ(Itens(3), origem);
}

// One item that cannot be written leaves the destination as it was.
TEST_P(RuvDPDuplicarPensaoJudEvTeste, TudoOuNada) {
  Item(1, 5, 1, 1, 100);
  const std::string antes = Itens(1);
  EXPECT_NE(Duplicar("1", "1", "3", "1"), "");
  EXPECT_EQ(Itens(1), antes);
}

TEST_P(RuvDPDuplicarPensaoJudEvTeste, OrigemEDestinoConferidos) {
  struct Caso {
    const char *contratoDestino, *benefDestino, *contratoOrigem, *benefOrigem;
    const char* erro;
  };
  const Caso casos[] = {
      {"1", "9", "3", "1", kMsgPensaoDestinoInexistente},
      {"1", "1", "3", "9", kMsgPensaoOrigemInexistente},
      {"3", "1", "3", "1", kMsgPensaoOrigemIgualDestino},
      {"3", "1", "1", "1", kMsgPensaoOrigemSemEventos},
      {"", "", "3", "1", kMsgPensaoDestinoInexistente},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Duplicar(c.contratoDestino, c.benefDestino, c.contratoOrigem, c.benefOrigem), c.erro)
        << c.contratoDestino << "/" << c.benefDestino << " <- " << c.contratoOrigem << "/" << c.benefOrigem;
  EXPECT_EQ(Itens(1), "");
}

// The alimony's button opens the process for its row, under the process's
// own right.
TEST_P(RuvDPDuplicarPensaoJudEvTeste, BotaoDaPensaoComODireitoDoProcesso) {
  auto& pensao = Abrir<TnRuvDMPensaoJud>("TnRuvDMPensaoJud");
  LocalizarRegistroUnico(pensao, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOBENEF", "1"}});
  const std::string acaoProcesso = std::string("act") + kClasseDuplicarPensaoJudEv;
  VerificadorDireitos(Contexto()).podeExecutar = [&](const TnAction& a) { return a.Nome() != acaoProcesso; };
  const std::string negado = Erro([&] { ExecutarAcaoModulo(pensao, "DuplicarPensao"); });
  VerificadorDireitos(Contexto()).podeExecutar = {};
  EXPECT_EQ(negado.rfind("Sem permissão: ", 0), 0u) << negado;
  EXPECT_FALSE(RetirarPedidoProcesso(pensao));

  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(pensao, "DuplicarPensao"); }), "");
  const auto pedido = RetirarPedidoProcesso(pensao);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->action, acaoProcesso);
  std::string parametros;
  for (const auto& [nome, valor] : pedido->parametros) parametros += nome + "=" + valor + ";";
  EXPECT_EQ(parametros, "PCODIGOEMPRESADESTINO=1;PCODIGOFUNCCONTRDESTINO=1;PCODIGOBENEFDESTINO=1;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPDuplicarPensaoJudEvTeste);

}  // namespace
}  // namespace nRuvDPDuplicarPensaoJudEv_U_test
}  // namespace corvane
