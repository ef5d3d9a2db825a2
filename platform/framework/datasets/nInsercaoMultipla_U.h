#pragma once
// Many rows into one table in few statements: the rows are collected and
// written together, a batch per statement, with every value bound. PostgreSQL
// takes a VALUES list; Firebird, which has none, a SELECT per row joined by
// UNION ALL, each value cast to its column's declared type. Runs inside the
// caller's transaction 1 (joining it, as every statement does).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnDMConexao;

class TnInsercaoMultipla {
 public:
  // colunas as the table declares them in the dictionary (std::invalid_argument
  // otherwise); linhasPorComando rows go into one statement.
  TnInsercaoMultipla(TnDMConexao& conexao, std::string tabela, std::vector<std::string> colunas,
                     std::size_t linhasPorComando = 50);

  // One row, its values in the order of the columns.
  void Adicionar(TnValores linha);
  std::size_t Quantidade() const { return linhas_.size(); }
  // Writes every row collected and forgets them; the rows written.
  std::int64_t Executar();
  // The statement for n rows on the connection's engine (":V<row>_<column>").
  std::string TextoComando(std::size_t n) const;

 private:
  TnDMConexao& conexao_;
  std::string tabela_;
  std::vector<std::string> colunas_;
  std::vector<std::string> tipos_;  // the columns' SQL types on the engine
  std::size_t porComando_;
  std::vector<TnValores> linhas_;
};

}  // namespace fw
