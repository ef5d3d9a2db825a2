#include "nUtilitariosTransmissaoEventos_U.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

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

}  // namespace
}  // namespace nUtilitariosTransmissaoEventos_U_test
}  // namespace ostrel
