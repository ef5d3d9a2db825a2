#pragma once
// For the connection's tests: a fresh database on each engine with one table,
// CLIENTE, whose columns cover every kind of value the connection binds and
// reads (numerics of two scales, texts, a blob of each kind, dates, a double).
#include <cstdint>
#include <string>

#include "nBancoTeste_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw::teste {

class TnTesteTabelaCliente : public TnTesteBanco {
 protected:
  void SetUp() override;

  std::int64_t Inserir(int codigo, const std::string& nome);
  // One column of one row, as read back.
  TnValor Coluna(const std::string& coluna, int codigo = 1);
  // Writes one column of row 1.
  void Gravar(const std::string& coluna, const TnValor& valor);
};

}  // namespace fw::teste
