#include "nSelecaoUsuario_U.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host {
namespace nSelecaoUsuario_U_test {
namespace {

class SelecaoGuardadaTest : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"USUARIOSELECAO"});
  }
  static fw::TnEscolhaSelecao Escolha(int empresa, int periodo) {
    return {fw::TnValor(empresa), fw::TnValor(periodo), fw::TnValor(), fw::TnValor()};
  }
};

// Two sign-ins of one user at once, each on its connection: the second
// waits on the first's row and, once that is committed, keeps its own
// choice (no deadlock, nothing only in the log).
TEST_P(SelecaoGuardadaTest, DuasEntradasDoMesmoUsuarioAoMesmoTempoGuardamASelecao) {
  GuardarSelecao(Conexao(), 7, Escolha(1, 1));
  auto primeira = OutraConexao();
  primeira->StartTransaction();
  primeira->Executar("DELETE FROM USUARIOSELECAO WHERE CODIGOUSUARIO = 7");
  primeira->Executar("INSERT INTO USUARIOSELECAO (CODIGOUSUARIO, CODIGOEMPRESA, CODIGOPERCALCULO) VALUES (7, 2, 2)");
  std::atomic<bool> guardou = false;
  std::string erro;
  std::thread segunda([&] {
    try {
      auto conexao = OutraConexao();
      GuardarSelecao(*conexao, 7, Escolha(3, 4));
      guardou = true;
    } catch (const std::exception& e) {
      erro = e.what();
    }
  });
  // The second gets to the row while the first still holds it (were it
  // later, it would find the first's row committed: the same end).
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  primeira->Commit();
  segunda.join();
  EXPECT_TRUE(guardou) << erro;
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULO FROM USUARIOSELECAO WHERE CODIGOUSUARIO = 7"), "3,4;");
  const auto guardada = SelecaoGuardada(Conexao(), 7);
  ASSERT_TRUE(guardada);
  EXPECT_EQ(guardada->empresa.ComoInteger(), 3);
}

TAVIREL_NOS_DOIS_MOTORES(SelecaoGuardadaTest);

}  // namespace
}  // namespace nSelecaoUsuario_U_test
}  // namespace host
