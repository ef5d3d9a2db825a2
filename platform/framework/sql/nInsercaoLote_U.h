#pragma once
// Many rows of one table inserted together through a connection. It reads
// the table, its columns and one value per column for each row; it answers
// the rows written. On PostgreSQL the rows go in multi-row INSERT statements
// (one round trip for up to kLinhasPorComando rows); on Firebird in blocks
// of rows per statement (TnDMConexao::InserirEmBloco). Values are bound like any
// other statement's; a failing row fails the whole Gravar, and the caller's
// transaction or savepoint decides what stays.
//
//   TnInsercaoLote lote(conexao, "CALCULOEVENTO", {"CODIGOEMPRESA", "CODIGOEVENTO"});
//   lote.Acrescentar({1, 100});
//   lote.Gravar();
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnDMConexao;

class TnInsercaoLote {
 public:
  static constexpr std::size_t kLinhasPorComando = 64;

  TnInsercaoLote(TnDMConexao& conexao, std::string tabela, std::vector<std::string> colunas);

  // One value per column, in the columns' order (std::invalid_argument otherwise).
  void Acrescentar(TnValores linha);
  bool Vazio() const { return valores_.empty(); }
  // Forgets the rows held without writing them.
  void Descartar() { valores_.clear(); }
  // Inserts the rows held and forgets them, also when it fails; the rows written.
  std::int64_t Gravar();

 private:
  std::string Comando(std::size_t linhas) const;

  TnDMConexao& conexao_;
  std::string tabela_;
  std::vector<std::string> colunas_;
  TnValores valores_;  // row after row
};

}  // namespace fw
