#pragma once
// Inserting a row under a code another user may take meanwhile: the code is
// the next free one when the insert is prepared, and two people saving at
// once may both get it. The insert is run again with the next free code
// while the database refuses the code as taken.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "nParametrosSQL_U.h"

namespace fw {

class TnDMConexao;

struct TnInsercaoComCodigo {
  std::int64_t codigo = 0;                           // the first execution's code
  std::function<void(std::int64_t codigo)> inserir;  // runs the insert with that code
  // The next free code as the table stands; when empty, the code after the
  // refused one (consecutive codes).
  std::function<std::int64_t()> proximoCodigo;
  // The error after the last refusal; when empty, the database's own error
  // of the last run is thrown as it came.
  std::string mensagemSemCodigo;
  int novasTentativas = 10;               // runs after the first one
  std::chrono::milliseconds pausa{1000};  // before each new run
  // When given and inside its transaction 1, each run goes under a savepoint
  // of its own: an insert of several statements refused halfway is undone
  // alone and the transaction goes on.
  TnDMConexao* conexao = nullptr;
};

// Runs the insert; on a duplicate key (ErroBanco) waits, takes the next free
// code (never one already refused, even when the caller's snapshot does not
// show the other user's row) and runs it again, at most novasTentativas
// times, then throws std::runtime_error(mensagemSemCodigo) (or the last
// refusal, see above). Any other error is raised as it came, at once.
// Returns the code the row was written with. A failed run leaves the
// caller's transaction as before it (nDMConexao_U.h).
std::int64_t InserirComCodigoLivre(const TnInsercaoComCodigo& insercao);

// The next free code of an expression over one column: the column's name,
// optionally followed by "- n" ("CHAVEDEBITOFED - 1"), among the rows of
// condicao; minimo when there is none. Any other expression throws
// std::invalid_argument (the text goes into the statement).
std::int32_t PegarProximoCodigoInt(TnDMConexao& conexao, std::string_view tabela, std::string_view expressao,
                                   std::string_view condicao = {}, const TnParametros& valores = {},
                                   std::int32_t minimo = 1);

}  // namespace fw
