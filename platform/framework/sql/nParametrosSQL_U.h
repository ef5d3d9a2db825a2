#pragma once
// The parameters of a statement. The system passes them two ways: by name
// (":CODIGOEMPRESA", without regard to case), or by position as in
// ExecutarSQL(text, values): one value per distinct name, in the order the
// names first appear in the text. Values are always bound, never pasted into
// the statement text.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

struct TnParametro {
  std::string nome;  // without the colon; compared without regard to case
  TnValor valor;
  // Forces the placeholder's type (CAST(:P AS type)) where the engine cannot
  // infer it, e.g. a null in "(:P IS NULL OR X = :P)" on PostgreSQL.
  std::optional<TnTipoCampo> tipo = {};
};

class TnParametros {
 public:
  TnParametros() = default;
  // By name: TnParametros{{"CODIGOEMPRESA", 1}, {"NOME", "x"}}.
  TnParametros(std::initializer_list<TnParametro> nomeados);
  // By position: TnParametros{1, "x"} or a TnValores.
  TnParametros(std::initializer_list<TnValor> posicionais);
  TnParametros(TnValores posicionais);  // NOLINT: the system's ExecutarSQL(text, values) form

  // Builder; a name given again replaces its value. Throws std::logic_error
  // when the parameters are positional.
  TnParametros& Adicionar(std::string_view nome, TnValor valor);
  TnParametros& Tipado(std::string_view nome, TnValor valor, TnTipoCampo tipo);
  TnParametros& Nulo(std::string_view nome, TnTipoCampo tipo) { return Tipado(nome, {}, tipo); }

  bool PorPosicao() const { return porPosicao_; }
  bool Vazio() const { return nomeados_.empty() && posicionais_.empty(); }
  std::size_t Quantidade() const { return porPosicao_ ? posicionais_.size() : nomeados_.size(); }
  const std::vector<TnParametro>& Nomeados() const { return nomeados_; }
  const TnValores& Posicionais() const { return posicionais_; }
  // nullptr when the name is absent (or the parameters are positional).
  const TnParametro* Procurar(std::string_view nome) const;

 private:
  TnParametro* ProcurarMutavel(std::string_view nome);

  std::vector<TnParametro> nomeados_;
  TnValores posicionais_;
  bool porPosicao_ = false;
};

// Where the named parameters of a statement text stand. ":NAME" counts
// outside quoted texts ('..', ".."), comments (-- and /* */) and the
// PostgreSQL cast operator (::). Comments are left out of trechos (each
// becomes a space): the database drivers would take a ":name" in them for a
// parameter.
struct TnAnaliseParametros {
  std::vector<std::string> trechos;  // text around the placeholders: ocorrencias.size() + 1
  std::vector<int> ocorrencias;      // per placeholder, the index of its name in nomes
  std::vector<std::string> nomes;    // distinct names, upper case, by first appearance
};

TnAnaliseParametros AnalisarParametros(std::string_view sql);

// The named form of p for a statement whose distinct names are nomes:
// positional values are matched to the names in order. Throws
// std::invalid_argument when a positional list has the wrong length.
TnParametros ParametrosPorNome(const TnParametros& p, const std::vector<std::string>& nomes);

// "O comando tem 2 parâmetro(s) (:A, :B) e foram informados 1 valor(es)".
std::string MensagemQuantidadeParametros(const std::vector<std::string>& nomes, std::size_t informados);

// True for a name the engines take unquoted: a letter or '_' then letters,
// digits, '_' or '$', at most 63 characters.
bool EhIdentificadorSQL(std::string_view nome);

}  // namespace fw
