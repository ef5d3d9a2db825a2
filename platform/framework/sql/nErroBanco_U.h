#pragma once
// Database errors: the connection throws EnBancoDados with the engine's own
// message (shown as is), its codes and what was running; ErroBanco classifies
// any exception so that callers can react to a kind (e.g. retry a save whose
// code was taken meanwhile) on both engines alike.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class EnBancoDados : public std::runtime_error {
 public:
  // comando: the statement's name or its shortened text (never parameter
  // values); codigos: the Firebird status codes; sqlstate: PostgreSQL's.
  EnBancoDados(std::string mensagemBanco, std::string comando,
               std::vector<std::int64_t> codigos = {}, std::string sqlstate = {});

  const std::string& MensagemBanco() const { return mensagemBanco_; }
  const std::string& Comando() const { return comando_; }
  const std::vector<std::int64_t>& Codigos() const { return codigos_; }
  std::int64_t Codigo() const { return codigos_.empty() ? 0 : codigos_.front(); }
  const std::string& SQLState() const { return sqlstate_; }

 private:
  std::string mensagemBanco_;
  std::string comando_;
  std::vector<std::int64_t> codigos_;
  std::string sqlstate_;
};

// Transaction 1 was rolled back at an inner level: the enclosing Commit, and
// any statement until the outermost level is closed, throw this.
class EnTransacaoDesfeita : public EnBancoDados {
 public:
  explicit EnTransacaoDesfeita(std::string comando);
};

// Kinds of database error; plain values so that callers may compare with the
// system's numbers (ErroBanco(e) == 1).
enum TnErroBanco : int {
  ebOutro = 0,
  ebChaveDuplicada = 1,    // primary or unique key already in use
  ebChaveEstrangeira = 2,  // foreign key violated
  ebCampoObrigatorio = 3,  // null in a required column
  ebConflito = 4,          // lock conflict, deadlock or serialization failure
  ebConexao = 5,           // database cannot be reached or opened
  ebForaDaFaixa = 6,       // a number beyond what its column holds
  ebTextoLongo = 7,        // a text longer than its column
};

// An error nesting another (std::throw_with_nested) is of the inner's kind.
TnErroBanco ErroBanco(const std::exception& e);

// The column an engine's message names (a required column, on both engines),
// upper case; empty when it names none.
std::string ColunaDoErroBanco(const std::exception& e);

// The error codes in a Firebird status vector (ISC_STATUS is intptr_t),
// first the main one.
std::vector<std::int64_t> CodigosStatusFirebird(const std::intptr_t* status, std::size_t tamanho);
// The engine's message for a Firebird status vector, a line per entry.
std::string MensagemStatusFirebird(const std::intptr_t* status);

// Shortened statement text for messages: whitespace collapsed, at most
// maximo characters.
std::string ResumirComando(std::string_view sql, std::size_t maximo = 150);

}  // namespace fw
