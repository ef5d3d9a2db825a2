/*
 * Queues SQL statements with their values and runs them in order under the connection's
 * transaction 1. Adicionar only stores, ExecutarTodos runs and then empties the queue, and the
 * self-running variant calls ExecutarTodos from its own Adicionar when the limit is reached.
 */
#include "nBlocoComando_U.h"

#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nDMConexao_U.h"

namespace fw {

namespace {
// Called from the initializer lists, so a zero limit stops the object from being built.
std::size_t LimiteValido(std::size_t limite) {
  if (limite == 0) throw std::invalid_argument("Limite do bloco de comandos deve ser maior que zero");
  return limite;
}
}  // namespace

TBlockCommand::TBlockCommand() : conexao_(TnContextoHost::Atual().Conexao()) {}

TBlockCommand::TBlockCommand(TnDMConexao& conexao) : conexao_(conexao) {}

void TBlockCommand::Adicionar(std::string sql, TnParametros valores) {
  comandos_.emplace_back(std::move(sql), std::move(valores));
}

std::int64_t TBlockCommand::ExecutarTodos() {
  std::int64_t afetadas = 0;
  conexao_.StartTransaction(1);
  try {
    for (const auto& [sql, valores] : comandos_) afetadas += conexao_.Executar(sql, valores);
    conexao_.Commit(1);
  } catch (...) {
    conexao_.RollBack(1);
    throw;
  }
  comandos_.clear();
  return afetadas;
}

int TConvBlockCommand::PegarTipoCon() const { return Conexao().PegarTipoCon(); }

TAutoExecBlockCommand::TAutoExecBlockCommand(std::size_t limite) : limite_(LimiteValido(limite)) {}

TAutoExecBlockCommand::TAutoExecBlockCommand(TnDMConexao& conexao, std::size_t limite)
    : TBlockCommand(conexao), limite_(LimiteValido(limite)) {}

// With a limit of 2 the second call runs both statements. If that run throws, the queue stays full
// and the next call tries again with one more.
void TAutoExecBlockCommand::Adicionar(std::string sql, TnParametros valores) {
  TBlockCommand::Adicionar(std::move(sql), std::move(valores));
  if (Quantidade() >= limite_) ExecutarTodos();
}

}  // namespace fw
