#pragma once
// Statement blocks: statements queued with their values and run in order
// inside the caller's transaction 1, all or nothing. ExecutarTodos opens its
// own nested level (joining an open transaction 1) and commits it, so the
// block becomes permanent only with the caller's outermost Commit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nParametrosSQL_U.h"

namespace fw {

class TnDMConexao;

class TBlockCommand {
 public:
  TBlockCommand();  // on the current context's connection
  explicit TBlockCommand(TnDMConexao& conexao);
  virtual ~TBlockCommand() = default;
  TBlockCommand(const TBlockCommand&) = delete;
  TBlockCommand& operator=(const TBlockCommand&) = delete;

  // A statement text or registered name and its values.
  virtual void Adicionar(std::string sql, TnParametros valores = {});
  // Runs the queue in order and empties it; the rows affected in all. On a
  // failure transaction 1 is rolled back (making the caller's Commit fail),
  // the queue is kept and the error goes on.
  std::int64_t ExecutarTodos();
  void LimparCommands() { comandos_.clear(); }
  // Drops what was queued after the first `quantidade` statements (an
  // operation that failed halfway takes its statements back).
  void DescartarDesde(std::size_t quantidade) {
    if (quantidade < comandos_.size()) comandos_.resize(quantidade);
  }
  std::size_t Quantidade() const { return comandos_.size(); }
  bool Vazio() const { return comandos_.empty(); }
  TnDMConexao& Conexao() const { return conexao_; }

 private:
  TnDMConexao& conexao_;
  std::vector<std::pair<std::string, TnParametros>> comandos_;
};

// The block built for the connection's engine: texts are translated per
// engine (driver escapes) as every statement is.
class TConvBlockCommand : public TBlockCommand {
 public:
  using TBlockCommand::TBlockCommand;
  int PegarTipoCon() const;
};

// Runs itself whenever limite statements are queued; call ExecutarTodos for
// the rest.
class TAutoExecBlockCommand : public TBlockCommand {
 public:
  explicit TAutoExecBlockCommand(std::size_t limite);
  TAutoExecBlockCommand(TnDMConexao& conexao, std::size_t limite);
  void Adicionar(std::string sql, TnParametros valores = {}) override;

 private:
  std::size_t limite_;
};

}  // namespace fw
