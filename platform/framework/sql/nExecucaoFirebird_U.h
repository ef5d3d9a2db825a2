#pragma once
// Running Firebird statements straight through the client library, beside
// what SOCI prepared.
//
// A prepared statement that returns no rows (INSERT, UPDATE, DELETE, a
// procedure without outputs): it reads the statement with its parameters
// bound and loaded, and answers the rows affected. SOCI closes a cursor before
// every execute, and on a statement that never opened one the Firebird client
// raises and catches an error inside: on a row-per-statement write that was a
// tenth of the time.
//
// Many rows of one table in one statement (TnBlocoInsercaoFB): an EXECUTE
// BLOCK of INSERTs whose parameters take the columns' own types, so that the
// engine runs the rows without a round of its statement machinery each. Values
// go in their own kinds (integers, exact decimals, dates, date-times, texts).
//
// Failures throw soci::firebird_soci_error, as SOCI's own execute does.
#include <soci/soci.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnVinculos;

// The values of `vinculos` handed to the statement's parameters, then the
// statement executed in the session's transaction (started when none is).
std::int64_t ExecutarSemLinhasFB(soci::statement& st, soci::session& sessao, TnVinculos& vinculos);

class TnBlocoInsercaoFB {
 public:
  // Prepared on the session for `linhas` rows of the columns.
  TnBlocoInsercaoFB(soci::session& sessao, const std::string& tabela, const std::vector<std::string>& colunas,
                    std::size_t linhas);
  ~TnBlocoInsercaoFB();
  TnBlocoInsercaoFB(const TnBlocoInsercaoFB&) = delete;
  TnBlocoInsercaoFB& operator=(const TnBlocoInsercaoFB&) = delete;

  static constexpr std::size_t kMaiorTexto = 32000;  // a parameter's text is at most this long

  // Whether a value of this kind goes in a block (a blob, a boolean or a
  // longer text does not).
  static bool Aceita(const TnValor& v);
  // Inserts linhas rows from `primeiro` (row after row, one value per column),
  // in the session's transaction; the rows written.
  std::int64_t Inserir(const TnValor* primeiro);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

}  // namespace fw
