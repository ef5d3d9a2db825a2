#include "nTravaCalculo_U.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {
namespace nTravaCalculo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace std::chrono_literals;

// Two connections to one database stand for two users or processes.
class TravaCalculoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TRAVACALCULO"});
    outra_ = OutraConexao();
  }
  int Linhas() { return Conexao().Abrir("SELECT COUNT(*) FROM TRAVACALCULO")->Fields(0).ComoInteger(); }
  // A row left by a holder of another machine or a dead process.
  void LinhaDeixada(const char* maquina, int processo, TnDataHora inicio) {
    Conexao().Executar(
        "INSERT INTO TRAVACALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, TOKEN, USUARIO, MAQUINA, PROCESSO, INICIO) "
        "VALUES (1, 1, 'velho', 'bruno', :M, :P, :I)",
        {{"M", maquina}, {"P", processo}, {"I", inicio}});
  }
  // The holder's renewing thread has written the row since `antes` (it is
  // given five seconds, for a loaded machine).
  bool RenovadaDepoisDe(TnDataHora antes) {
    for (int i = 0; i < 500; ++i) {
      auto ds = outra_->Abrir("SELECT RENOVACAO FROM TRAVACALCULO");
      if (!ds->IsEmpty() && ds->Fields(0).ComoDataHora() > antes) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  // Runs `passo` in a child process on a connection of its own; the child
  // leaves with _exit, so that nothing of the parent (its connections, the
  // test databases it drops at exit) is touched. The child's exit code.
  static constexpr int kTomada = 10, kRecusada = 11, kFalhou = 12, kMorreuComATrava = 13;
  int NoFilho(const std::function<bool(TnDMConexao&)>& passo) {
    const pid_t pid = fork();
    if (pid == 0) {
      int codigo = kFalhou;
      try {
        auto conexao = TnDMConexao::Conectar(Banco());
        codigo = passo(*conexao) ? kTomada : kRecusada;
      } catch (...) {
      }
      _exit(codigo);
    }
    int estado = 0;
    waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  static std::string Maquina() {
    char nome[256] = {};
    gethostname(nome, sizeof nome - 1);
    return nome;
  }
  std::unique_ptr<TnDMConexao> outra_;
};

TEST_P(TravaCalculoTeste, SegundoDetentorRecusadoAteALiberacao) {
  TnTravaCalculo a(Conexao(), 1, 1, "ana");
  TnTravaCalculo b(*outra_, 1, 1, "bruno");
  TnTravaCalculo outroPeriodo(*outra_, 1, 2, "bruno");
  ASSERT_TRUE(a.VerificarPodeCalcular());
  EXPECT_TRUE(a.VerificarPodeCalcular());  // already ours
  EXPECT_FALSE(b.VerificarPodeCalcular());
  EXPECT_TRUE(outroPeriodo.VerificarPodeCalcular());
  EXPECT_NE(b.MensagemEmUso().find("O cálculo da empresa 1, período 1, está em uso por outro processo (Usuário ana"),
            std::string::npos)
      << b.MensagemEmUso();
  a.Liberar();
  EXPECT_TRUE(b.VerificarPodeCalcular());
  EXPECT_FALSE(a.VerificarPodeCalcular());
}

TEST_P(TravaCalculoTeste, EsperaLimitadaDesiste) {
  TnTravaCalculo a(Conexao(), 1, 1, "ana");
  ASSERT_TRUE(a.VerificarPodeCalcular());
  TnTravaCalculo b(*outra_, 1, 1, "bruno");
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_FALSE(b.AguardarPodeCalcular(250ms, 50ms));
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, 200ms);
  a.Liberar();
  EXPECT_TRUE(b.AguardarPodeCalcular(250ms, 50ms));
}

TEST_P(TravaCalculoTeste, LiberadaAoSairMesmoComFalha) {
  try {
    TnTravaCalculo a(Conexao(), 1, 1, "ana");
    ASSERT_TRUE(a.VerificarPodeCalcular());
    throw std::runtime_error("falha no cálculo");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Linhas(), 0);
  TnTravaCalculo b(*outra_, 1, 1, "bruno");
  EXPECT_TRUE(b.VerificarPodeCalcular());
}

TEST_P(TravaCalculoTeste, SoADeUmDetentorMortoERetomada) {
  struct Caso {
    const char* nome;
    std::string maquina;
    int processo;
    TnDataHora inicio;
    std::optional<TnDataHora> renovacao;
    bool retomada;
  };
  const TnDataHora agora = TnDataHora::Agora();
  const TnDataHora antiga = TnDataHora::DeMilissegundos(agora.Milissegundos() - 2 * 3600 * 1000);
  const Caso casos[] = {
      {"processo vivo desta máquina", Maquina(), static_cast<int>(getpid()), agora, {}, false},
      {"outra máquina, recente", "outra-maquina", 1, agora, {}, false},
      {"processo desta máquina que terminou", Maquina(), 999999, agora, agora, true},
      {"outra máquina, mais velha que a validade", "outra-maquina", 1, antiga, {}, true},
      // A long run renews its row: its start alone says nothing.
      {"outra máquina, começou há muito mas renova", "outra-maquina", 1, antiga, agora, false},
      {"outra máquina, sem renovar desde muito", "outra-maquina", 1, antiga, antiga, true},
  };
  for (const auto& c : casos) {
    Conexao().Executar("DELETE FROM TRAVACALCULO");
    LinhaDeixada(c.maquina.c_str(), c.processo, c.inicio);
    if (c.renovacao) Conexao().Executar("UPDATE TRAVACALCULO SET RENOVACAO = :R", {{"R", *c.renovacao}});
    TnTravaCalculo t(*outra_, 1, 1, "carla", 3600s);
    EXPECT_EQ(t.VerificarPodeCalcular(), c.retomada) << c.nome;
    EXPECT_EQ(Linhas(), 1) << c.nome;
  }
}

// The lock's row is committed on a connection of its own: others see it
// while the caller's transaction is still open, and the caller's rollback
// leaves it.
TEST_P(TravaCalculoTeste, TomadaComATransacaoDoChamadorAberta) {
  TnTravaCalculo a(Conexao(), 1, 1, "ana");
  Conexao().StartTransaction();
  Conexao().Executar("DELETE FROM TRAVACALCULO WHERE CODIGOEMPRESA = 9");
  ASSERT_TRUE(a.VerificarPodeCalcular());
  EXPECT_EQ(outra_->Abrir("SELECT COUNT(*) FROM TRAVACALCULO")->Fields(0).ComoInteger(), 1);
  TnTravaCalculo b(*outra_, 1, 1, "bruno");
  EXPECT_FALSE(b.VerificarPodeCalcular());
  Conexao().RollBack();
  EXPECT_EQ(Linhas(), 1);
  a.Liberar();
  EXPECT_EQ(Linhas(), 0);
}

// The holder renews its row by itself while it holds the lock; a row
// taken from it meanwhile is told, and the lock is taken afresh when free.
TEST_P(TravaCalculoTeste, DetentorRenovaERecebeAPerda) {
  {
    TnTravaCalculo a(Conexao(), 1, 1, "ana");
    a.DefinirIntervaloRenovacao(20ms);
    ASSERT_TRUE(a.VerificarPodeCalcular());
    EXPECT_TRUE(RenovadaDepoisDe(Conexao().Abrir("SELECT INICIO FROM TRAVACALCULO")->Fields(0).ComoDataHora()));
  }
  EXPECT_EQ(Linhas(), 0);

  // By hand, with the holder's own turn far away (nothing writes the row meanwhile).
  TnTravaCalculo b(Conexao(), 1, 1, "bruno");
  ASSERT_TRUE(b.VerificarPodeCalcular());
  const TnDataHora antiga = TnDataHora::DeMilissegundos(TnDataHora::Agora().Milissegundos() - 2 * 3600 * 1000);
  Conexao().Executar("UPDATE TRAVACALCULO SET INICIO = :A, RENOVACAO = :A", {{"A", antiga}});
  b.Renovar();
  EXPECT_TRUE(RenovadaDepoisDe(antiga));
  EXPECT_FALSE(b.Perdida());
  Conexao().Executar("DELETE FROM TRAVACALCULO");
  b.Renovar();
  EXPECT_TRUE(b.Perdida());
  EXPECT_TRUE(b.VerificarPodeCalcular());
  EXPECT_FALSE(b.Perdida());
  EXPECT_EQ(Linhas(), 1);
}

// Two processes on one server: a child process stands for another user's
// calculation (PostgreSQL only: an embedded Firebird file opens in one
// process at a time).
TEST_P(TravaCalculoTeste, OutroProcessoSoRetomaDeUmDetentorMorto) {
  if (TipoCon() != fw::teste::kPostgreSQL) GTEST_SKIP() << "dois processos só no servidor";
  // A live holder whose run began long ago but renews its row is refused.
  TnTravaCalculo a(Conexao(), 1, 1, "ana");
  a.DefinirIntervaloRenovacao(20ms);
  ASSERT_TRUE(a.VerificarPodeCalcular());
  const TnDataHora antiga = TnDataHora::DeMilissegundos(TnDataHora::Agora().Milissegundos() - 2 * 3600 * 1000);
  Conexao().Executar("UPDATE TRAVACALCULO SET INICIO = :A, RENOVACAO = :A", {{"A", antiga}});
  ASSERT_TRUE(RenovadaDepoisDe(antiga));
  EXPECT_EQ(NoFilho([](TnDMConexao& c) { return TnTravaCalculo(c, 1, 1, "bruno", 3600s).VerificarPodeCalcular(); }),
            kRecusada);
  a.Liberar();
  EXPECT_EQ(NoFilho([](TnDMConexao& c) { return TnTravaCalculo(c, 1, 1, "bruno").VerificarPodeCalcular(); }),
            kTomada);
  EXPECT_EQ(Linhas(), 0);  // the child released it

  // A child that dies holding the lock leaves its row; its process being
  // gone, the row is taken over at once.
  EXPECT_EQ(NoFilho([](TnDMConexao& c) {
              auto t = new TnTravaCalculo(c, 1, 1, "bruno");  // never freed: the process dies with it held
              if (!t->VerificarPodeCalcular()) return false;
              _exit(kMorreuComATrava);
            }),
            kMorreuComATrava);
  EXPECT_EQ(Linhas(), 1);
  TnTravaCalculo c(Conexao(), 1, 1, "carla", 3600s);
  EXPECT_TRUE(c.VerificarPodeCalcular());
}

TAVIREL_NOS_DOIS_MOTORES(TravaCalculoTeste);

}  // namespace
}  // namespace nTravaCalculo_U_test
}  // namespace payroll
