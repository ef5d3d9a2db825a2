/*
 * Rewrites driver escapes such as {fn NOW()} or {LIMIT(10)} into the SQL of Firebird or
 * PostgreSQL. TnTradutorSQL copies the text from left to right and hands each escape to a builder
 * from a table; arguments go through the same copy routine, so escapes can nest. Firebird's limit
 * is written in place, while PostgreSQL's leaves a numbered mark that TnAplicadorLimites later
 * replaces with a LIMIT at the end of its select. Quoted texts and comments are opaque to both
 * passes: they are copied as they are, braces included. Errors throw std::invalid_argument with a
 * position in the source text.
 */
#include "nTraducaoSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace fw {

namespace {

constexpr auto npos = std::string_view::npos;

// Stands in the text for a PostgreSQL LIMIT between the two passes: the limit
// goes to the end of its select, which is known only once the whole statement
// is translated. Written as kMarca <index> kMarca.
constexpr char kMarca = '\x01';

bool EhEspaco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
// '$' counts as part of a name, so RDB$DATABASE is read as one word.
bool EhCaractereNome(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$';
}

// Offsets count from 0 inside the code and from 1 in messages.
std::string Posicao(size_t pos) { return std::to_string(pos + 1); }

[[noreturn]] void ErroTexto(size_t pos, std::string_view motivo) {
  throw std::invalid_argument(std::string(motivo) + " na posição " + Posicao(pos) + " do comando SQL");
}

[[noreturn]] void ErroEscape(std::string_view nome, size_t pos, std::string_view motivo) {
  throw std::invalid_argument("Escape de driver {" + std::string(nome) + "} na posição " + Posicao(pos) +
                              ": " + std::string(motivo));
}

// One past the end of the quoted text or comment starting at pos; pos when
// none starts there; npos when it never ends.
size_t FimTrechoOpaco(std::string_view s, size_t pos) {
  const char c = s[pos];
  const char seguinte = pos + 1 < s.size() ? s[pos + 1] : '\0';
  if (c == '\'' || c == '"') {
    for (size_t i = pos + 1; i < s.size(); ++i) {
      if (s[i] != c) continue;
      // In 'O''Brien' the two quotes in the middle stand for one and do not end the text.
      if (i + 1 < s.size() && s[i + 1] == c) {  // a doubled quote stays inside
        ++i;
        continue;
      }
      return i + 1;
    }
    return npos;
  }
  if (c == '-' && seguinte == '-') {
    const size_t fim = s.find('\n', pos);
    // A line comment stops before its line break, which is then copied as ordinary text. One that
    // runs to the end of the statement is complete, unlike an open quote or block comment.
    return fim == npos ? s.size() : fim;
  }
  if (c == '/' && seguinte == '*') {
    const size_t fim = s.find("*/", pos + 2);
    return fim == npos ? npos : fim + 2;
  }
  return pos;
}

// The ')' matching the '(' at pos, skipping quoted texts; npos when none.
size_t FechamentoDe(std::string_view s, size_t pos) {
  // Counts nesting from the '(' at pos, so for "(A) + (B)" the answer is 2 and not the last
  // character. Callers compare the result with the final position to learn whether one pair
  // encloses the whole expression.
  int prof = 0;
  for (size_t i = pos; i < s.size(); ++i) {
    const size_t fim = FimTrechoOpaco(s, i);
    if (fim == npos) return npos;
    if (fim != i) {
      i = fim - 1;
      continue;
    }
    if (s[i] == '(') ++prof;
    if (s[i] == ')' && --prof == 0) return i;
  }
  return npos;
}

// Peels one pair at a time, and only while it encloses everything: "((X))" becomes "X", but "(A) +
// (B)" stays whole although it starts and ends with parentheses.
std::string_view SemParentesesExternos(std::string_view s) {
  s = ApararEspacos(s);
  while (!s.empty() && s.front() == '(' && FechamentoDe(s, 0) == s.size() - 1)
    s = ApararEspacos(s.substr(1, s.size() - 2));
  return s;
}

// A number, a name, a parameter, a quoted text, a call or a whole parenthesis:
// safe to place beside an operator without parentheses.
bool EhTermoUnico(std::string_view s) {
  if (s.empty()) return false;
  if (s.front() == '(') return FechamentoDe(s, 0) == s.size() - 1;
  if (s.front() == '\'') return FimTrechoOpaco(s, 0) == s.size();
  // The colon of a parameter is stepped over and does not count as a name, so ":" alone is no
  // term.
  size_t i = s.front() == ':' ? 1 : 0;
  const size_t inicioNome = i;
  while (i < s.size() && (EhCaractereNome(s[i]) || s[i] == '.')) ++i;
  if (i == inicioNome) return false;
  if (i == s.size()) return true;
  // The name stopped before the end, so only a call reaching the last character still counts: F(A,
  // 1) does, F(A) + (B) does not.
  return s[i] == '(' && FechamentoDe(s, i) == s.size() - 1;
}

// Used where an operand lands beside an operator or keyword: "N + 1" becomes "(N + 1)", while ":N"
// stays as it is.
std::string Agrupar(std::string_view s) {
  return EhTermoUnico(s) ? std::string(s) : "(" + std::string(s) + ")";
}

// CURRENT_DATE, DATE '...' or CAST(... AS DATE), in any parentheses.
bool EhClaramenteData(std::string_view expr) {
  // Only the text is looked at. A plain column gives false even if it holds dates, because its
  // type is not known here.
  const std::string s = EmMaiusculas(SemParentesesExternos(expr));
  if (s == "CURRENT_DATE") return true;
  if (s.rfind("DATE", 0) == 0) {
    const std::string_view resto = ApararEspacos(std::string_view(s).substr(4));
    return !resto.empty() && resto.front() == '\'' && FimTrechoOpaco(resto, 0) == resto.size();
  }
  if (s.rfind("CAST", 0) != 0) return false;
  const size_t abre = s.find_first_not_of(" \t\r\n", 4);
  if (abre == npos || s[abre] != '(' || FechamentoDe(s, abre) != s.size() - 1) return false;
  const std::string_view dentro = ApararEspacos(std::string_view(s).substr(abre + 1, s.size() - abre - 2));
  if (dentro.size() < 8 || dentro.substr(dentro.size() - 4) != "DATE") return false;
  const std::string_view antes = ApararEspacos(dentro.substr(0, dentro.size() - 4));
  // The space before AS is required, so that a longer word ending in those letters is not taken
  // for the keyword.
  return antes.size() > 3 && antes.substr(antes.size() - 2) == "AS" && EhEspaco(antes[antes.size() - 3]);
}

constexpr std::array<std::string_view, 6> kUnidades = {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND"};

bool EhUnidadeCalendario(std::string_view u) { return u == "YEAR" || u == "MONTH" || u == "DAY"; }

// A call of an escape, as the builders of each escape see it.
struct TnChamada {
  std::string_view nome;
  size_t inicio;
  const std::vector<std::string>& args;
  int tipoCon;

  bool PostgreSQL() const { return tipoCon == kTipoConPostgreSQL; }

  // 'DAY' or DAY, in upper case; an error for anything else.
  std::string Unidade(size_t indice) const {
    std::string_view u = args[indice];
    // Drops one pair of quotes, so 'day' and DAY give the same unit. The word is then checked
    // against the list, which means that only known words are written into the SQL.
    if (u.size() >= 2 && u.front() == '\'' && u.back() == '\'') u = u.substr(1, u.size() - 2);
    std::string r = EmMaiusculas(ApararEspacos(u));
    for (std::string_view conhecida : kUnidades)
      if (r == conhecida) return r;
    ErroEscape(nome, inicio, "unidade desconhecida " + std::string(args[indice]) +
                                 " (use YEAR, MONTH, DAY, HOUR, MINUTE ou SECOND)");
  }
};

std::string Extrair(std::string_view unidade, std::string_view x, bool postgreSQL) {
  const std::string e = "EXTRACT(" + std::string(unidade) + " FROM " + std::string(x) + ")";
  // PostgreSQL gives NUMERIC; Firebird gives SMALLINT except for seconds.
  if (postgreSQL && unidade != "SECOND") return "CAST(" + e + " AS INTEGER)";
  return e;
}

std::string MontarUcase(const TnChamada& c) { return "UPPER(" + c.args[0] + ")"; }

// Both engines read the standard form; the escape keeps the argument order of the
// other escapes (text, start, length).
std::string MontarSubstring(const TnChamada& c) {
  return "SUBSTRING(" + c.args[0] + " FROM " + c.args[1] + " FOR " + c.args[2] + ")";
}

// PostgreSQL's CURRENT_TIMESTAMP carries a time zone; LOCALTIMESTAMP is the one without it.
std::string MontarNow(const TnChamada& c) { return c.PostgreSQL() ? "LOCALTIMESTAMP" : "CURRENT_TIMESTAMP"; }

// Serves YEAR, MONTH and DAY alike, since the name of the escape is itself the unit to extract.
std::string MontarParteData(const TnChamada& c) { return Extrair(c.nome, c.args[0], c.PostgreSQL()); }

std::string MontarExtract(const TnChamada& c) { return Extrair(c.Unidade(0), c.args[1], c.PostgreSQL()); }

std::string MontarTimestampAdd(const TnChamada& c) {
  const std::string u = c.Unidade(0);
  const std::string& n = c.args[1];
  const std::string& d = c.args[2];
  if (!c.PostgreSQL()) return "DATEADD(" + Agrupar(n) + " " + u + " TO " + d + ")";
  // The count multiplies an interval of one unit, so it can be a column or a parameter: three days
  // become (3) * INTERVAL '1 day'. A bare number inside the interval literal would not allow that.
  const std::string soma = Agrupar(d) + " + (" + n + ") * INTERVAL '1 " + EmMinusculas(u) + "'";
  // In PostgreSQL a date plus an interval is a timestamp. The cast keeps a date a date when the
  // unit is a day or longer; with hours, minutes or seconds the time part matters and stays.
  if (EhUnidadeCalendario(u) && EhClaramenteData(d)) return "CAST(" + soma + " AS DATE)";
  return "(" + soma + ")";
}

// PostgreSQL: the number of unit boundaries from a to b, as Firebird's DATEDIFF counts.
std::string DiferencaPostgreSQL(std::string_view u, const std::string& a, const std::string& b) {
  // Each operand is cast because a parameter or a text literal does not tell PostgreSQL which type
  // to extract from.
  auto ts = [](const std::string& x) { return "CAST(" + x + " AS TIMESTAMP)"; };
  auto parte = [&](std::string_view p, const std::string& x) {
    return "EXTRACT(" + std::string(p) + " FROM " + ts(x) + ")";
  };
  std::string e;
  if (u == "DAY") {
    // Subtracting two dates gives whole days, so 23:59 to 00:01 of the next day counts as 1.
    e = "CAST(" + b + " AS DATE) - CAST(" + a + " AS DATE)";
  } else if (u == "YEAR") {
    e = parte("YEAR", b) + " - " + parte("YEAR", a);
  } else if (u == "MONTH") {
    // From 2024-12-31 to 2025-01-01: (2025 - 2024) * 12 + 1 - 12 = 1, one boundary although a
    // single day passed.
    e = "(" + parte("YEAR", b) + " - " + parte("YEAR", a) + ") * 12 + " + parte("MONTH", b) + " - " +
        parte("MONTH", a);
  } else {
    const std::string campo = EmMinusculas(u);
    // Both ends are cut down to the unit before subtracting, which counts boundaries and not
    // elapsed time. In minutes, 10:59:59 to 11:00:01 becomes 10:59 to 11:00, 60 seconds, and 60 /
    // 60 = 1. Seconds need no division.
    auto truncar = [&](const std::string& x) { return "DATE_TRUNC('" + campo + "', " + ts(x) + ")"; };
    e = "EXTRACT(EPOCH FROM " + truncar(b) + " - " + truncar(a) + ")";
    if (u == "MINUTE") e += " / 60";
    if (u == "HOUR") e += " / 3600";
  }
  // Gives every unit the same whole-number type, whichever branch built the expression.
  return "CAST(" + e + " AS BIGINT)";
}

std::string MontarTimestampDiff(const TnChamada& c) {
  const std::string u = c.Unidade(0);
  if (c.PostgreSQL()) return DiferencaPostgreSQL(u, c.args[1], c.args[2]);
  return "DATEDIFF(" + u + " FROM " + c.args[1] + " TO " + c.args[2] + ")";
}

std::string MontarIf(const TnChamada& c) {
  if (c.PostgreSQL()) return "CASE WHEN " + c.args[0] + " THEN " + c.args[1] + " ELSE " + c.args[2] + " END";
  return "IIF(" + c.args[0] + ", " + c.args[1] + ", " + c.args[2] + ")";
}

// One row of the escape table: the upper-case name, the accepted range of argument counts and the
// builder. Builders index the arguments without checking, so the minimum must cover the highest
// index they use.
struct TnDefEscape {
  std::string_view nome;
  size_t minimo;
  size_t maximo;
  std::string (*montar)(const TnChamada&);
};

// LIMIT is absent because its builder also needs the text already written and the list of pending
// limits. TraduzirEscape handles it before searching here.
constexpr std::array<TnDefEscape, 10> kEscapes = {{
    {"UCASE", 1, 1, MontarUcase},
    {"SUBSTRING", 3, 3, MontarSubstring},
    {"NOW", 0, 0, MontarNow},
    {"YEAR", 1, 1, MontarParteData},
    {"MONTH", 1, 1, MontarParteData},
    {"DAY", 1, 1, MontarParteData},
    {"EXTRACT", 2, 2, MontarExtract},
    {"TIMESTAMPADD", 3, 3, MontarTimestampAdd},
    {"TIMESTAMPDIFF", 3, 3, MontarTimestampDiff},
    {"IF", 3, 3, MontarIf},
}};

void ValidarQuantidadeArgumentos(const TnChamada& c, size_t minimo, size_t maximo) {
  const size_t n = c.args.size();
  if (n >= minimo && n <= maximo) return;
  const std::string esperado =
      minimo == maximo ? std::to_string(minimo) : std::to_string(minimo) + " ou " + std::to_string(maximo);
  ErroEscape(c.nome, c.inicio, "espera " + esperado + " argumento(s), recebeu " + std::to_string(n));
}

// A LIMIT count or offset: a number or a parameter as it is, else in parentheses
// (Firebird's FIRST and SKIP accept nothing else).
std::string TermoLimite(std::string_view x) {
  // An absent offset stays empty and does not become "()".
  if (x.empty()) return {};
  const bool numero = x.find_first_not_of("0123456789") == npos;
  const bool parametro =
      x == "?" || (x.front() == ':' && x.size() > 1 && std::all_of(x.begin() + 1, x.end(), EhCaractereNome));
  return numero || parametro ? std::string(x) : "(" + std::string(x) + ")";
}

bool TerminaComSelect(std::string_view texto) {
  const size_t fim = texto.find_last_not_of(" \t\r\n");
  if (fim == npos) return false;
  // Walks back over the whole last word, so a longer name that merely ends in SELECT does not
  // match.
  size_t inicio = fim + 1;
  while (inicio > 0 && EhCaractereNome(texto[inicio - 1])) --inicio;
  return IguaisSemCaixa(texto.substr(inicio, fim + 1 - inicio), "SELECT");
}

// A limit waiting for the second pass. The mark in the text holds its index in the list, so an
// argument that a builder writes twice, as the month difference does, finds the same limit both
// times.
struct TnLimitePendente {
  std::string quantidade;
  std::string pular;  // empty: no offset
};

// ---- Second pass (PostgreSQL): each LIMIT to the end of its select ----

enum class TnTipoToken { Palavra, Simbolo, Opaco, Marca };

struct TnToken {
  TnTipoToken tipo;
  size_t inicio;
  size_t fim;
  int prof;  // parentheses around it; a '(' or ')' counts at the outer level
};

std::vector<TnToken> Tokenizar(std::string_view s) {
  std::vector<TnToken> tokens;
  int prof = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (EhEspaco(s[i])) {
      ++i;
      continue;
    }
    size_t fim = FimTrechoOpaco(s, i);
    TnTipoToken tipo = TnTipoToken::Opaco;
    if (fim == i && s[i] == kMarca) {
      // The first pass refuses this character outside opaque text, so a mark found here was
      // written by MontarLimite and has its closing half.
      fim = s.find(kMarca, i + 1) + 1;
      tipo = TnTipoToken::Marca;
    } else if (fim == i && EhCaractereNome(s[i])) {
      while (fim < s.size() && EhCaractereNome(s[fim])) ++fim;
      tipo = TnTipoToken::Palavra;
    } else if (fim == i) {
      fim = i + 1;
      tipo = TnTipoToken::Simbolo;
      // Lowered before a ')' is stored and raised after a '(' is stored, so both carry the level
      // outside them. In "(A)" the parentheses have level 0 and A has level 1.
      if (s[i] == ')') --prof;
    }
    tokens.push_back({tipo, i, fim, prof});
    if (tipo == TnTipoToken::Simbolo && s[i] == '(') ++prof;
    i = fim;
  }
  return tokens;
}

class TnAplicadorLimites {
 public:
  // Edits the caller's string in place and keeps references to both arguments, so they must
  // outlive the object.
  TnAplicadorLimites(std::string& s, const std::vector<TnLimitePendente>& limites) : s_(s), limites_(limites) {}

  // Last mark first: edits then only move text after the marks still to do.
  void Aplicar() {
    for (;;) {
      // Offsets are stale after each edit, so the tokens are rebuilt every time. Each round
      // removes one mark, which ends the loop.
      t_ = Tokenizar(s_);
      size_t marca = t_.size();
      for (size_t i = 0; i < t_.size(); ++i)
        if (t_[i].tipo == TnTipoToken::Marca) marca = i;
      if (marca == t_.size()) return;
      AplicarMarca(marca);
    }
  }

 private:
  std::string_view Texto(const TnToken& t) const { return std::string_view(s_).substr(t.inicio, t.fim - t.inicio); }

  bool EhPalavra(size_t i, std::string_view palavra) const {
    return t_[i].tipo == TnTipoToken::Palavra && IguaisSemCaixa(Texto(t_[i]), palavra);
  }

  bool EhOperadorConjunto(size_t i) const {
    return EhPalavra(i, "UNION") || EhPalavra(i, "INTERSECT") || EhPalavra(i, "EXCEPT");
  }

  bool EhComentario(size_t i) const {
    return t_[i].tipo == TnTipoToken::Opaco && s_[t_[i].inicio] != '\'' && s_[t_[i].inicio] != '"';
  }

  // The token before i that is not a comment; npos when none.
  size_t Anterior(size_t i) const {
    // Tests i before lowering it, so index 0 is still visited and the unsigned counter never goes
    // below it.
    while (i-- > 0)
      if (!EhComentario(i)) return i;
    return npos;
  }

  void AplicarMarca(size_t m) {
    const TnToken marca = t_[m];
    const int prof = marca.prof;
    const size_t select = Anterior(m);  // the first pass made sure it is SELECT
    size_t antes = Anterior(select);
    // Steps over the word in UNION ALL SELECT to reach the set operator itself.
    if (antes != npos && (EhPalavra(antes, "ALL") || EhPalavra(antes, "DISTINCT"))) antes = Anterior(antes);
    // A select already in parentheses after UNION finds the '(' here and not the operator. It
    // counts as a select of its own, and its limit goes inside the existing parentheses.
    const bool precedido = antes != npos && t_[antes].prof == prof && EhOperadorConjunto(antes);

    size_t fimSelect = marca.fim;
    size_t fimAntesOrdem = npos;
    bool seguido = false;
    for (size_t i = m + 1; i < t_.size(); ++i) {
      // Comments don't move the end of the select. The limit therefore goes before a trailing "--
      // note", which would otherwise swallow it.
      if (EhComentario(i)) continue;
      if (t_[i].prof < prof) break;  // the parenthesis around the select closes
      if (t_[i].prof == prof) {
        if (t_[i].tipo == TnTipoToken::Simbolo && s_[t_[i].inicio] == ';') break;
        if (EhOperadorConjunto(i)) {
          seguido = true;
          break;
        }
        // Only an ORDER at the select's own level counts, not one in a subselect or an OVER
        // clause. What is kept is the end of the token before it.
        if (EhPalavra(i, "ORDER") && fimAntesOrdem == npos) fimAntesOrdem = fimSelect;
      }
      fimSelect = t_[i].fim;
    }

    // substr(1) drops the opening mark, and std::stoul stops by itself at the closing one.
    const TnLimitePendente& limite = limites_.at(std::stoul(std::string(Texto(marca).substr(1))));
    std::string texto = " LIMIT " + limite.quantidade;
    if (!limite.pular.empty()) texto += " OFFSET " + limite.pular;

    // A select that stands alone takes its limit at the very end, after any ORDER BY, with no
    // parentheses added.
    if (!precedido && !seguido) {
      s_.insert(fimSelect, texto);
      RemoverMarca(marca);
      return;
    }
    // A branch of a set operation: in parentheses, so the limit is the branch's
    // own; the ORDER BY ending the last branch orders the whole result.
    const size_t fimRamo = !seguido && fimAntesOrdem != npos ? fimAntesOrdem : fimSelect;
    // The three edits go from right to left, so the token offsets taken before them still point at
    // the right places.
    s_.insert(fimRamo, texto + ")");
    RemoverMarca(marca);
    s_.insert(t_[select].inicio, "(");
  }

  void RemoverMarca(const TnToken& marca) {
    s_.erase(marca.inicio, marca.fim - marca.inicio);
    const size_t i = marca.inicio;
    // The mark stood between two spaces; one of them goes with it, so "SELECT <mark> A" ends as
    // "SELECT A".
    if (i > 0 && i < s_.size() && EhEspaco(s_[i - 1]) && EhEspaco(s_[i])) s_.erase(i, 1);
  }

  std::string& s_;
  const std::vector<TnLimitePendente>& limites_;
  std::vector<TnToken> t_;
};

// ---- First pass: escapes in place ----

class TnTradutorSQL {
 public:
  // Good for one translation: the position and the pending limits are never reset. The text is
  // only viewed, so it must outlive the object.
  TnTradutorSQL(std::string_view sql, int tipoCon) : sql_(sql), tipoCon_(tipoCon) {}

  std::string Traduzir() {
    std::string out;
    out.reserve(sql_.size() + 32);
    CopiarTrecho(out, nullptr);
    // Only PostgreSQL leaves pending limits, so a Firebird text is finished after the first pass.
    if (!limites_.empty()) TnAplicadorLimites(out, limites_).Aplicar();
    return out;
  }

 private:
  struct TnEscapeAberto {
    std::string nome;
    size_t inicio;
  };
  enum class TnParada { Fim, Virgula, FechaParentese };

  bool Fim() const { return pos_ >= sql_.size(); }

  void PularEspacos() {
    while (!Fim() && EhEspaco(sql_[pos_])) ++pos_;
  }

  std::string_view LerPalavra() {
    const size_t inicio = pos_;
    while (!Fim() && EhCaractereNome(sql_[pos_])) ++pos_;
    return sql_.substr(inicio, pos_ - inicio);
  }

  // Copies text, translating escapes, up to the end; inside the arguments of
  // `dono`, up to a comma or the closing parenthesis of the argument list.
  TnParada CopiarTrecho(std::string& out, const TnEscapeAberto* dono) {
    // Depth inside the current argument, so that only its own commas separate: {IF(COALESCE(A, 0)
    // > 0, 1, 2)} has three arguments, not four.
    int prof = 0;
    while (!Fim()) {
      const char c = sql_[pos_];
      const size_t fim = FimTrechoOpaco(sql_, pos_);
      // Tested before anything else, because braces, commas and parentheses inside quotes or
      // comments are data.
      if (fim == npos) ErroTexto(pos_, c == '/' ? "Comentário sem fechamento" : "Texto entre aspas sem fechamento");
      if (fim != pos_) {
        out.append(sql_.substr(pos_, fim - pos_));
        pos_ = fim;
        continue;
      }
      if (c == '{') {
        TraduzirEscape(out);
        continue;
      }
      if (c == '}') {
        if (dono) ErroEscape(dono->nome, dono->inicio, "falta ')' antes da '}' na posição " + Posicao(pos_));
        ErroTexto(pos_, "Chave '}' sem abertura");
      }
      // A control character from the source would be taken for a limit mark in the second pass.
      if (c == kMarca) ErroTexto(pos_, "Caractere de controle inválido");
      ++pos_;
      if (dono) {
        // The separator has been consumed but is not copied, so the next argument starts right
        // after it.
        if (c == ',' && prof == 0) return TnParada::Virgula;
        if (c == ')' && prof == 0) return TnParada::FechaParentese;
        if (c == '(') ++prof;
        if (c == ')') --prof;
      }
      out.push_back(c);
    }
    // The text ended inside an argument list. Only the outermost call, which has no owner, may
    // reach the end.
    if (dono) ErroEscape(dono->nome, dono->inicio, "sem fechamento");
    return TnParada::Fim;
  }

  void TraduzirEscape(std::string& out) {
    TnEscapeAberto e{{}, pos_};
    ++pos_;
    PularEspacos();
    std::string_view palavra = LerPalavra();
    // "fn" is a prefix only when a space follows; written as {fn(...)} it is taken as the name of
    // an escape.
    const bool comFn = IguaisSemCaixa(palavra, "fn") && !Fim() && EhEspaco(sql_[pos_]);
    if (comFn) {
      PularEspacos();
      palavra = LerPalavra();
    }
    if (palavra.empty()) ErroTexto(e.inicio, "Escape de driver sem nome");
    e.nome = EmMaiusculas(palavra);
    PularEspacos();
    if (Fim() || sql_[pos_] != '(') ErroEscape(e.nome, e.inicio, "falta '(' após o nome");
    ++pos_;
    // Translates nested escapes on the way and leaves the position just after the closing
    // parenthesis.
    const std::vector<std::string> args = LerArgumentos(e);
    PularEspacos();
    if (Fim() || sql_[pos_] != '}') ErroEscape(e.nome, e.inicio, "falta '}' após os argumentos");
    ++pos_;
    const TnChamada chamada{e.nome, e.inicio, args, tipoCon_};
    if (e.nome == "LIMIT") {
      if (comFn) ErroEscape(e.nome, e.inicio, "LIMIT não se escreve com fn");
      MontarLimite(chamada, out);
      return;
    }
    for (const TnDefEscape& def : kEscapes) {
      if (def.nome != e.nome) continue;
      ValidarQuantidadeArgumentos(chamada, def.minimo, def.maximo);
      out += def.montar(chamada);
      return;
    }
    ErroEscape(e.nome, e.inicio, "escape desconhecido");
  }

  std::vector<std::string> LerArgumentos(const TnEscapeAberto& e) {
    std::vector<std::string> args;
    for (;;) {
      std::string arg;
      const TnParada parada = CopiarTrecho(arg, &e);
      args.emplace_back(ApararEspacos(arg));
      if (parada == TnParada::FechaParentese) break;
    }
    // The copy routine yields one empty argument for "()". Clearing it lets NOW() count as zero
    // arguments, while a gap as in (A,,B) is still refused below.
    if (args.size() == 1 && args[0].empty()) args.clear();
    for (const std::string& a : args)
      if (a.empty()) ErroEscape(e.nome, e.inicio, "argumento vazio");
    return args;
  }

  void MontarLimite(const TnChamada& c, std::string& out) {
    ValidarQuantidadeArgumentos(c, 1, 2);
    // Looks at the text written so far at this level, so in a nested select it sees that argument
    // alone. The second pass relies on this check to find SELECT before the mark.
    if (!TerminaComSelect(out)) ErroEscape(c.nome, c.inicio, "deve vir logo após SELECT");
    // The count comes last and the offset, if given, first: {LIMIT(20, 10)} becomes FIRST 10 SKIP
    // 20 in Firebird and LIMIT 10 OFFSET 20 in PostgreSQL.
    TnLimitePendente limite{TermoLimite(c.args.back()), c.args.size() == 2 ? TermoLimite(c.args[0]) : ""};
    // Skipping zero rows is the same as no offset, so the clause is left out.
    if (limite.pular == "0") limite.pular.clear();
    if (c.PostgreSQL()) {
      out += kMarca + std::to_string(limites_.size()) + kMarca;
      limites_.push_back(std::move(limite));
      return;
    }
    std::string texto = "FIRST " + limite.quantidade;
    if (!limite.pular.empty()) texto += " SKIP " + limite.pular;
    // Spaces are added only where missing, so SELECT{LIMIT(5)}A becomes SELECT FIRST 5 A. The
    // position is already past the closing brace here.
    if (!out.empty() && !EhEspaco(out.back())) out.push_back(' ');
    out += texto;
    if (!Fim() && !EhEspaco(sql_[pos_])) out.push_back(' ');
  }

  std::string_view sql_;
  int tipoCon_;
  size_t pos_ = 0;
  std::vector<TnLimitePendente> limites_;
};

std::string LiteralTextoSQL(std::string_view texto) {
  std::string r = "'";
  for (char c : texto) {
    // An inner quote is doubled, so a separator holding one cannot end the literal early.
    if (c == '\'') r.push_back('\'');
    r.push_back(c);
  }
  r.push_back('\'');
  return r;
}

}  // namespace

void ValidarTipoConSuportado(int tipoCon) {
  if (tipoCon == kTipoConFirebird || tipoCon == kTipoConPostgreSQL) return;
  if (tipoCon == kTipoConOracle)
    throw std::invalid_argument("Banco de dados Oracle (tipo de conexão 1) não é suportado");
  throw std::invalid_argument("Tipo de conexão " + std::to_string(tipoCon) + " não é suportado");
}

std::string TraduzirSQL(std::string_view sql, int tipoCon) {
  // Checked before the shortcut below, so an unsupported engine is refused even for a text without
  // escapes.
  ValidarTipoConSuportado(tipoCon);
  // Most statements carry no escape: they go as they are.
  if (sql.find_first_of("{}") == npos) return std::string(sql);
  return TnTradutorSQL(sql, tipoCon).Traduzir();
}

std::string ListaAgregada(std::string_view expr, std::string_view separador, int tipoCon,
                          std::string_view ordem) {
  ValidarTipoConSuportado(tipoCon);
  const std::string sep = LiteralTextoSQL(separador);
  // Firebird's LIST takes no ORDER BY, so the requested order reaches the text only for
  // PostgreSQL.
  if (tipoCon == kTipoConFirebird) return "LIST(" + std::string(expr) + ", " + sep + ")";
  // STRING_AGG takes text, so the cast lets numbers and dates be listed too. CODIGO with ", "
  // ordered by CODIGO gives STRING_AGG(CAST(CODIGO AS VARCHAR), ', ' ORDER BY CODIGO).
  std::string r = "STRING_AGG(CAST(" + std::string(expr) + " AS VARCHAR), " + sep;
  if (!ordem.empty()) r += " ORDER BY " + std::string(ordem);
  return r + ")";
}

}  // namespace fw
