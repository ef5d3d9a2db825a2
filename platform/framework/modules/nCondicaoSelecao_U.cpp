/*
 * Turns a module's list of selection names into conditions and places them in the text of its SQL
 * statement. The names are split into field, operator and parameter, and written out with an alias
 * that the caller can read from the statement. Finding the alias and inserting the condition both
 * rest on one scan that lists only the words outside quotes and parentheses, so subqueries do not
 * mislead them. All functions work on text alone and keep no state.
 */
#include "nCondicaoSelecao_U.h"

#include <cctype>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr std::string_view kMaiorIgual = "_MAIORIGUAL";
constexpr std::string_view kMenorIgual = "_MENORIGUAL";

// The strict ">" keeps the subtraction from wrapping and leaves a name that is nothing but the
// suffix as a plain equality, so the field is never cut to an empty text.
bool TerminaSemCaixa(std::string_view texto, std::string_view sufixo) {
  return texto.size() > sufixo.size() && IguaisSemCaixa(texto.substr(texto.size() - sufixo.size()), sufixo);
}

// The cast is needed because isalnum is undefined for negative char values, which accented letters
// can have.
bool ParteNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The top-level words of a statement with their positions: what lies inside
// quotes or parentheses is not looked at.
struct TnPalavra {
  std::string texto;  // upper case
  // Offsets into the statement as given, fim being one past the last character, so callers can cut
  // the word out in its original case.
  std::size_t inicio, fim;
};

std::vector<TnPalavra> PalavrasTopo(std::string_view sql) {
  std::vector<TnPalavra> palavras;
  int nivel = 0;
  for (std::size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      std::size_t j = i;
      if (!LerTextoEntreAspas(sql, j)) break;  // unterminated: the rest is text
      i = j;
      continue;
    }
    if (c == '(') {
      ++nivel;
      ++i;
      continue;
    }
    if (c == ')') {
      --nivel;
      ++i;
      continue;
    }
    if (ParteNome(c)) {
      std::size_t j = i;
      while (j < sql.size() && (ParteNome(sql[j]) || sql[j] == '.')) ++j;
      // Words inside parentheses are read through but not kept. Because points belong to a word, a
      // column such as T.ORDER stays whole and is not taken for a keyword.
      if (nivel == 0) palavras.push_back({EmMaiusculas(sql.substr(i, j - i)), i, j});
      i = j;
      continue;
    }
    ++i;
  }
  return palavras;
}

bool FechaClausula(const std::vector<TnPalavra>& p, std::size_t k) {
  const std::string& w = p[k].texto;
  if (w == "HAVING" || w == "UNION") return true;
  // GROUP and ORDER count only when BY follows, so either word used as a name does not end the
  // clause.
  return (w == "GROUP" || w == "ORDER") && k + 1 < p.size() && p[k + 1].texto == "BY";
}

bool PalavraReservada(const std::string& w) {
  static const char* const kReservadas[] = {"WHERE", "JOIN", "LEFT", "RIGHT", "INNER", "OUTER", "FULL", "CROSS",
                                            "ON", "GROUP", "ORDER", "HAVING", "UNION", "AS", "NATURAL"};
  for (const char* r : kReservadas)
    if (w == r) return true;
  return false;
}

}  // namespace

std::vector<TnNomeSelecao> LerNomesSelecao(std::string_view nomes) {
  std::string lista(nomes);
  for (char& c : lista)
    if (c == ',') c = ';';
  std::vector<TnNomeSelecao> r;
  for (std::string& nome : SepararLista(lista)) {
    // nome keeps the suffix because it becomes the parameter's name: two limits on Compet then
    // remain two separate parameters.
    TnNomeSelecao n{nome, nome, "="};
    if (TerminaSemCaixa(nome, kMaiorIgual)) {
      n.campo = nome.substr(0, nome.size() - kMaiorIgual.size());
      n.operador = ">=";
    } else if (TerminaSemCaixa(nome, kMenorIgual)) {
      n.campo = nome.substr(0, nome.size() - kMenorIgual.size());
      n.operador = "<=";
    }
    r.push_back(std::move(n));
  }
  return r;
}

std::string TextoCondicaoSelecao(const TnNomeSelecao& nome, std::string_view alias) {
  std::string t;
  if (!alias.empty()) t.append(alias).append(".");
  return t + nome.campo + nome.operador + ":" + nome.nome;
}

std::string PrimeiroAlias(std::string_view sql) {
  const auto p = PalavrasTopo(sql);
  for (std::size_t k = 0; k + 1 < p.size(); ++k) {
    if (p[k].texto != "FROM") continue;
    const TnPalavra& tabela = p[k + 1];
    std::string nomeTabela(sql.substr(tabela.inicio, tabela.fim - tabela.inicio));
    std::size_t a = k + 2;
    if (a < p.size() && p[a].texto == "AS") ++a;
    // The alias follows the table directly (nothing but blanks between).
    if (a < p.size() && !PalavraReservada(p[a].texto)) {
      const std::string_view entre = sql.substr(tabela.fim, p[a].inicio - tabela.fim);
      if (ApararEspacos(entre).empty() || IguaisSemCaixa(ApararEspacos(entre), "AS"))
        return std::string(sql.substr(p[a].inicio, p[a].fim - p[a].inicio));
    }
    return nomeTabela;
  }
  return {};
}

std::string AcrescentarCondicao(std::string_view sql, std::string_view condicao) {
  if (ApararEspacos(condicao).empty()) return std::string(sql);
  const auto p = PalavrasTopo(sql);
  std::size_t from = p.size();
  for (std::size_t k = 0; k < p.size(); ++k)
    if (p[k].texto == "FROM") {
      from = k;
      break;
    }
  std::size_t where = p.size(), fecho = p.size();
  // Starts at FROM and stops at the first closing word, so a WHERE after a UNION is not found and
  // the condition goes to the first SELECT.
  for (std::size_t k = from; k < p.size(); ++k) {
    if (p[k].texto == "WHERE" && where == p.size()) where = k;
    if (FechaClausula(p, k)) {
      fecho = k;
      break;
    }
  }
  const std::size_t fim = fecho < p.size() ? p[fecho].inicio : sql.size();
  std::string antes(sql.substr(0, fim)), depois(sql.substr(fim));
  while (!antes.empty() && std::isspace(static_cast<unsigned char>(antes.back()))) antes.pop_back();
  std::string r;
  if (where < p.size() && where < fecho) {
    const std::size_t iniCond = p[where].fim;
    // AND binds tighter than OR: without the parentheses, "X = 1 OR Y = 2" would let rows with X =
    // 1 past the new condition.
    r = std::string(sql.substr(0, iniCond)) + " (" + std::string(ApararEspacos(antes.substr(iniCond))) + ") AND " +
        std::string(condicao);
  } else {
    r = antes + " WHERE " + std::string(condicao);
  }
  if (!depois.empty()) r += " " + depois;
  return r;
}

}  // namespace fw
