#include "nTravaCalculo_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw::folha {
namespace {

using namespace std::chrono_literals;

// Two connections to one database stand for two users or processes.
class TravaCalculoTeste : public teste::TnTesteBanco {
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

TEST_P(TravaCalculoTeste, TravaObsoletaRetomada) {
  struct Caso {
    const char* nome;
    std::string maquina;
    int processo;
    TnDataHora inicio;
    bool retomada;
  };
  const TnDataHora agora = TnDataHora::Agora();
  const TnDataHora antiga = TnDataHora::DeMilissegundos(agora.Milissegundos() - 2 * 3600 * 1000);
  const Caso casos[] = {
      {"processo vivo desta máquina", Maquina(), static_cast<int>(getpid()), agora, false},
      {"outra máquina, recente", "outra-maquina", 1, agora, false},
      {"processo desta máquina que terminou", Maquina(), 999999, agora, true},
      {"outra máquina, mais velha que a validade", "outra-maquina", 1, antiga, true},
  };
  for (const auto& c : casos) {
    Conexao().Executar("DELETE FROM TRAVACALCULO");
    LinhaDeixada(c.maquina.c_str(), c.processo, c.inicio);
    TnTravaCalculo t(*outra_, 1, 1, "carla", 3600s);
    EXPECT_EQ(t.VerificarPodeCalcular(), c.retomada) << c.nome;
    EXPECT_EQ(Linhas(), 1) << c.nome;
  }
}

TEST_P(TravaCalculoTeste, SoForaDaTransacao) {
  TnTravaCalculo a(Conexao(), 1, 1, "ana");
  Conexao().StartTransaction();
  EXPECT_THROW(a.VerificarPodeCalcular(), std::logic_error);
  Conexao().RollBack();
}

TAVIREL_NOS_DOIS_MOTORES(TravaCalculoTeste);

}  // namespace
}  // namespace fw::folha
