/*
 * Holds statement parameters by name or by position and finds the placeholders in a SQL text.
 * AnalisarParametros walks the text once, skipping quoted texts, comments and casts, and collects
 * the distinct names in order of appearance. ParametrosPorNome uses that order to give names to
 * positional values. Lookups drop a leading colon and ignore case, so the spelling used by the
 * caller need not match the text.
 */
#include "nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

#include <algorithm>
#include <stdexcept>

namespace fw {

namespace {

bool InicioNome(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool ParteNome(char c) { return InicioNome(c) || (c >= '0' && c <= '9') || c == '$'; }

// ":NOME" and "NOME" name the same parameter.
std::string_view SemDoisPontos(std::string_view nome) {
  if (!nome.empty() && nome.front() == ':') nome.remove_prefix(1);
  return nome;
}

// Index just past a quoted text, comment or cast operator starting at i, or i
// itself when none starts there.
std::size_t PularTrechoLiteral(std::string_view sql, std::size_t i) {
  const char c = sql[i];
  const char seguinte = i + 1 < sql.size() ? sql[i + 1] : '\0';
  if (c == '\'' || c == '"') {
    std::size_t j = i + 1;
    // A doubled quote stays inside the text: in 'it''s' the scan steps over the middle pair and
    // ends after the last quote. A text that is never closed runs to the end of the statement.
    while (j < sql.size()) {
      if (sql[j] == c) {
        if (j + 1 < sql.size() && sql[j + 1] == c) { j += 2; continue; }  // doubled quote
        return j + 1;
      }
      ++j;
    }
    return sql.size();
  }
  if (c == '-' && seguinte == '-') {
    // Stops at the line break rather than after it, so the break stays in the text and still
    // separates the lines.
    const std::size_t fim = sql.find('\n', i);
    return fim == std::string_view::npos ? sql.size() : fim;
  }
  if (c == '/' && seguinte == '*') {
    const std::size_t fim = sql.find("*/", i + 2);
    return fim == std::string_view::npos ? sql.size() : fim + 2;
  }
  // Both colons are skipped together; otherwise the second one in X::date would start a parameter
  // named DATE.
  if (c == ':' && seguinte == ':') return i + 2;
  return i;
}

}  // namespace

TnParametros::TnParametros(std::initializer_list<TnParametro> nomeados) {
  nomeados_.reserve(nomeados.size());
  for (const auto& p : nomeados) {
    const std::string_view nome = SemDoisPontos(p.nome);
    Adicionar(nome, p.valor);
    // A new name is the last one; a name given again was replaced where it was.
    TnParametro& dado = IguaisSemCaixa(nomeados_.back().nome, nome) ? nomeados_.back() : *ProcurarMutavel(nome);
    // Adicionar leaves the type alone, so it is set here. For a repeated name the last entry
    // decides both value and type, even when that type is absent.
    dado.tipo = p.tipo;
  }
}

TnParametros::TnParametros(std::initializer_list<TnValor> posicionais)
    : posicionais_(posicionais), porPosicao_(true) {}

TnParametros::TnParametros(TnValores posicionais) : posicionais_(std::move(posicionais)), porPosicao_(true) {}

TnParametro* TnParametros::ProcurarMutavel(std::string_view nome) {
  auto it = std::find_if(nomeados_.begin(), nomeados_.end(),
                         [&](const TnParametro& p) { return IguaisSemCaixa(p.nome, nome); });
  return it == nomeados_.end() ? nullptr : &*it;
}

const TnParametro* TnParametros::Procurar(std::string_view nome) const {
  // The cast lets both versions share one search; ProcurarMutavel changes nothing itself, and the
  // result is const again for the caller.
  return const_cast<TnParametros*>(this)->ProcurarMutavel(SemDoisPontos(nome));
}

TnParametros& TnParametros::Adicionar(std::string_view nome, TnValor valor) {
  if (porPosicao_) throw std::logic_error("Parâmetros por posição não aceitam nomes (" + std::string(nome) + ")");
  nome = SemDoisPontos(nome);
  if (TnParametro* existente = ProcurarMutavel(nome)) {
    // Position and forced type survive a replacement; only the value changes.
    existente->valor = std::move(valor);
  } else {
    nomeados_.push_back({std::string(nome), std::move(valor), std::nullopt});
  }
  return *this;
}

TnParametros& TnParametros::Tipado(std::string_view nome, TnValor valor, TnTipoCampo tipo) {
  Adicionar(nome, std::move(valor));
  // The pointer cannot be null because Adicionar has just ensured that the name exists. Passing
  // Nulo as the type clears a forced type.
  ProcurarMutavel(SemDoisPontos(nome))->tipo = tipo == TnTipoCampo::Nulo ? std::nullopt : std::optional(tipo);
  return *this;
}

// For "A = :A AND B = :a" this gives trechos "A = ", " AND B = " and "", ocorrencias 0 and 0, and
// nomes with the single entry A.
TnAnaliseParametros AnalisarParametros(std::string_view sql) {
  TnAnaliseParametros r;
  std::string trecho;
  std::size_t i = 0;
  while (i < sql.size()) {
    const std::size_t depois = PularTrechoLiteral(sql, i);
    if (depois != i) {
      // Comments go: the drivers look for ":name" in them too.
      const bool comentario = sql[i] == '-' || sql[i] == '/';
      trecho.append(comentario ? std::string_view(" ") : sql.substr(i, depois - i));
      i = depois;
      continue;
    }
    // A colon not followed by a letter or '_' is ordinary text, so ":1" is copied through
    // unchanged.
    if (sql[i] == ':' && i + 1 < sql.size() && InicioNome(sql[i + 1])) {
      std::size_t fim = i + 1;
      while (fim < sql.size() && ParteNome(sql[fim])) ++fim;
      std::string nome = EmMaiusculas(sql.substr(i + 1, fim - i - 1));
      auto it = std::find(r.nomes.begin(), r.nomes.end(), nome);
      if (it == r.nomes.end()) it = r.nomes.insert(r.nomes.end(), std::move(nome));
      r.ocorrencias.push_back(static_cast<int>(it - r.nomes.begin()));
      r.trechos.push_back(std::move(trecho));
      trecho.clear();
      i = fim;
      continue;
    }
    trecho.push_back(sql[i++]);
  }
  // Added even when empty, which keeps one more piece of text than there are placeholders.
  r.trechos.push_back(std::move(trecho));
  return r;
}

std::string MensagemQuantidadeParametros(const std::vector<std::string>& nomes, std::size_t informados) {
  std::string lista;
  for (const auto& n : nomes) lista += (lista.empty() ? ":" : ", :") + n;
  return "O comando tem " + std::to_string(nomes.size()) + " parâmetro(s)" + (lista.empty() ? "" : " (" + lista + ")") +
         " e foram informados " + std::to_string(informados) + " valor(es)";
}

TnParametros ParametrosPorNome(const TnParametros& p, const std::vector<std::string>& nomes) {
  // Named parameters are returned as they are, without comparing them to nomes; the count is
  // checked for positional ones alone.
  if (!p.PorPosicao()) return p;
  if (p.Posicionais().size() != nomes.size())
    throw std::invalid_argument(MensagemQuantidadeParametros(nomes, p.Posicionais().size()));
  TnParametros r;
  for (std::size_t i = 0; i < nomes.size(); ++i) r.Adicionar(nomes[i], p.Posicionais()[i]);
  return r;
}

bool EhIdentificadorSQL(std::string_view nome) {
  return !nome.empty() && nome.size() <= 63 && InicioNome(nome.front()) &&
         std::all_of(nome.begin(), nome.end(), ParteNome);
}

}  // namespace fw
