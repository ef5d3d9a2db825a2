#include "nUtilitariosTransmissaoEventos_U.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"

namespace ostrel {
namespace nUtilitariosTransmissaoEventos_U_test {
namespace {

using U = TnUtilitariosTransmissaoEventos;

class ExecutorContador : public IExecutorTransmissaoEventos {
 public:
  ExecutorContador(std::atomic<int>& n, bool falha) : n_(n), falha_(falha) {}
  void Executar() override {
    ++n_;
    if (falha_) throw std::runtime_error("falhou");
  }

 private:
  std::atomic<int>& n_;
  bool falha_;
};

TnUtilitarioTransmissaoEventos* Item(int empresa) {
  return new TnUtilitarioTransmissaoEventos(empresa, 1, bookkeeping::TnAmbienteTransacao::amProducao, kExecucaoServicoLocal,
                                            U::tUtilEnvioLotes, "TnDPEnvioLoteEvento");
}

TEST(FilaMonitor, DuplicadosRodamESobrasTerminamEFalhaLibera) {
  auto& fila = TnFilaUtilitariosMonitorTransmissaoEvento::Instancia();
  fila.Adicionar(Item(3));
  fila.Adicionar(Item(3));
  fila.Adicionar(Item(99));  // raises
  std::atomic<int> n{0};
  TnListaThreadsUtilitarioMonitorTransmissaoEvento pool;
  pool.SetNumeroThreads(5);
  pool.SetIntervalos(std::chrono::milliseconds(1), std::chrono::milliseconds(1));
  pool.SetCriadorExecutor([&](TnUtilitarioTransmissaoEventos& item) {
    return std::make_unique<ExecutorContador>(n, item.CodigoEmpresa() == 99);
  });
  pool.Iniciar();
  EXPECT_EQ(n.load(), 3);
  EXPECT_EQ(fila.Count(), 0);
}

TEST(PedidoServicoTarefas, CorpoTodoEmTexto) {
  std::unique_ptr<TnUtilitarioTransmissaoEventos> item(Item(3));
  EXPECT_EQ(TnExecutorLocalTransmissaoEventos::MontarCorpo(*item),
            "{\"Class\": \"TnDPEnvioLoteEvento\", \"pCodigoEmpresa\": \"3\", \"pEscrituracao\": \"1\", "
            "\"pTipoAmbiente\": \"1\", \"pTipoExecucao\": \"1\"}");
  EXPECT_EQ(TextoUtilitario(U::tUtilEnvioLotes), "Serviço Envio Lotes");
}

// The step request to the job service over the loopback HTTPS server: the
// path and query, the installation's key in its header, the all-text body;
// the answer is not read; a refused port raises; without a host nothing goes.
TEST(PedidoServicoTarefas, PedidoAoServidorDeTeste) {
  const std::string pasta =
      (std::filesystem::path(::testing::TempDir()) / ("tarefas_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(pasta);
  fw::teste::TnServidorHTTPSTeste servidor(pasta);
  servidor.Enfileirar({500, "resposta que ninguém lê"});
  struct Caso {
    const char* nome;
    std::string host, porta;
    int pedidos;     // the server's, after it
    bool levanta;
  };
  int fechada = 0;
  {
    fw::teste::TnServidorHTTPSTeste outro(pasta + "/outro");
    fechada = outro.Porta();
  }
  const Caso casos[] = {
      {"configurado", "127.0.0.1", std::to_string(servidor.Porta()), 1, false},
      {"sem host", "", std::to_string(servidor.Porta()), 1, false},
      {"porta recusada", "127.0.0.1", std::to_string(fechada), 1, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ::setenv("TAVIREL_SERVICO_TAREFAS_HOST", c.host.c_str(), 1);
    ::setenv("TAVIREL_SERVICO_TAREFAS_PORTA", c.porta.c_str(), 1);
    ::setenv("TAVIREL_SERVICO_TAREFAS_CHAVE", "chave-da-instalacao", 1);
    std::unique_ptr<TnUtilitarioTransmissaoEventos> item(Item(3));
    ASSERT_NE(item->IdHttp(), nullptr);
    item->IdHttp()->SetAutoridadesConfiaveis(servidor.CertificadoPEM());
    auto executor = TnFabricaExecutorTransmissaoEventos::PegarExecutor(*item);
    if (c.levanta)
      EXPECT_ANY_THROW(executor->Executar());
    else
      EXPECT_NO_THROW(executor->Executar());
    EXPECT_EQ(static_cast<int>(servidor.Pedidos().size()), c.pedidos);
  }
  ::unsetenv("TAVIREL_SERVICO_TAREFAS_HOST");
  ::unsetenv("TAVIREL_SERVICO_TAREFAS_PORTA");
  ::unsetenv("TAVIREL_SERVICO_TAREFAS_CHAVE");
  const fw::teste::TnPedidoRecebidoTeste pedido = servidor.Pedidos().front();
  EXPECT_EQ(pedido.metodo, "POST");
  // The test server keeps the path; the query is the URL's.
  EXPECT_EQ(pedido.caminho, "/TnVornDMVorn/ProcessoExecutar");
  std::unique_ptr<TnUtilitarioTransmissaoEventos> item(Item(3));
  EXPECT_EQ(TnExecutorLocalTransmissaoEventos::MontarURL(*item).substr(0, 6), "https:");
  EXPECT_TRUE(TnExecutorLocalTransmissaoEventos::MontarURL(*item).ends_with(
      ":0/TnVornDMVorn/ProcessoExecutar?_ADerrubarClient=sim&_AActionName=TnDPEnvioLoteEvento"));
  EXPECT_EQ(pedido.cabecalhos.at("x-tavirel-chave-servico"), "chave-da-instalacao");
  EXPECT_EQ(pedido.cabecalhos.at("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(pedido.corpo,
            "{\"Class\": \"TnDPEnvioLoteEvento\", \"pCodigoEmpresa\": \"3\", \"pEscrituracao\": \"1\", "
            "\"pTipoAmbiente\": \"1\", \"pTipoExecucao\": \"1\"}");
}

}  // namespace
}  // namespace nUtilitariosTransmissaoEventos_U_test
}  // namespace ostrel
