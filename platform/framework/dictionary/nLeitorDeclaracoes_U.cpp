/*
 * Turns the text of one declarations source into tables, sequences, views, row blocks and entries,
 * and converts their literals to typed values. Each line loses its comment and, outside a view,
 * becomes tokens that a cursor walks; the block open at that moment decides which grammar reads
 * the line. Line-level code throws TnErroLinha without a position, and TnLeitorArquivo adds the
 * origin and rethrows it as EnDicionario. Tables and views are checked as a whole when their block
 * closes, so the parts of a table may come in any order. Values under ROWS stay as raw literals
 * until ConverterLiteralDaLinha gets the column definition they belong to.
 */
#include "nLeitorDeclaracoes_U.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// A UTF8 character takes up to 4 bytes and Firebird keeps at most 32765
// bytes in a VARCHAR/CHAR column.
constexpr int kTamanhoMaximoTexto = 8191;

bool EhDigito(char c) { return c >= '0' && c <= '9'; }
// '\r' counts as a blank, so lines ending in CR LF lose the CR in Aparar. '\n' is absent because
// TnLeitorArquivo::Ler has already split the text on it.
bool EhEspaco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// ---------------------------------------------------------------------------
// Lexer: one line into tokens.

enum class TnTipoToken { Palavra, Numero, Texto, Titulo, Virgula, Parenteses };

struct TnToken {
  TnTipoToken tipo;
  std::string texto;  // words as written; texts and captions without quotes
};

// The line without its comment: '#' outside quotes starts one.
std::string_view SemComentario(std::string_view linha) {
  // Holds the quote character that is open, or 0 outside quotes. The other kind of quote inside is
  // plain text, so in "d'água # 1" the apostrophe opens nothing and the '#' stays.
  char aspa = 0;
  for (std::size_t i = 0; i < linha.size(); ++i) {
    const char c = linha[i];
    if (aspa) {
      if (c == aspa) aspa = 0;  // a doubled quote closes and reopens: same result
    } else if (c == '\'' || c == '"') {
      aspa = c;
    } else if (c == '#') {
      return linha.substr(0, i);
    }
  }
  return linha;
}

std::string_view Aparar(std::string_view s) {
  while (!s.empty() && EhEspaco(s.front())) s.remove_prefix(1);
  while (!s.empty() && EhEspaco(s.back())) s.remove_suffix(1);
  return s;
}

// A quoted text starting at s[i] (the quote); the quote doubled stands for itself.
std::string LerEntreAspas(std::string_view s, std::size_t& i) {
  const char aspa = s[i];
  // The index goes by reference: Tokenizar does not step over the text itself and goes on from
  // where this call leaves i.
  std::optional<std::string> texto = LerTextoEntreAspas(s, i);
  if (!texto) throw TnErroLinha(std::string("texto sem a aspa final ") + aspa);
  return std::move(*texto);
}

// The first character of a token picks its kind, and blanks only separate. Any error ends the
// whole line, so callers get either all its tokens or an exception.
std::vector<TnToken> Tokenizar(std::string_view s) {
  std::vector<TnToken> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (EhEspaco(c)) {
      ++i;
    } else if (c == ',') {
      tokens.push_back({TnTipoToken::Virgula, ","});
      ++i;
    } else if (c == '\'') {
      tokens.push_back({TnTipoToken::Texto, LerEntreAspas(s, i)});
    } else if (c == '"') {
      tokens.push_back({TnTipoToken::Titulo, LerEntreAspas(s, i)});
    } else if (c == '(') {
      // The parentheses become one token with both signs and whatever is between them, commas
      // included. In "NUMERIC(10,2)" the comma is thus no Virgula token, and LerTipo can join
      // "(10,2)" to the word before it. The first ')' closes, so there is no nesting.
      const auto fecha = s.find(')', i);
      if (fecha == std::string_view::npos) throw TnErroLinha("parêntese sem ')'");
      tokens.push_back({TnTipoToken::Parenteses, std::string(s.substr(i, fecha + 1 - i))});
      // A sign starts a number only when a digit follows it directly; "- 5" does not lex as one.
      // Digits and dots are gathered without a check, so "1.2.3" is one Numero token here and is
      // refused later by the function that converts it.
      i = fecha + 1;
    } else if (EhDigito(c) || ((c == '-' || c == '+') && i + 1 < s.size() && EhDigito(s[i + 1]))) {
      const std::size_t ini = i++;
      while (i < s.size() && (EhDigito(s[i]) || s[i] == '.')) ++i;
      tokens.push_back({TnTipoToken::Numero, std::string(s.substr(ini, i - ini))});
    } else if (EhCaractereNome(c)) {
      const std::size_t ini = i;
      while (i < s.size() && EhCaractereNome(s[i])) ++i;
      tokens.push_back({TnTipoToken::Palavra, std::string(s.substr(ini, i - ini))});
    } else {
      throw TnErroLinha(std::string("caractere inesperado '") + c + "'");
    }
  }
  return tokens;
}

// Walks the tokens of one line.
class TnCursorTokens {
 public:
  explicit TnCursorTokens(std::vector<TnToken> tokens) : tokens_(std::move(tokens)) {}

  bool Fim() const { return pos_ >= tokens_.size(); }
  // Points into tokens_, which does not change after construction, so the pointer outlives a step
  // of the cursor but then refers to the token just passed. Null means the end of the line.
  const TnToken* Atual() const { return Fim() ? nullptr : &tokens_[pos_]; }
  // Compares without regard to case, and only with Palavra tokens: a quoted 'NULL' is a Texto and
  // does not match the word NULL. With adiante the look goes past the current token without
  // moving.
  bool EhPalavra(std::string_view p, std::size_t adiante = 0) const {
    const std::size_t i = pos_ + adiante;
    return i < tokens_.size() && tokens_[i].tipo == TnTipoToken::Palavra && IguaisSemCaixa(tokens_[i].texto, p);
  }
  // Moves on only when the word matches. Callers rely on this to try one keyword after another on
  // the same token.
  bool Consumir(std::string_view palavra) {
    if (!EhPalavra(palavra)) return false;
    ++pos_;
    return true;
  }
  bool ConsumirVirgula() {
    if (Fim() || tokens_[pos_].tipo != TnTipoToken::Virgula) return false;
    ++pos_;
    return true;
  }
  void Exigir(std::string_view palavra) {
    if (!Consumir(palavra)) throw TnErroLinha("esperado " + std::string(palavra) + Encontrado());
  }
  // Takes the token without testing for the end, so the caller must have seen one through Atual
  // first. It returns a copy, which stays usable after the cursor is gone.
  TnToken Proximo() { return tokens_[pos_++]; }
  bool TemParentesesAdiante() const {
    return pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].tipo == TnTipoToken::Parenteses;
  }

  // A name: validated and upper-cased.
  std::string Nome(std::string_view oQue) {
    if (Fim() || tokens_[pos_].tipo != TnTipoToken::Palavra)
      throw TnErroLinha("esperado o nome " + std::string(oQue) + Encontrado());
    const std::string nome = tokens_[pos_++].texto;
    // The check runs on the name as written, and the upper-cased form is what gets stored. Later
    // comparisons of names with == therefore work whatever case the source used.
    if (!EhIdentificadorValido(nome))
      throw TnErroLinha("nome inválido '" + nome +
                        "' (uma letra, depois letras, dígitos, _ ou $, até 31 caracteres, "
                        "não reservado)");
    return EmMaiusculas(nome);
  }
  // Names separated by commas (or blanks).
  std::vector<std::string> ListaNomes(std::string_view oQue) {
    // Reads to the end of the line, so nothing else can follow a list. "A, B C" gives A, B and C.
    // A comma at the end fails, because Nome then finds no token. The result has at least one
    // name, which LerChave relies on.
    std::vector<std::string> nomes{Nome(oQue)};
    while (!Fim()) {
      ConsumirVirgula();
      nomes.push_back(Nome(oQue));
    }
    return nomes;
  }
  std::optional<std::string> TituloOpcional() {
    if (Fim() || tokens_[pos_].tipo != TnTipoToken::Titulo) return std::nullopt;
    return tokens_[pos_++].texto;
  }
  // Called before a declaration is stored or its block closed, so that extra words on a line raise
  // an error and are not ignored.
  void ExigirFim() {
    if (!Fim()) throw TnErroLinha("texto a mais na linha" + Encontrado());
  }
  std::string Encontrado() const {
    if (Fim()) return ", encontrado o fim da linha";
    return ", encontrado '" + tokens_[pos_].texto + "'";
  }

 private:
  std::vector<TnToken> tokens_;
  std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// Literals of defaults and rows.

TnLiteral LerLiteral(TnCursorTokens& c) {
  const TnToken* t = c.Atual();
  if (!t) throw TnErroLinha("esperado um valor, encontrado o fim da linha");
  if (t->tipo == TnTipoToken::Numero) return {TnTipoLiteral::Numero, c.Proximo().texto};
  if (t->tipo == TnTipoToken::Texto) return {TnTipoLiteral::Texto, c.Proximo().texto};
  static constexpr std::array<std::pair<std::string_view, TnTipoLiteral>, 5> kPalavras{{
      {"NULL", TnTipoLiteral::Nulo},
      {"TRUE", TnTipoLiteral::Verdadeiro},
      {"FALSE", TnTipoLiteral::Falso},
      {"CURRENT_DATE", TnTipoLiteral::DataAtual},
      {"CURRENT_TIMESTAMP", TnTipoLiteral::DataHoraAtual},
  }};
  for (const auto& [palavra, tipo] : kPalavras) {
    // The literal keeps the spelling of the table and not that of the source: "current_date" is
    // stored as CURRENT_DATE, which LiteralPadrao hands on unchanged.
    if (c.Consumir(palavra)) return {tipo, std::string(palavra)};
  }
  throw TnErroLinha("esperado um valor (número, 'texto', TRUE, FALSE ou NULL)" + c.Encontrado());
}

// Memo counts as text here, but ValidarTexto leaves it without a length limit.
bool EhTexto(TnTipoCampo t) {
  return t == TnTipoCampo::String || t == TnTipoCampo::FixedChar || t == TnTipoCampo::Memo;
}

std::string NomeTipo(const TnDefTipo& tipo) { return EscreverDefTipo(tipo); }

std::int64_t LerInteiro(const std::string& texto, const TnDefTipo& tipo) {
  std::int64_t v = 0;
  // std::from_chars does not accept a leading '+', so it is skipped by hand. The same step occurs
  // in LerDouble and LerNumeroInteiro.
  const char* ini = texto.data() + (texto[0] == '+' ? 1 : 0);
  auto [fim, erro] = std::from_chars(ini, texto.data() + texto.size(), v);
  // Parsing must reach the end of the text. For "1.5" it stops at the dot having read 1, and
  // without the second test that 1 would be taken as the value.
  if (erro != std::errc() || fim != texto.data() + texto.size())
    throw TnErroLinha("valor " + texto + " não é um inteiro para " + NomeTipo(tipo));
  const std::int64_t limite = tipo.tipo == TnTipoCampo::SmallInt ? INT16_MAX
                              : tipo.tipo == TnTipoCampo::Integer ? INT32_MAX
                                                                  : INT64_MAX;
  // The lower bound lies one further from zero than the upper: for SmallInt 32767 and -32768 pass,
  // 32768 does not. Written as -limite - 1 it stays in range for 64 bits too, where negating the
  // minimum would overflow.
  if (v > limite || v < -limite - 1) throw TnErroLinha("valor " + texto + " fora do limite de " + NomeTipo(tipo));
  return v;
}

// An exact decimal from "-12.345", checked against the column's precision and scale.
TnDecimal LerDecimal(const std::string& texto, const TnDefTipo& tipo) {
  std::string_view s(texto);
  const bool negativo = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  const auto ponto = s.find('.');
  // Without a dot, ponto is npos and substr(0, npos) takes the whole text as the integer part.
  const std::string_view inteira = s.substr(0, ponto);
  const std::string_view fracao = ponto == std::string_view::npos ? std::string_view() : s.substr(ponto + 1);
  const auto soDigitos = [](std::string_view p) { return std::all_of(p.begin(), p.end(), EhDigito); };
  // Digits are needed on both sides of a dot: ".5" and "5." are refused. A second dot ends up in
  // the fraction, where it is not a digit, so "1.2.3" fails too.
  if (inteira.empty() || !soDigitos(inteira) || !soDigitos(fracao) ||
      (ponto != std::string_view::npos && fracao.empty()))
    throw TnErroLinha("valor " + texto + " não é um número");
  // Leading zeros do not count against the precision. For "000" find_first_not_of gives npos, and
  // std::min turns that into the length, so the rest is empty and no exception comes from substr.
  const std::string_view inteiraSemZeros = inteira.substr(std::min(inteira.find_first_not_of('0'), inteira.size()));
  // With precision 5 and scale 2 there is room for three integer digits: "123.45" fits, "1234.5"
  // does not. Zeros at the end of the fraction do count, so "1.500" is refused, not rounded. The
  // check comes before the sum below, which thus meets at most precisao significant digits.
  if (static_cast<int>(fracao.size()) > tipo.escala ||
      static_cast<int>(inteiraSemZeros.size()) > tipo.precisao - tipo.escala)
    throw TnErroLinha("valor " + texto + " não cabe em " + NomeTipo(tipo));
  // The digits are gathered as one integer and the fraction's length gives the scale: "-12.345"
  // becomes 12345, then -12345 with scale 3. No floating point takes part, so nothing is rounded.
  __int128 unidades = 0;
  for (char d : inteira) unidades = unidades * 10 + (d - '0');
  for (char d : fracao) unidades = unidades * 10 + (d - '0');
  return TnDecimal::DeUnidades(negativo ? -unidades : unidades, static_cast<int>(fracao.size()));
}

double LerDouble(const std::string& texto) {
  double v = 0;
  const char* ini = texto.data() + (texto[0] == '+' ? 1 : 0);
  auto [fim, erro] = std::from_chars(ini, texto.data() + texto.size(), v);
  if (erro != std::errc() || fim != texto.data() + texto.size())
    throw TnErroLinha("valor " + texto + " não é um número");
  return v;
}

TnData LerData(const std::string& texto) {
  auto d = TnData::Ler(texto);
  if (!d) throw TnErroLinha("valor '" + texto + "' não é uma data (aaaa-mm-dd ou dd/mm/aaaa)");
  return *d;
}

TnDataHora LerDataHora(const std::string& texto) {
  auto d = TnDataHora::Ler(texto);
  if (!d) throw TnErroLinha("valor '" + texto + "' não é uma data e hora (aaaa-mm-dd hh:mm:ss)");
  return *d;
}

std::string ValidarTexto(const std::string& texto, const TnDefTipo& tipo) {
  // Counts characters, not bytes: "ação" takes 4 of the column's length although its UTF-8 form is
  // 6 bytes long.
  if (tipo.tipo != TnTipoCampo::Memo && ContarCaracteresUTF8(texto) > static_cast<std::size_t>(tipo.tamanho))
    throw TnErroLinha("texto '" + texto + "' maior que " + NomeTipo(tipo));
  return texto;
}

// The [[noreturn]] tells the compiler that control does not come back, which lets ConverterLiteral
// end its branches and its body with this call and no return value.
[[noreturn]] void TipoIncompativel(const TnLiteral& l, const TnDefTipo& tipo) {
  throw TnErroLinha("valor " + l.texto + " não serve para uma coluna " + NomeTipo(tipo));
}

// The literal as a value of the column's type.
TnValor ConverterLiteral(const TnLiteral& l, const TnDefTipo& tipo) {
  // NULL is accepted for whatever type, before the type is looked at. Whether the column may hold
  // it is for the caller to decide, as ConverterLiteralDaLinha does with obrigatorio.
  if (l.tipo == TnTipoLiteral::Nulo) return TnValor::Nulo();
  const TnTipoCampo t = tipo.tipo;
  if (l.tipo == TnTipoLiteral::Verdadeiro || l.tipo == TnTipoLiteral::Falso) {
    if (t != TnTipoCampo::Boolean) TipoIncompativel(l, tipo);
    return TnValor(l.tipo == TnTipoLiteral::Verdadeiro);
  }
  if (l.tipo == TnTipoLiteral::Numero) {
    // The narrowing casts lose nothing, because LerInteiro has already held the value to the
    // limits of this same type. They also give TnValor an argument of the column's own width.
    if (t == TnTipoCampo::SmallInt) return TnValor(static_cast<std::int16_t>(LerInteiro(l.texto, tipo)));
    if (t == TnTipoCampo::Integer) return TnValor(static_cast<std::int32_t>(LerInteiro(l.texto, tipo)));
    if (t == TnTipoCampo::LargeInt) return TnValor(LerInteiro(l.texto, tipo));
    if (t == TnTipoCampo::FMTBCD) return TnValor(LerDecimal(l.texto, tipo));
    if (t == TnTipoCampo::Float) return TnValor(LerDouble(l.texto));
    // Compares the written text, so just "0" and "1" work as a Boolean; "+1" or "01" end in
    // TipoIncompativel.
    if (t == TnTipoCampo::Boolean && (l.texto == "0" || l.texto == "1")) return TnValor(l.texto == "1");
    TipoIncompativel(l, tipo);
  }
  if (l.tipo == TnTipoLiteral::Texto) {
    if (EhTexto(t)) return TnValor(ValidarTexto(l.texto, tipo));
    if (t == TnTipoCampo::Date) return TnValor(LerData(l.texto));
    if (t == TnTipoCampo::TimeStamp) return TnValor(LerDataHora(l.texto));
  }
  // Also reached by CURRENT_DATE and CURRENT_TIMESTAMP, which have no fixed value to convert.
  // Callers that allow or explain them must deal with them before calling.
  TipoIncompativel(l, tipo);
}

// Makes an SQL text literal by doubling the apostrophes inside: D'Ávila becomes 'D''Ávila'.
std::string Aspas(std::string_view texto) {
  std::string r = "'";
  for (char c : texto) {
    r += c;
    if (c == '\'') r += '\'';
  }
  return r + "'";
}

// The DEFAULT clause's literal, written the same way for both engines.
std::string LiteralPadrao(const TnLiteral& l, const TnDefTipo& tipo) {
  const TnTipoCampo t = tipo.tipo;
  // Must come before ConverterLiteral, which refuses these two words. Either one is accepted for
  // both Date and TimeStamp columns.
  if (l.tipo == TnTipoLiteral::DataAtual || l.tipo == TnTipoLiteral::DataHoraAtual) {
    if (t != TnTipoCampo::Date && t != TnTipoCampo::TimeStamp) TipoIncompativel(l, tipo);
    return l.texto;
  }
  // Stands before the conversion so that DEFAULT NULL is refused too on these types;
  // ConverterLiteral would let it through.
  if (t == TnTipoCampo::Blob || t == TnTipoCampo::Graphic)
    throw TnErroLinha("coluna " + NomeTipo(tipo) + " não aceita DEFAULT");
  const TnValor v = ConverterLiteral(l, tipo);
  // An empty result means that there is no clause. A default of empty text stays distinct from it,
  // since Aspas returns '' with its two quotes.
  if (v.EhNulo()) return "";  // DEFAULT NULL is no default
  if (t == TnTipoCampo::Boolean) return v.ComoBoolean() ? "TRUE" : "FALSE";
  // Dates are written again from the parsed value, so 31/12/2024 and 2024-12-31 in the source both
  // give '2024-12-31'.
  if (t == TnTipoCampo::Date) return Aspas(v.ComoData().ParaTextoISO());
  if (t == TnTipoCampo::TimeStamp) {
    std::string iso = v.ComoDataHora().ParaTextoISO();
    // A blank takes the place of the ISO 'T' between date and time.
    std::replace(iso.begin(), iso.end(), 'T', ' ');
    return Aspas(iso);
  }
  if (EhTexto(t)) return Aspas(l.texto);
  return l.texto[0] == '+' ? l.texto.substr(1) : l.texto;  // numbers as written, checked above
}

}  // namespace

// Turns one raw literal of a ROWS line into a value for its column. The blob and CURRENT_* tests
// precede the conversion to give messages of their own, and a NULL would otherwise pass for a blob
// column.
TnValor ConverterLiteralDaLinha(const TnLiteral& l, const TnColunaDef& c) {
  if (c.tipo.tipo == TnTipoCampo::Blob || c.tipo.tipo == TnTipoCampo::Graphic)
    throw TnErroLinha("colunas " + NomeTipo(c.tipo) + " não aceitam valores em ROWS");
  if (l.tipo == TnTipoLiteral::DataAtual || l.tipo == TnTipoLiteral::DataHoraAtual)
    throw TnErroLinha(l.texto + " só vale em DEFAULT");
  TnValor v = ConverterLiteral(l, c.tipo);
  // obrigatorio is also true for key columns without NOT NULL, because ValidarTabela sets it when
  // the table block closes. The definition passed in should therefore come from a table that has
  // been through that step.
  if (v.EhNulo() && c.obrigatorio) throw TnErroLinha("NULL numa coluna NOT NULL");
  return v;
}

// Answers with a message, or with an empty string when the value fits. It checks plain text, not a
// literal, so no token kind is known: "12" is accepted for a text column, where ConverterLiteral
// would refuse the unquoted number 12.
std::string ProblemaValorParaTipo(std::string_view valor, const TnDefTipo& tipo) {
  const std::string texto(valor);
  const TnTipoCampo t = tipo.tipo;
  const bool numero = t == TnTipoCampo::SmallInt || t == TnTipoCampo::Integer || t == TnTipoCampo::LargeInt ||
                      t == TnTipoCampo::FMTBCD || t == TnTipoCampo::Float;
  // Gives the empty value its own message; the parsers would refuse it as well, but with a blank
  // where the value should be named.
  if (texto.empty() && numero) return "valor vazio não é um número para " + NomeTipo(tipo);
  try {
    // The parsed results are dropped, since these calls serve only for the exception they throw.
    // The handler below turns it into the returned message.
    if (t == TnTipoCampo::SmallInt || t == TnTipoCampo::Integer || t == TnTipoCampo::LargeInt) LerInteiro(texto, tipo);
    else if (t == TnTipoCampo::FMTBCD) LerDecimal(texto, tipo);
    else if (t == TnTipoCampo::Float) LerDouble(texto);
    else if (EhTexto(t)) ValidarTexto(texto, tipo);
    else if (t == TnTipoCampo::Date) LerData(texto);
    else if (t == TnTipoCampo::TimeStamp) LerDataHora(texto);
    else if (t == TnTipoCampo::Boolean) {
      // TRUE and FALSE match in any case here, along with 0 and 1. Empty text is none of the four
      // and is refused.
      const std::string m = EmMaiusculas(texto);
      if (m != "0" && m != "1" && m != "TRUE" && m != "FALSE")
        return "valor " + texto + " não serve para uma coluna " + NomeTipo(tipo);
    } else {
      return "uma coluna " + NomeTipo(tipo) + " não aceita valores";
    }
  } catch (const TnErroLinha& e) {
    return e.what();
  }
  return {};
}

namespace {

// ---------------------------------------------------------------------------
// One file's declarations, before they meet the other files'.

enum class TnBloco { Nenhum, Tabela, View, Linhas, Entrada };

// Entry names follow other rules than table and column names, so this does not go through
// TnCursorTokens::Nome. They too are stored in upper case, and a column's ENTRY clause reads its
// reference here as well, so both sides match.
std::string LerNomeEntrada(TnCursorTokens& c) {
  const TnToken* t = c.Atual();
  if (!t || t->tipo != TnTipoToken::Palavra) throw TnErroLinha("esperado o nome da entrada" + c.Encontrado());
  const std::string nome = c.Proximo().texto;
  if (!EhNomeEntradaValido(nome))
    throw TnErroLinha("nome de entrada inválido '" + nome + "' (uma letra, depois letras, dígitos ou _, até 63)");
  return EmMaiusculas(nome);
}

// A class name as written (registry lookups ignore case).
std::string LerNomeClasse(TnCursorTokens& c) {
  const TnToken* t = c.Atual();
  if (!t || t->tipo != TnTipoToken::Palavra) throw TnErroLinha("esperado o nome da classe" + c.Encontrado());
  return c.Proximo().texto;
}

std::string LerTextoAspasDuplas(TnCursorTokens& c, std::string_view clausula) {
  auto t = c.TituloOpcional();
  if (!t) throw TnErroLinha("esperado um texto entre aspas duplas após " + std::string(clausula) + c.Encontrado());
  return *t;
}

std::int64_t LerNumeroInteiro(TnCursorTokens& c, std::string_view clausula) {
  const TnToken* t = c.Atual();
  std::int64_t v = 0;
  if (t && t->tipo == TnTipoToken::Numero) {
    const std::string& s = t->texto;
    const char* ini = s.data() + (s[0] == '+' ? 1 : 0);
    auto [fim, erro] = std::from_chars(ini, s.data() + s.size(), v);
    // The token is consumed only after it parsed to its end. On "12.5" parsing stops at the dot,
    // the cursor stays, and the message below can still quote the token through Encontrado.
    if (erro == std::errc() && fim == s.data() + s.size()) {
      c.Proximo();
      return v;
    }
  }
  throw TnErroLinha("esperado um número inteiro após " + std::string(clausula) + c.Encontrado());
}

// The clauses of an ENTRY block, any number a line.
class TnLeitorEntrada {
 public:
  // Reads one clause and answers its name as the entry's lines keep it
  // ("VALUES", "EXPRESSION ENABLED").
  static std::string LerClausula(TnCursorTokens& c, TnEntradaDef& e) {
    // Used without a null test: the caller must know that the line has a token left, as the loop
    // in LerClausulasEntrada does.
    const TnToken* t = c.Atual();
    if (t->tipo != TnTipoToken::Palavra) throw TnErroLinha("esperada uma cláusula da entrada" + c.Encontrado());
    // Upper-casing makes the clause names independent of case and gives the returned key one
    // spelling. A repeated clause writes its field again, so the last one wins; VALUES is
    // different and adds to what is there.
    const std::string palavra = EmMaiusculas(c.Proximo().texto);
    if (palavra == "LABEL") e.label = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "HINT") e.hint = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "FORMAT") e.displayFormat = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "MASK") e.editMask = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "MAXLENGTH") e.maxLength = LerPositivo(c, palavra);
    else if (palavra == "VALUES") LerValores(c, e);
    else if (palavra == "DEFAULT") LerPadrao(c, e);
    else if (palavra == "CONTROL") LerControle(c, e);
    else if (palavra == "UPPER") e.upperCase = true;
    else if (palavra == "REQUIRED") e.required = true;
    else if (palavra == "OPTIONAL") e.opcional = true;
    else if (palavra == "HIDDEN") e.visible = false;
    else if (palavra == "READONLY") e.readOnly = true;
    else if (palavra == "DISABLED") e.enabled = false;
    else if (palavra == "FIXEDKEY") e.podeAlterarChave = false;
    else if (palavra == "CHANGEABLEKEY") e.podeAlterarChave = true;
    else if (palavra == "LOOKUP") e.lookup.cadastro = LerNomeClasse(c);
    else if (palavra == "TWIN") e.lookup.dataSetNome = LerNomeClasse(c);
    else if (palavra == "KEYS") e.lookup.keyFields = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "LOOKUPKEYS") e.lookup.lookupKeyFields = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "RESULT") e.lookup.resultField = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "MESSAGE") e.lookup.mensagemInvalido = LerTextoAspasDuplas(c, palavra);
    else if (palavra == "ZERONONE") e.lookup.zeroNenhum = true;
    else if (palavra == "UNCHECKED") e.lookup.semChecagem = true;
    else if (palavra == "AUTOINC") LerAutoIncremento(c, e);
    else if (palavra == "RANGE") LerFaixa(c, e);
    else if (palavra == "CONSTRAINT") LerRestricao(c, e);
    else if (palavra == "HOUR") LerTipoHora(c, e);
    else if (palavra == "GROUP") LerGrupo(c, e);
    else if (palavra == "EXPRESSION") return "EXPRESSION " + LerExpressao(c, e);
    else throw TnErroLinha("cláusula desconhecida '" + palavra + "' na entrada " + e.nome);
    return palavra;
  }

 private:

  static int LerPositivo(TnCursorTokens& c, std::string_view clausula) {
    const std::int64_t v = LerNumeroInteiro(c, clausula);
    // The range test makes the cast to int lossless.
    if (v < 1 || v > 32765) throw TnErroLinha(std::string(clausula) + " fora de 1..32765");
    return static_cast<int>(v);
  }

  static void LerValores(TnCursorTokens& c, TnEntradaDef& e) {
    // Joins the quoted items with line breaks to feed them to TnNomesValores::Ler at once: "Sim=S"
    // "Não=N" becomes two lines.
    std::string linhas;
    while (auto item = c.TituloOpcional()) linhas += *item + "\n";
    if (linhas.empty()) throw TnErroLinha("esperado \"legenda=valor\" após VALUES" + c.Encontrado());
    // Starts from the items already held, so a long list can be spread over several VALUES lines
    // and keeps the order in which they were written.
    std::vector<TnNomeValor> itens = e.nomesValores.Itens();
    const TnNomesValores novos = TnNomesValores::Ler(linhas);
    itens.insert(itens.end(), novos.Itens().begin(), novos.Itens().end());
    e.nomesValores = TnNomesValores(std::move(itens));
  }

  static void LerPadrao(TnCursorTokens& c, TnEntradaDef& e) {
    if (c.Consumir("EXPRESSION")) {
      e.padrao = LerTextoAspasDuplas(c, "DEFAULT EXPRESSION");
      e.padraoEhExpressao = true;
      return;
    }
    const TnLiteral l = LerLiteral(c);
    // The converted value is thrown away; the default is kept as text. An entry without a type has
    // nothing to check against. The CURRENT_* words are left out because ConverterLiteral refuses
    // them for every type, so they are accepted here whatever the type is.
    if (e.tipo && l.tipo != TnTipoLiteral::DataAtual && l.tipo != TnTipoLiteral::DataHoraAtual)
      ConverterLiteral(l, *e.tipo);  // refuses a default the type cannot hold
    // NULL is stored as empty text, the same as a default of ''.
    e.padrao = l.tipo == TnTipoLiteral::Nulo ? "" : l.texto;
    e.padraoEhExpressao = false;
  }

  static void LerControle(TnCursorTokens& c, TnEntradaDef& e) {
    const std::string palavra = LerNomeClasse(c);
    auto controle = LerTipoControle(palavra);
    if (!controle)
      throw TnErroLinha("controle desconhecido '" + palavra +
                        "' (EDIT, LINKEDIT, DATE, MONTHYEAR, MEMO, IMAGE, CHECKBOX, CHECKLIST, COMBO)");
    e.controle = *controle;
  }

  static void LerAutoIncremento(TnCursorTokens& c, TnEntradaDef& e) {
    e.autoIncremento.ativo = true;
    // MIN, MAX and SEQUENCE may come in any order, or not at all. The first other token ends the
    // loop and is then read as the next clause of the line.
    while (true) {
      if (c.Consumir("MIN")) e.autoIncremento.limiteInferior = LerNumeroInteiro(c, "MIN");
      else if (c.Consumir("MAX")) e.autoIncremento.limiteSuperior = LerNumeroInteiro(c, "MAX");
      else if (c.Consumir("SEQUENCE")) e.autoIncremento.sequencia = LerNomeClasse(c);
      else break;
    }
    const auto& a = e.autoIncremento;
    // Compared after the loop, when both limits are known in whichever order they came. A MAX of 0
    // skips the comparison: MIN 10 MAX 5 is refused, MIN 10 MAX 0 is not.
    if (a.limiteSuperior != 0 && a.limiteSuperior < a.limiteInferior)
      throw TnErroLinha("AUTOINC com MAX menor que MIN");
  }

  // GROUP "caption" (a box) or GROUP SEPARATOR "caption".
  static void LerGrupo(TnCursorTokens& c, TnEntradaDef& e) {
    const bool separador = c.Consumir("SEPARATOR");
    std::string legenda = LerTextoAspasDuplas(c, separador ? "GROUP SEPARATOR" : "GROUP");
    if (ApararEspacos(legenda).empty()) throw TnErroLinha("GROUP sem legenda");
    e.grupo = {std::move(legenda), separador ? TnTipoGrupoCampo::Separador : TnTipoGrupoCampo::Quadro};
  }

  static void LerTipoHora(TnCursorTokens& c, TnEntradaDef& e) {
    const std::int64_t v = LerNumeroInteiro(c, "HOUR");
    if (v != 0 && v != 4 && v != 6) throw TnErroLinha("HOUR deve ser 0, 4 ou 6");
    e.tipoHora = static_cast<int>(v);
  }

  static std::string LerExpressao(TnCursorTokens& c, TnEntradaDef& e) {
    const std::string palavra = LerNomeClasse(c);
    auto slot = LerSlotExpressao(palavra);
    if (!slot)
      throw TnErroLinha("expressão desconhecida '" + palavra + "' (VALUE, ENABLED, REQUIRED, VISIBLE, CLEAR, MASK)");
    e.expressoes[static_cast<int>(*slot)] = LerTextoAspasDuplas(c, "EXPRESSION " + EmMaiusculas(palavra));
    // The key uses the slot's own name, not the word as typed, so each expression slot gets its
    // own line number in the entry and not one shared by all EXPRESSION clauses.
    return std::string(NomeSlotExpressao(*slot));
  }

  // RANGE [MIN n] [MAX n] ["message"]: at least one limit.
  static void LerFaixa(TnCursorTokens& c, TnEntradaDef& e) {
    // A RANGE fills restricao as well, so constraint text alone does not prove that a CONSTRAINT
    // came first; text with an empty faixa does. A second RANGE is thus allowed.
    RecusarDuasRestricoes(!e.restricao.empty() && e.faixa.Vazia());
    // Built apart from the entry and assigned whole, so a later RANGE replaces the earlier one:
    // MIN 1 on one line and MAX 5 on the next leaves only MAX 5.
    TnFaixaEntrada faixa;
    while (true) {
      if (c.Consumir("MIN")) faixa.minimo = LerNumeroDecimal(c, "RANGE MIN");
      else if (c.Consumir("MAX")) faixa.maximo = LerNumeroDecimal(c, "RANGE MAX");
      else break;
    }
    if (faixa.Vazia()) throw TnErroLinha("esperado MIN ou MAX após RANGE" + c.Encontrado());
    // Compared as decimals, since as text "10" would sort before "9". LerNumeroDecimal has already
    // checked that each limit given reads as a decimal, which is why the results are dereferenced
    // directly.
    if (!faixa.minimo.empty() && !faixa.maximo.empty() &&
        *TnDecimal::Ler(faixa.maximo) < *TnDecimal::Ler(faixa.minimo))
      throw TnErroLinha("RANGE com MAX menor que MIN");
    e.faixa = faixa;
    e.restricao = TextoRestricaoFaixa(faixa);
    // Written even without a message, so that one from an earlier RANGE does not stay behind.
    // LerRestricao does the same.
    e.mensagemRestricao = c.TituloOpcional().value_or("");
  }

  // CONSTRAINT "x >= 0" ["message"]: the filter language over the value.
  static void LerRestricao(TnCursorTokens& c, TnEntradaDef& e) {
    RecusarDuasRestricoes(!e.faixa.Vazia());
    e.restricao = LerTextoAspasDuplas(c, "CONSTRAINT");
    e.mensagemRestricao = c.TituloOpcional().value_or("");
  }

  // One constraint a field: a range and a constraint text would need two messages.
  static void RecusarDuasRestricoes(bool temOutra) {
    if (temOutra) throw TnErroLinha("RANGE e CONSTRAINT na mesma entrada: escreva a faixa dentro do CONSTRAINT");
  }

  // A number as written ("-1.50"), without a leading '+'.
  static std::string LerNumeroDecimal(TnCursorTokens& c, std::string_view clausula) {
    const TnToken* t = c.Atual();
    if (!t || t->tipo != TnTipoToken::Numero || !TnDecimal::Ler(t->texto))
      throw TnErroLinha("esperado um número após " + std::string(clausula) + c.Encontrado());
    const std::string texto = c.Proximo().texto;
    return texto[0] == '+' ? texto.substr(1) : texto;
  }
};

class TnLeitorArquivo {
 public:
  // Keeps a reference to the source, which must outlive the reader.
  explicit TnLeitorArquivo(const TnFonteDeclaracoes& fonte) : fonte_(fonte) {}

  TnDeclaracoesArquivo Ler() {
    std::size_t ini = 0;
    const std::string_view texto = fonte_.texto;
    // The test is <= so that the piece after the last '\n' is read even when empty. For "A\nB", of
    // length 3, the starts are 0 and 2, and the next one, 4, ends the loop. Empty text counts as
    // one blank line.
    while (ini <= texto.size()) {
      auto fim = texto.find('\n', ini);
      if (fim == std::string_view::npos) fim = texto.size();
      // Counted before the line is read, so the first line is 1 and every origin taken while
      // reading it has the right number.
      ++linha_;
      LerLinhaComOrigem(texto.substr(ini, fim - ini));
      ini = fim + 1;
    }
    // The order matters: FecharBloco resets the state and would hide a block that lacks its END. A
    // table has no END, so when it is the last block this FecharBloco is what validates it.
    ExigirBlocoFechado();
    FecharBloco();
    // The result is moved out, so Ler can run only once on an object; LerDeclaracoes makes a new
    // reader for each source.
    return std::move(r_);
  }

 private:
  TnOrigemDeclaracao Origem(int linha) const {
    return {std::string(fonte_.dono), std::string(fonte_.arquivo), linha};
  }

  void LerLinhaComOrigem(std::string_view linha) {
    try {
      LerLinha(linha);
    } catch (const TnErroLinha& e) {
      // Adds the current line to errors that know only their text. The validators throw
      // EnDicionario themselves, since their fault belongs to the line of the declaration and not
      // to the one being read when the block closes.
      throw EnDicionario(Origem(linha_).Texto() + ": " + e.what());
    }
  }

  void LerLinha(std::string_view bruta) {
    const std::string_view linha = Aparar(SemComentario(bruta));
    if (linha.empty()) return;
    // Comes before Tokenizar because a view's lines are SQL and are kept as text. By now the
    // comment has been cut and blank lines have been dropped, so neither reaches the stored
    // SELECT.
    if (bloco_ == TnBloco::View) return LerLinhaView(linha);
    TnCursorTokens c(Tokenizar(linha));
    // Rows and entries read their own lines up to END. This comes before the test for a new block,
    // which would otherwise take their END for a stray one.
    if (bloco_ == TnBloco::Linhas) return LerLinhaValores(c);
    if (bloco_ == TnBloco::Entrada) return LerLinhaEntrada(c);
    if (EhInicioDeBloco(c)) {
      // A new block closes and validates the table before it. The bloco_ reset here also leaves no
      // block open after a SEQUENCE, so a column line cannot follow one.
      FecharBloco();
      return AbrirBloco(c);
    }
    if (bloco_ != TnBloco::Tabela)
      throw TnErroLinha("esperado TABLE, SEQUENCE, VIEW, ROWS ou DEMO ROWS" + c.Encontrado());
    LerLinhaTabela(c);
  }

  // A column may be named DEMO; none can be named TABLE, SEQUENCE, VIEW, ROWS or END.
  static bool EhInicioDeBloco(const TnCursorTokens& c) {
    return c.EhPalavra("TABLE") || c.EhPalavra("SEQUENCE") || c.EhPalavra("VIEW") || c.EhPalavra("ROWS") ||
           (c.EhPalavra("DEMO") && c.EhPalavra("ROWS", 1)) || c.EhPalavra("ENTRY") || c.EhPalavra("END");
  }

  void AbrirBloco(TnCursorTokens& c) {
    if (c.Consumir("TABLE")) return AbrirTabela(c);
    if (c.Consumir("SEQUENCE")) return LerSequence(c);
    if (c.Consumir("VIEW")) return AbrirView(c);
    if (c.Consumir("ENTRY")) return AbrirEntrada(c);
    // VIEW, ROWS and ENTRY blocks consume their own END, so one that arrives here has nothing to
    // close.
    if (c.Consumir("END")) throw TnErroLinha("END sem VIEW ou ROWS aberto");
    const bool demo = c.Consumir("DEMO");
    c.Exigir("ROWS");
    AbrirLinhas(c, demo);
  }

  void AbrirTabela(TnCursorTokens& c) {
    TnTabelaDef t;
    t.nome = c.Nome("da tabela");
    t.titulo = c.TituloOpcional().value_or("");
    c.ExigirFim();
    t.origem = Origem(linha_);
    r_.tabelas.push_back(std::move(t));
    bloco_ = TnBloco::Tabela;
  }

  void LerSequence(TnCursorTokens& c) {
    TnSequenceDef s{c.Nome("da sequence"), Origem(linha_)};
    c.ExigirFim();
    r_.sequences.push_back(std::move(s));
  }

  void AbrirView(TnCursorTokens& c) {
    TnViewDef v;
    v.nome = c.Nome("da view");
    v.titulo = c.TituloOpcional().value_or("");
    c.ExigirFim();
    v.origem = Origem(linha_);
    r_.views.push_back(std::move(v));
    // Points into the last element of r_.views. Another push_back could move the elements, but
    // none happens while this view is open, and the next AbrirView sets the pointer again.
    textoView_ = &r_.views.back().sql;
    bloco_ = TnBloco::View;
  }

  void AbrirEntrada(TnCursorTokens& c) {
    TnEntradaDef e;
    e.nome = LerNomeEntrada(c);
    if (TemTipoAdiante(c)) e.tipo = LerTipo(c);
    e.label = c.TituloOpcional().value_or("");
    e.origem = Origem(linha_).Texto();
    e.arquivo = std::string(fonte_.arquivo);
    r_.entradas.push_back(std::move(e));
    // Set before the clauses are read, because an END on this same line puts it back to Nenhum;
    // set afterwards, it would reopen an entry already closed. The entry is stored first for a
    // like reason: the clauses are written to entradas.back().
    bloco_ = TnBloco::Entrada;
    LerClausulasEntrada(c);  // a short entry fits its line: ENTRY X SMALLINT "X" END
  }

  // The type is optional: a word with parentheses or a type's own word.
  static bool TemTipoAdiante(const TnCursorTokens& c) {
    const TnToken* t = c.Atual();
    if (!t || t->tipo != TnTipoToken::Palavra) return false;
    // An unknown word followed by parentheses counts as a type too, so a misspelt one gets
    // LerTipo's message about an unknown type and not one about an unknown clause.
    return LerDefTipo(t->texto).has_value() || c.TemParentesesAdiante();
  }

  void LerLinhaEntrada(TnCursorTokens& c) {
    // No clause starts with these words, so one of them at the start of a line shows that the
    // entry was left open.
    if (EhInicioDeBloco(c) && !c.EhPalavra("END")) throw TnErroLinha("ENTRY " + r_.entradas.back().nome + " sem END");
    LerClausulasEntrada(c);
  }

  // Clauses up to the end of the line or an END that closes the entry.
  void LerClausulasEntrada(TnCursorTokens& c) {
    while (!c.Fim()) {
      if (c.Consumir("END")) {
        c.ExigirFim();
        bloco_ = TnBloco::Nenhum;
        return;
      }
      TnEntradaDef& e = r_.entradas.back();
      e.linhas[TnLeitorEntrada::LerClausula(c, e)] = linha_;
    }
  }

  void AbrirLinhas(TnCursorTokens& c, bool demo) {
    TnLinhasBrutas l;
    l.def.tabela = c.Nome("da tabela");
    l.def.demo = demo;
    // Neither the table nor these columns are looked up here, and their declaration need not have
    // been read yet.
    l.def.colunas = c.ListaNomes("da coluna");
    l.def.origem = Origem(linha_);
    r_.linhas.push_back(std::move(l));
    bloco_ = TnBloco::Linhas;
  }

  void LerLinhaTabela(TnCursorTokens& c) {
    TnTabelaDef& t = r_.tabelas.back();
    // KEY, UNIQUE, DESCENDING and INDEX are tried before the column, so a line starting with one
    // of them is not read as a column. UNIQUE must precede DESCENDING; the other way round, the
    // check for INDEX fails.
    if (c.Consumir("KEY")) return LerChave(c, t);
    const bool unico = c.Consumir("UNIQUE");
    const bool descendente = c.Consumir("DESCENDING");
    if (c.Consumir("INDEX")) return LerIndice(c, t, unico, descendente);
    if (unico || descendente) throw TnErroLinha("esperado INDEX" + c.Encontrado());
    LerColuna(c, t);
  }

  void LerChave(TnCursorTokens& c, TnTabelaDef& t) {
    // ListaNomes returns at least one name, so a chave that is not empty means that a KEY line has
    // been read. Its columns may still be declared further down; ValidarTabela looks for them at
    // the end.
    if (!t.chave.empty()) throw TnErroLinha("a tabela " + t.nome + " já tem KEY");
    t.chave = c.ListaNomes("da coluna da chave");
  }

  void LerIndice(TnCursorTokens& c, TnTabelaDef& t, bool unico, bool descendente) {
    TnIndiceDef i;
    i.nome = c.Nome("do índice");
    i.colunas = c.ListaNomes("da coluna do índice");
    i.unico = unico;
    i.descendente = descendente;
    // Kept so that ValidarTabela can report an unknown column at the index's own line.
    i.linha = linha_;
    t.indices.push_back(std::move(i));
  }

  void LerColuna(TnCursorTokens& c, TnTabelaDef& t) {
    TnColunaDef col;
    col.linha = linha_;
    col.nome = c.Nome("da coluna");
    if (t.Coluna(col.nome)) throw TnErroLinha("coluna " + col.nome + " declarada duas vezes na tabela " + t.nome);
    col.tipo = LerTipo(c);
    LerAtributosColuna(c, col);
    t.colunas.push_back(std::move(col));
  }

  static TnDefTipo LerTipo(TnCursorTokens& c) {
    const TnToken* t = c.Atual();
    if (!t || t->tipo != TnTipoToken::Palavra) throw TnErroLinha("esperado o tipo da coluna" + c.Encontrado());
    std::string texto = c.Proximo().texto;
    // The blank between word and parentheses is lost in the join, so "VARCHAR (40)" and
    // "VARCHAR(40)" reach LerDefTipo as the same text.
    if (c.Atual() && c.Atual()->tipo == TnTipoToken::Parenteses) texto += c.Proximo().texto;
    auto tipo = LerDefTipo(texto);
    if (!tipo) throw TnErroLinha("tipo desconhecido '" + texto + "'");
    // The limit is in characters: 8191 of 4 bytes make 32764, while 8192 would make 32768 and pass
    // the 32765 bytes. Memo is not held to it.
    if ((tipo->tipo == TnTipoCampo::String || tipo->tipo == TnTipoCampo::FixedChar) &&
        tipo->tamanho > kTamanhoMaximoTexto)
      throw TnErroLinha("tamanho de " + texto + " acima de 8191 caracteres: use MEMO");
    return *tipo;
  }

  static void LerAtributosColuna(TnCursorTokens& c, TnColunaDef& col) {
    // A flag is needed because DEFAULT NULL leaves padrao empty, so the field cannot tell whether
    // the clause has been seen.
    bool temPadrao = false;
    while (!c.Fim()) {
      if (c.Consumir("NOT")) {
        c.Exigir("NULL");
        col.obrigatorio = true;
      } else if (c.Consumir("DEFAULT")) {
        if (temPadrao) throw TnErroLinha("DEFAULT repetido");
        temPadrao = true;
        // Needs col.tipo, which LerColuna therefore reads before the attributes. The attributes
        // themselves may come in any order.
        col.padrao = LiteralPadrao(LerLiteral(c), col.tipo);
      } else if (c.Consumir("ENTRY")) {
        if (!col.entrada.empty()) throw TnErroLinha("ENTRY repetido");
        col.entrada = LerNomeEntrada(c);
      } else if (auto titulo = c.TituloOpcional()) {
        col.titulo = *titulo;
      } else {
        throw TnErroLinha("esperado NOT NULL, DEFAULT, ENTRY ou um título entre aspas duplas" + c.Encontrado());
      }
    }
  }

  void LerLinhaView(std::string_view linha) {
    TnViewDef& v = r_.views.back();
    const std::vector<std::string_view> palavras = Palavras(linha);
    // Matches the whole line word by word, whatever the blanks and case. An END that belongs to a
    // CASE in the SQL must thus share its line with other text, or it closes the view.
    const auto eh = [&](std::initializer_list<std::string_view> esperadas) {
      return palavras.size() == esperadas.size() &&
             std::equal(palavras.begin(), palavras.end(), esperadas.begin(), IguaisSemCaixa);
    };
    if (eh({"END"})) return FecharBloco();
    // Lines before the first FOR go to the text common to both databases; from here on they go to
    // the chosen one until the next FOR or END.
    if (eh({"FOR", "FIREBIRD"})) return TrocarTextoView(v.sqlFirebird);
    if (eh({"FOR", "POSTGRESQL"})) return TrocarTextoView(v.sqlPostgres);
    // The line break goes between lines, so the text neither starts nor ends with one.
    if (!textoView_->empty()) *textoView_ += '\n';
    *textoView_ += linha;
  }

  static std::vector<std::string_view> Palavras(std::string_view linha) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < linha.size()) {
      while (i < linha.size() && EhEspaco(linha[i])) ++i;
      const std::size_t ini = i;
      while (i < linha.size() && !EhEspaco(linha[i])) ++i;
      if (i > ini) r.push_back(linha.substr(ini, i - ini));
    }
    return r;
  }

  void TrocarTextoView(std::string& texto) {
    if (!texto.empty()) throw TnErroLinha("texto do banco repetido na view " + r_.views.back().nome);
    textoView_ = &texto;
  }

  void LerLinhaValores(TnCursorTokens& c) {
    if (c.Consumir("END")) {
      c.ExigirFim();
      FecharBloco();
      return;
    }
    TnLinhasBrutas& l = r_.linhas.back();
    // The line number is stored with the raw literals so that it is still known when they are
    // converted later.
    TnLinhaBruta linha{{LerLiteral(c)}, linha_};
    while (c.ConsumirVirgula()) linha.valores.push_back(LerLiteral(c));
    c.ExigirFim();
    // Values are matched to columns by position, so the counts must agree; a column to be left
    // empty needs an explicit NULL.
    if (linha.valores.size() != l.def.colunas.size())
      throw TnErroLinha(std::to_string(linha.valores.size()) + " valores para " +
                        std::to_string(l.def.colunas.size()) + " colunas");
    l.linhas.push_back(std::move(linha));
  }

  void FecharBloco() {
    // Does nothing for rows and entries except reset the state, and may be called with no block
    // open.
    if (bloco_ == TnBloco::Tabela) ValidarTabela(r_.tabelas.back());
    if (bloco_ == TnBloco::View) ValidarView(r_.views.back());
    bloco_ = TnBloco::Nenhum;
  }

  // VIEW and ROWS blocks end with END, never with the file.
  void ExigirBlocoFechado() const {
    if (bloco_ == TnBloco::View)
      throw EnDicionario(r_.views.back().origem.Texto() + ": VIEW " + r_.views.back().nome + " sem END");
    if (bloco_ == TnBloco::Linhas)
      throw EnDicionario(r_.linhas.back().def.origem.Texto() + ": ROWS " + r_.linhas.back().def.tabela +
                         " sem END");
    if (bloco_ == TnBloco::Entrada)
      throw EnDicionario(r_.entradas.back().origem + ": ENTRY " + r_.entradas.back().nome + " sem END");
  }

  // Runs once the table is complete, since KEY and INDEX may name columns declared below them. It
  // takes the table by non-const reference because it also marks the key columns as required.
  void ValidarTabela(TnTabelaDef& t) const {
    const auto erro = [&](const std::string& msg) { return EnDicionario(t.origem.Texto() + ": " + msg); };
    if (t.colunas.empty()) throw erro("a tabela " + t.nome + " não tem colunas");
    if (t.chave.empty()) throw erro("a tabela " + t.nome + " não tem chave (KEY)");
    std::set<std::string> vistas;
    for (const auto& k : t.chave) {
      auto col = std::find_if(t.colunas.begin(), t.colunas.end(), [&](const auto& c) { return c.nome == k; });
      if (col == t.colunas.end()) throw erro("coluna " + k + " da chave não existe na tabela " + t.nome);
      // insert reports false in second when the name is already there, so KEY ID, ID is refused.
      if (!vistas.insert(k).second) throw erro("coluna " + k + " repetida na chave de " + t.nome);
      if (col->tipo.tipo == TnTipoCampo::Memo || col->tipo.tipo == TnTipoCampo::Blob ||
          col->tipo.tipo == TnTipoCampo::Graphic)
        throw erro("coluna " + k + " do tipo " + NomeTipo(col->tipo) + " não pode ser chave");
      col->obrigatorio = true;  // both engines require it of key columns
    }
    for (const auto& i : t.indices) {
      for (const auto& nome : i.colunas) {
        // Index columns are checked only for existence, and the first missing one ends the check.
        if (!t.Coluna(nome))
          throw EnDicionario(Origem(i.linha).Texto() + ": coluna " + nome + " do índice " + i.nome +
                             " não existe na tabela " + t.nome);
      }
    }
  }

  void ValidarView(const TnViewDef& v) const {
    // Common text is enough by itself, with or without FOR texts beside it. Without it both
    // databases need their own, so a view with just FOR FIREBIRD is refused.
    const bool geral = !v.sql.empty();
    if (!geral && (v.sqlFirebird.empty() || v.sqlPostgres.empty()))
      throw EnDicionario(v.origem.Texto() + ": a view " + v.nome +
                         " precisa de um SELECT para os dois bancos (ou FOR FIREBIRD e FOR POSTGRESQL)");
  }

  const TnFonteDeclaracoes& fonte_;
  TnDeclaracoesArquivo r_;
  TnBloco bloco_ = TnBloco::Nenhum;
  std::string* textoView_ = nullptr;
  int linha_ = 0;
};

}  // namespace

// Stops at the first error with an EnDicionario that gives its origin, so a caller gets either the
// complete declarations of the source or none.
TnDeclaracoesArquivo LerDeclaracoes(const TnFonteDeclaracoes& fonte) {
  TnLeitorArquivo leitor(fonte);
  return leitor.Ler();
}

}  // namespace fw
