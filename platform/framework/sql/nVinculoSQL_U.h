#pragma once
// A statement on its way to the engine (TnDMConexao): what is kept of its
// text, the final text with one placeholder per value, and the values bound
// to it. Values are bound, never pasted into the text; a placeholder is cast
// where the engine cannot tell its type.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nParametrosSQL_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace soci {
class session;
class statement;
}  // namespace soci

namespace fw {

// How a value is bound; the letter also keys the prepared statements.
enum class TnTipoVinculo : char {
  Nulo = 'n',
  Inteiro = 'i',
  Int64 = 'l',
  Decimal = 'm',
  Texto = 's',
  Real = 'd',
  Data = 't',
  Momento = 'h',  // a date-time with milliseconds, which std::tm cannot carry: goes as text
  Blob = 'b',
};

TnTipoVinculo TipoVinculo(const TnValor& v);

// ---- Statement analysis (per text, kept) --------------------------------------

struct TnAnalise {
  std::string traduzido;
  TnAnaliseParametros parametros;
  bool ddl = false;
};

bool EhDDL(std::string_view sql);

// What the statement is called in messages: its registered name, or its
// shortened text.
struct TnTextoComando {
  std::string_view sql;
  std::string_view nome;  // empty when given as text
  std::string Descricao() const;
};

// A registered statement name gives the registered text.
TnTextoComando ResolverTexto(std::string_view textoOuNome, int tipoCon);

// A parameter's value as the caller gave it, by name or by position.
struct TnValorParametro {
  const TnValor* valor;
  std::optional<TnTipoCampo> tipo;
};

// The final text and bindings of a statement for the kinds of its values.
struct TnPlano {
  std::string chave;  // text + kinds: the prepared statement cache's key
  std::string texto;
  std::vector<TnTipoVinculo> tipos;  // per distinct name
  bool guardar = true;
};

// One value per distinct name, in order of first appearance. Throws
// EnBancoDados naming the statement when one is missing or the count is wrong.
std::vector<TnValorParametro> ValoresPorNome(const TnAnalise& a, const TnParametros& p, const TnTextoComando& texto);
TnPlano Planejar(const TnAnalise& a, const std::vector<TnValorParametro>& valores);
// The placeholders: Firebird "?" per occurrence, PostgreSQL ":Pn" per distinct
// name.
std::string MontarTexto(const TnAnaliseParametros& pa, const TnPlano& plano,
                        const std::vector<TnValorParametro>& valores, int tipoCon);

// ---- Values to bind ---------------------------------------------------------

struct TnVinculo;  // one parameter's storage

// The bound parameters of one prepared statement, which keeps references to
// their storage: sized once, before the statement is bound.
class TnVinculos {
 public:
  TnVinculos();
  ~TnVinculos();
  TnVinculos(const TnVinculos&) = delete;
  TnVinculos& operator=(const TnVinculos&) = delete;

  // One per occurrence (Firebird) or per distinct name (PostgreSQL).
  void Dimensionar(const TnAnaliseParametros& pa, const TnPlano& plano, int tipoCon);
  // Binds them to the prepared statement (Firebird's described parameters
  // adjusted first).
  void Vincular(soci::statement& st, soci::session& sessao, int tipoCon);
  // The values of one execution.
  void Carregar(const TnAnaliseParametros& pa, const std::vector<TnValorParametro>& valores,
                soci::session& sessao, int tipoCon);
  // Firebird: the values loaded written into the statement's parameters, as
  // SOCI's execute does first (for a statement run without it).
  void EntregarFB(soci::statement& st);

 private:
  std::vector<TnVinculo> vinculos_;
};

}  // namespace fw
