#pragma once
// Writing a row under a code that another connection may take first: the
// code read as free (MAX + 1) is tried, and while the database says it is
// already taken the following ones, a bounded number of times.
#include <cstdint>
#include <functional>
#include <string_view>

#include "nParametrosSQL_U.h"

namespace fw {

class TnDMConexao;

// The next free code of an expression over one column: the column's name,
// optionally followed by "- n" ("CHAVEDEBITOFED - 1"), among the rows of
// condicao; minimo when there is none. Any other expression throws
// std::invalid_argument (the text goes into the statement).
std::int32_t PegarProximoCodigoInt(TnDMConexao& conexao, std::string_view tabela, std::string_view expressao,
                                   std::string_view condicao = {}, const TnParametros& valores = {},
                                   std::int32_t minimo = 1);

// Runs inserir(codigo) with primeiro, and while it throws a duplicate key
// (ErroBanco 1) with the next code, at most `tentativas` codes in all; the
// last duplicate, or any other error, is thrown as it came. Inside
// transaction 1 each try runs under a savepoint: what a refused try wrote
// is undone alone and the transaction goes on. Returns the code written.
std::int64_t InserirComCodigoLivre(TnDMConexao& conexao, std::int64_t primeiro, int tentativas,
                                   const std::function<void(std::int64_t codigo)>& inserir);

}  // namespace fw
