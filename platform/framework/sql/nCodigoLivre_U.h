#pragma once
// Inserting a row under a code another user may take meanwhile: the code is
// the next free one when the insert is prepared, and two people saving at
// once may both get it. The insert is run again with the next free code
// while the database refuses the code as taken.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace fw {

struct TnInsercaoComCodigo {
  std::int64_t codigo = 0;                           // the first execution's code
  std::function<void(std::int64_t codigo)> inserir;  // runs the insert with that code
  std::function<std::int64_t()> proximoCodigo;       // the next free code as the table stands
  std::string mensagemSemCodigo;                     // the error after the last refusal
  int novasTentativas = 10;                          // runs after the first one
  std::chrono::milliseconds pausa{1000};             // before each new run
};

// Runs the insert; on a duplicate key (ErroBanco) waits, takes the next free
// code (never one already refused, even when the caller's snapshot does not
// show the other user's row) and runs it again, at most novasTentativas
// times, then throws std::runtime_error(mensagemSemCodigo). Any other error
// is raised as it came, at once. Returns the code the row was written with.
// A failed run leaves the caller's transaction as before it (nDMConexao_U.h).
std::int64_t InserirComCodigoLivre(const TnInsercaoComCodigo& insercao);

}  // namespace fw
