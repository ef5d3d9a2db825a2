/*
 * Turns values and interval texts into SQL literals and WHERE conditions for Firebird and
 * PostgreSQL. Interval text such as "1-3;7" is parsed by TnLeitorIntervalo into ranges, which
 * CondicaoFaixas joins into one parenthesised condition and CheckInInclusion tests in memory.
 * Column names are validated before they are joined to the text, and values pass through literal
 * builders that quote or format them by type. The Filtro functions return an empty string when
 * there is nothing to filter by, and put " and " in front only of a real condition.
 * MontarInclusion goes the other way, from codes to compact interval text.
 */
#include "nFiltroSQL_U.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// The connection kinds accepted by ValidarTipoCon; the literal builders compare against these
// values to choose a dialect.
constexpr int kFirebird = 0;
constexpr int kPostgreSQL = 3;
// Firebird refuses IN lists longer than 1500 items.
constexpr std::size_t kMaximoPorIn = 1000;
// Firebird's string literals hold at most this many bytes; a larger blob
// must be bound as a parameter.
constexpr std::size_t kMaximoBlobLiteral = 32765;
// Applied to each side of a dotted name on its own, not to the whole.
constexpr std::size_t kMaximoIdentificador = 63;
// A number of 18 digits fits in 64 bits, whose maximum has 19, so LerNumero can convert without an
// overflow check.
constexpr std::size_t kDigitosCodigo = 18;
// Stands in for a column whose name is not yet known: ValidarColuna lets it through, and
// TrocarColunaFiltro later replaces it.
constexpr std::string_view kMarcadorColuna = "%s";

// The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
bool EhEspaco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void ValidarTipoCon(int tipoCon) {
  if (tipoCon != kFirebird && tipoCon != kPostgreSQL)
    throw std::invalid_argument("Tipo de conexão não suportado: " + std::to_string(tipoCon));
}

// ValorDoTipo and Comparar treat every kind other than integer and text as a date, so a wrong
// number has to be stopped here first.
void ValidarTipoInclusao(int tipo) {
  if (tipo != kInclusaoInteiro && tipo != kInclusaoTexto && tipo != kInclusaoData)
    throw std::invalid_argument("Tipo de inclusão inválido: " + std::to_string(tipo) + " (1 inteiros, 2 textos, 3 datas)");
}

bool IdentificadorValido(std::string_view s) {
  // The empty test also protects the front() call below.
  if (s.empty() || s.size() > kMaximoIdentificador) return false;
  const auto letra = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  if (!letra(s.front())) return false;
  return std::all_of(s.begin() + 1, s.end(), [&](char c) {
    return letra(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '$';
  });
}

// Column names come from code, but nothing but a name may reach the text.
void ValidarColuna(std::string_view coluna) {
  if (coluna == kMarcadorColuna) return;
  const auto ponto = coluna.find('.');
  // At most one dot passes: "T.A" is split into two names, while "S.T.A" fails because its second
  // part still holds a dot. A leading or trailing dot fails as an empty name.
  const bool valida = ponto == std::string_view::npos
                          ? IdentificadorValido(coluna)
                          : IdentificadorValido(coluna.substr(0, ponto)) && IdentificadorValido(coluna.substr(ponto + 1));
  if (!valida) throw std::invalid_argument("Nome de coluna inválido: \"" + std::string(coluna) + "\"");
}

// Decides whether a filter is left out. Null, blank text, a zero date and a date-time of zero
// milliseconds count as empty; the number 0 and false fall to the generic case and still filter.
bool EhVazio(const TnValor& v) {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return true; },
                        [](const std::string& s) { return ApararEspacos(s).empty(); },
                        [](TnData d) { return d.EhZero(); },
                        [](TnDataHora d) { return d.Milissegundos() == 0; },
                        [](const auto&) { return false; },
                    },
                    v.Bruto());
}

std::string ComConectivo(std::string condicao, bool comE) {
  // An empty condition stays empty, so no connective is left dangling in the caller's statement.
  if (condicao.empty() || !comE) return condicao;
  return " and " + condicao;
}

// --- literals ---------------------------------------------------------------

// "(-5)": a bare minus after a "-" of the statement would open a comment.
std::string Numero(std::string texto) {
  if (!texto.empty() && texto.front() == '-') return "(" + texto + ")";
  return texto;
}

std::string TextoCitado(std::string_view s, bool escaparBarra) {
  std::string r = escaparBarra ? "E'" : "'";
  r.reserve(s.size() + 3);
  for (char c : s) {
    // NUL bytes are dropped from the literal.
    if (c == '\0') continue;
    // A quote inside the text is doubled so that it cannot end the literal: D'Ávila becomes
    // 'D''Ávila'.
    if (c == '\'') r += '\'';
    if (escaparBarra && c == '\\') r += '\\';
    r += c;
  }
  r += '\'';
  return r;
}

std::string TextoSQL(std::string_view s, int tipoCon) {
  // A PostgreSQL text with a backslash is written as E'...' with the backslash doubled, so it
  // reads the same whatever the server's setting for plain strings. Firebird takes a backslash
  // literally.
  return TextoCitado(s, tipoCon == kPostgreSQL && s.find('\\') != std::string_view::npos);
}

// Shortest exact text; with an exponent when plain digits would pass 18, so
// that Firebird reads it as a double and not as an oversized exact numeric.
std::string LiteralDouble(double v) {
  // Infinity and NaN have no numeric literal, so they are refused before formatting.
  if (!std::isfinite(v)) throw EConvertError("O número " + std::to_string(v) + " não tem literal SQL");
  std::array<char, 400> buf{};
  auto [fim, erro] = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  std::string fixo(buf.data(), erro == std::errc() ? fim : buf.data());
  const auto digitos = std::count_if(fixo.begin(), fixo.end(), [](char c) { return c >= '0' && c <= '9'; });
  // 0.1 has two digits and stays "0.1"; 1e20 would need 21, so it falls through and becomes
  // "1e+20".
  if (erro == std::errc() && digitos <= 18) return fixo;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific);
  return std::string(buf.data(), r.ptr);
}

// Four-digit years also keep the ISO date at ten characters, the position TextoDataHora relies on.
void ValidarAnoLiteral(TnData d) {
  if (d.Ano() < 1 || d.Ano() > 9999)
    throw EConvertError("A data de número " + std::to_string(d.Dias()) + " está fora do intervalo de 01/01/0001 a 31/12/9999");
}

std::string TextoDataHora(TnDataHora d) {
  ValidarAnoLiteral(d.Data());
  std::string t = d.ParaTextoISO();
  // Replaces the separator between the ISO date and time with a space.
  t[10] = ' ';
  return t;
}

std::string Hexadecimal(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(bytes.size() * 2);
  // Reading the bytes as unsigned keeps the shift between 0 and 15; a negative char would index
  // outside kHex. Byte 0x4F gives "4F".
  for (unsigned char c : bytes) {
    r += kHex[c >> 4];
    r += kHex[c & 0x0F];
  }
  return r;
}

std::string BlobSQL(const TnBlob& b, int tipoCon) {
  // Tested before the dialect is chosen, so the limit holds for PostgreSQL as well.
  if (b.bytes.size() > kMaximoBlobLiteral)
    throw EConvertError("Blob de " + std::to_string(b.bytes.size()) + " bytes é grande demais para um literal SQL");
  if (tipoCon == kPostgreSQL) return "decode('" + Hexadecimal(b.bytes) + "', 'hex')";
  return "X'" + Hexadecimal(b.bytes) + "'";
}

// Writes a value by the type it holds, without conversion; ValorParaSQL converts first when a type
// is given. Every numeric case goes through Numero for the sake of negatives.
std::string LiteralSQL(const TnValor& v, int tipoCon) {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return std::string("NULL"); },
                        [](std::int16_t x) { return Numero(std::to_string(x)); },
                        [](std::int32_t x) { return Numero(std::to_string(x)); },
                        [](std::int64_t x) { return Numero(std::to_string(x)); },
                        [](const TnDecimal& x) { return Numero(x.ParaTexto()); },
                        [](double x) { return Numero(LiteralDouble(x)); },
                        [tipoCon](const std::string& x) { return TextoSQL(x, tipoCon); },
                        [](TnData x) {
                          ValidarAnoLiteral(x);
                          return "DATE '" + x.ParaTextoISO() + "'";
                        },
                        [](TnDataHora x) { return "TIMESTAMP '" + TextoDataHora(x) + "'"; },
                        [](bool x) { return std::string(x ? "TRUE" : "FALSE"); },
                        [tipoCon](const TnBlob& x) { return BlobSQL(x, tipoCon); },
                    },
                    v.Bruto());
}

// A type without a definition leaves the value as it is.
TnValor ConverterPara(const TnValor& v, const TnTipoValor& tipo) { return tipo.def ? v.Converter(*tipo.def) : v; }

// --- intervals -----------------------------------------------------------------

[[noreturn]] void ErroIntervalo(std::string_view texto, std::size_t posicao, std::string_view motivo) {
  constexpr std::size_t kMaximo = 200;
  std::string mostrado(texto.substr(0, kMaximo));
  if (texto.size() > kMaximo) mostrado += "...";
  // posicao counts from zero inside the code; the message counts from one.
  throw std::invalid_argument("Intervalo inválido: \"" + mostrado + "\" na posição " + std::to_string(posicao + 1) +
                              " (" + std::string(motivo) + ")");
}

// One item of the text with its place, for error positions.
struct TnItem {
  // A view into the interval text, which must stay alive while the item is used.
  std::string_view texto;  // trimmed
  std::size_t inicio;      // offset of texto in the whole interval
};

std::size_t PularEspacos(std::string_view s, std::size_t i) {
  while (i < s.size() && EhEspaco(s[i])) ++i;
  return i;
}

// Splits an interval at commas and semicolons and reads each item by the rules of its kind. It
// keeps only a view of the text, and the first invalid item ends the reading with an exception
// that gives its position.
class TnLeitorIntervalo {
 public:
  TnLeitorIntervalo(std::string_view texto, int tipo) : texto_(texto), tipo_(tipo) {}

  std::vector<TnFaixa> Ler() {
    std::vector<TnFaixa> faixas;
    std::size_t inicio = 0;
    // The bound is inclusive so that the end of the text closes the last item: fim is then the
    // size, and the next start, one past it, ends the loop.
    while (inicio <= texto_.size()) {
      const auto fim = std::min(texto_.find_first_of(",;", inicio), texto_.size());
      const auto bruto = texto_.substr(inicio, fim - inicio);
      const auto aparado = ApararEspacos(bruto);
      // Blank items are skipped, so "1,,3" gives two codes and a blank text gives no ranges.
      if (!aparado.empty()) {
        // The trimmed view points into bruto, so the pointer difference is the number of blanks
        // removed. In "1, 20" the second item starts at 2, loses one blank and is placed at 3.
        const TnItem item{aparado, inicio + static_cast<std::size_t>(aparado.data() - bruto.data())};
        faixas.push_back(tipo_ == kInclusaoInteiro ? LerInteiro(item)
                                                   : tipo_ == kInclusaoTexto ? LerTexto(item) : LerData(item));
      }
      inicio = fim + 1;
    }
    return faixas;
  }

 private:
  [[noreturn]] void Erro(std::size_t posicao, std::string_view motivo) const { ErroIntervalo(texto_, posicao, motivo); }

  // Digits at i of the item; advances i.
  std::int64_t LerNumero(const TnItem& item, std::size_t& i) const {
    const auto inicio = i;
    while (i < item.texto.size() && item.texto[i] >= '0' && item.texto[i] <= '9') ++i;
    // No sign is accepted, so "-5" fails here, at its first character.
    if (i == inicio) Erro(item.inicio + i, "esperado um código numérico");
    if (i - inicio > kDigitosCodigo) Erro(item.inicio + inicio, "código com mais de 18 dígitos");
    std::int64_t n = 0;
    std::from_chars(item.texto.data() + inicio, item.texto.data() + i, n);
    return n;
  }

  // Reads "7" as a single code, and "10-20", "10..20" or "10.20" as a range, with blanks allowed
  // around the separator. Equal ends are accepted.
  TnFaixa LerInteiro(const TnItem& item) const {
    std::size_t i = 0;
    const std::int64_t de = LerNumero(item, i);
    i = PularEspacos(item.texto, i);
    if (i == item.texto.size()) return {TnValor(de), std::nullopt};
    if (item.texto[i] == '-') {
      ++i;
    } else if (item.texto.substr(i, 2) == "..") {
      // Tested before the single dot; otherwise "3..5" would leave a dot where the second number
      // should start.
      i += 2;
    } else if (item.texto[i] == '.') {
      ++i;  // "3.5": the calculation periods' own way of writing a range
    } else {
      Erro(item.inicio + i, "esperado ',', ';', '-', '.' ou '..'");
    }
    i = PularEspacos(item.texto, i);
    const std::int64_t ate = LerNumero(item, i);
    // Catches what follows a complete range, as in "1-5-9".
    if (i != item.texto.size()) Erro(item.inicio + i, "esperado ',' ou ';'");
    if (ate < de) Erro(item.inicio, "faixa com início maior que o fim");
    return {TnValor(de), TnValor(ate)};
  }

  void ValidarTexto(std::string_view s, std::size_t inicio) const {
    for (std::size_t i = 0; i < s.size(); ++i) {
      // The unsigned comparison lets bytes of accented letters through; as signed chars they would
      // be below 0x20.
      if (static_cast<unsigned char>(s[i]) < 0x20) Erro(inicio + i, "caractere de controle");
    }
  }

  // The two sides of "a..b", trimmed, with their places; nullopt without "..".
  std::optional<std::pair<TnItem, TnItem>> DividirPontos(const TnItem& item) const {
    // Splits at the first "..". In "01/01/2024..31/01/2024" that is offset 10, so the right side
    // starts at 12. A missing side or a second ".." is an error.
    const auto p = item.texto.find("..");
    if (p == std::string_view::npos) return std::nullopt;
    const auto esq = ApararEspacos(item.texto.substr(0, p));
    const auto dirBruto = item.texto.substr(p + 2);
    const auto dir = ApararEspacos(dirBruto);
    if (esq.empty()) Erro(item.inicio, "faixa sem início");
    const std::size_t inicioDir = item.inicio + p + 2 + static_cast<std::size_t>(dir.data() - dirBruto.data());
    if (dir.empty()) Erro(item.inicio + p + 2, "faixa sem fim");
    if (const auto outro = dir.find(".."); outro != std::string_view::npos) Erro(inicioDir + outro, "'..' repetido");
    return std::make_pair(TnItem{esq, item.inicio}, TnItem{dir, inicioDir});
  }

  TnFaixa LerTexto(const TnItem& item) const {
    // Checked on the whole item before splitting, so the reported position is right for either
    // side.
    ValidarTexto(item.texto, item.inicio);
    if (auto lados = DividirPontos(item))
      return {TnValor(std::string(lados->first.texto)), TnValor(std::string(lados->second.texto))};
    return {TnValor(std::string(item.texto)), std::nullopt};
  }

  TnData LerUmaData(const TnItem& item) const {
    auto d = TnData::Ler(item.texto);
    if (!d) Erro(item.inicio, "data inválida");
    return *d;
  }

  TnFaixa FaixaDeDatas(TnData de, TnData ate, const TnItem& item) const {
    if (ate < de) Erro(item.inicio, "faixa com início maior que o fim");
    return {TnValor(de), TnValor(ate)};
  }

  TnFaixa LerData(const TnItem& item) const {
    // The forms are tried in order: a ".." range, then the whole item as one date, and a dash only
    // when both fail.
    if (auto lados = DividirPontos(item))
      return FaixaDeDatas(LerUmaData(lados->first), LerUmaData(lados->second), item);
    if (auto d = TnData::Ler(item.texto)) return {TnValor(*d), std::nullopt};
    // "01/01/2024-31/01/2024": a dash is a range only between two dd/mm/yyyy dates.
    const auto traco = item.texto.find('-');
    // Exactly one dash is required, so an item with two goes on to the error below.
    if (traco != std::string_view::npos && item.texto.find('-', traco + 1) == std::string_view::npos) {
      auto de = TnData::LerBR(item.texto.substr(0, traco));
      auto ate = TnData::LerBR(item.texto.substr(traco + 1));
      if (de && ate) return FaixaDeDatas(*de, *ate, item);
    }
    // Erro does not return, so no value is needed after it.
    Erro(item.inicio, "data inválida");
  }

  std::string_view texto_;
  int tipo_;
};

// The value of a code as its kind's type (kind 1 int64, 2 text, 3 date).
TnValor ValorDoTipo(const TnValor& v, int tipo) {
  switch (tipo) {
    case kInclusaoInteiro: return TnValor(v.ComoInt64());
    case kInclusaoTexto: return TnValor(v.ComoString());
    default: return TnValor(v.ComoData());
  }
}

// Builds "(A = 1 OR A BETWEEN 3 AND 5)" from the interval "1;3-5;1". Single values are gathered
// into lists and ranges become BETWEEN; no ranges at all gives an empty string.
std::string CondicaoFaixas(std::string_view coluna, const std::vector<TnFaixa>& faixas, int tipo, int tipoCon) {
  std::vector<std::string> unicos;
  std::set<std::string> vistos;
  std::vector<std::string> partes;
  const std::string col(coluna);
  for (const auto& f : faixas) {
    const std::string de = LiteralSQL(ValorDoTipo(f.de, tipo), tipoCon);
    if (f.ate) {
      partes.push_back(col + " BETWEEN " + de + " AND " + LiteralSQL(ValorDoTipo(*f.ate, tipo), tipoCon));
    } else if (vistos.insert(de).second) {
      unicos.push_back(de);
    }
  }
  std::vector<std::string> listas;
  for (std::size_t i = 0; i < unicos.size(); i += kMaximoPorIn) {
    // 2001 distinct values give two IN lists of 1000 and one equality.
    const auto fim = std::min(unicos.size(), i + kMaximoPorIn);
    if (fim - i == 1) {
      listas.push_back(col + " = " + unicos[i]);
      continue;
    }
    std::string lista = col + " IN (";
    for (auto j = i; j < fim; ++j) lista += (j > i ? ", " : "") + unicos[j];
    listas.push_back(lista + ")");
  }
  // Lists go before the ranges, whatever their order in the interval.
  partes.insert(partes.begin(), listas.begin(), listas.end());
  if (partes.empty()) return {};
  // The outer parentheses keep the ORs together when a NOT or an " and " is put in front.
  std::string condicao = "(";
  for (std::size_t i = 0; i < partes.size(); ++i) condicao += (i > 0 ? " OR " : "") + partes[i];
  return condicao + ")";
}

std::vector<TnFaixa> FaixasDaLista(const TnValores& lista, int tipo) {
  std::vector<TnFaixa> faixas;
  for (const auto& v : lista) {
    // Empty entries are dropped, so a list made only of them filters nothing. Each entry is one
    // value: no range is read from a text here.
    if (!EhVazio(v)) faixas.push_back({ValorDoTipo(v, tipo), std::nullopt});
  }
  return faixas;
}

std::string Inclusao(std::string_view coluna, const std::vector<TnFaixa>& faixas, bool negar, bool comE, int tipo,
                     int tipoCon) {
  std::string condicao = CondicaoFaixas(coluna, faixas, tipo, tipoCon);
  // With no ranges, the negated form is empty too and excludes nothing.
  if (negar && !condicao.empty()) condicao = "NOT " + condicao;
  return ComConectivo(std::move(condicao), comE);
}

std::vector<TnFaixa> FaixasDoTexto(std::string_view coluna, std::string_view lista, int tipo, int tipoCon) {
  // Column and connection are checked before the text is parsed, so their errors come first and
  // are raised even for a blank interval.
  ValidarColuna(coluna);
  ValidarTipoCon(tipoCon);
  return LerIntervalo(lista, tipo);
}

// The operator is joined as it comes; the callers here pass fixed ones.
std::string Comparacao(std::string_view coluna, std::string_view operador, const TnValor& valor,
                       const TnTipoValor& tipo, int tipoCon) {
  return std::string(coluna) + " " + std::string(operador) + " " + ValorParaSQL(valor, tipoCon, tipo);
}

std::string FiltroComparacao(std::string_view coluna, std::string_view operador, const TnValor& valor, bool comE,
                             const TnTipoValor& tipo, int tipoCon) {
  ValidarColuna(coluna);
  // The column is validated even when an empty value leaves the filter out, so a bad name does not
  // pass unnoticed.
  if (EhVazio(valor)) return {};
  return ComConectivo(Comparacao(coluna, operador, valor, tipo, tipoCon), comE);
}

std::strong_ordering Comparar(const TnValor& a, const TnValor& b, int tipo) {
  switch (tipo) {
    case kInclusaoInteiro: return a.ComoInt64() <=> b.ComoInt64();
    // Texts compare byte by byte, not by a database collation; comparing the int result with 0
    // turns it into an ordering.
    case kInclusaoTexto: return a.ComoString().compare(b.ComoString()) <=> 0;
    default: return a.ComoData() <=> b.ComoData();
  }
}

using TnPar = std::pair<std::int64_t, std::int64_t>;

// Sorts and merges the ranges into the shortest text this notation gives: 5, 1, 2, 3 and 6 become
// "1-3;5;6".
std::string FormatarPares(std::vector<TnPar> pares) {
  std::sort(pares.begin(), pares.end());
  std::vector<TnPar> unidos;
  for (const auto& p : pares) {
    // Adjacent ranges join as well as overlapping ones: 1-3 and 4-6 give 1-6. Sorting by start
    // means only the last merged range has to be looked at.
    if (!unidos.empty() && p.first <= unidos.back().second + 1) {
      // The maximum matters for a range inside another: 2-3 after 1-10 must not shorten it.
      unidos.back().second = std::max(unidos.back().second, p.second);
    } else {
      unidos.push_back(p);
    }
  }
  std::string texto;
  const auto juntar = [&texto](const std::string& parte) { texto += (texto.empty() ? "" : ";") + parte; };
  for (const auto& [de, ate] : unidos) {
    // A dash is used from three codes up; two neighbours are written apart, as "5;6".
    if (ate - de >= 2) {
      juntar(std::to_string(de) + "-" + std::to_string(ate));
    } else {
      for (auto x = de; x <= ate; ++x) juntar(std::to_string(x));
    }
  }
  return texto;
}

}  // namespace

std::string ValorParaSQL(const TnValor& v, int tipoCon, TnTipoValor tipo) {
  ValidarTipoCon(tipoCon);
  return LiteralSQL(ConverterPara(v, tipo), tipoCon);
}

std::string ValorParaSQL(const TnValores& lista, int tipoCon, TnTipoValor tipo) {
  ValidarTipoCon(tipoCon);
  // An empty pair of parentheses is not valid after IN; (NULL) is, and it matches no row.
  if (lista.empty()) return "(NULL)";
  std::string texto = "(";
  for (std::size_t i = 0; i < lista.size(); ++i) texto += (i > 0 ? ", " : "") + ValorParaSQL(lista[i], tipoCon, tipo);
  return texto + ")";
}

// Literals for a filter that knows no connection kind: dates are plain quoted text without a DATE
// or TIMESTAMP keyword, backslashes are not escaped, and negative numbers have no parentheses. A
// blob throws.
std::string ValorParaFiltro(const TnValor& v) {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return std::string("NULL"); },
                        [&v](std::int16_t) { return v.ComoString(); },
                        [&v](std::int32_t) { return v.ComoString(); },
                        [&v](std::int64_t) { return v.ComoString(); },
                        [](const TnDecimal& x) { return x.ParaTexto(); },
                        [](double x) { return LiteralDouble(x); },
                        [](const std::string& x) { return TextoCitado(x, false); },
                        [](TnData x) {
                          ValidarAnoLiteral(x);
                          return "'" + x.ParaTextoISO() + "'";
                        },
                        [](TnDataHora x) { return "'" + TextoDataHora(x) + "'"; },
                        [](bool x) { return std::string(x ? "TRUE" : "FALSE"); },
                        [&v](const TnBlob&) -> std::string {
                          throw EConvertError("Um valor do tipo " + std::string(NomeTipoCampo(v.Tipo())) +
                                              " não pode ser usado num filtro");
                        },
                    },
                    v.Bruto());
}

std::string ValorParaFiltro(std::string_view coluna, const TnValor& v, std::string_view operador) {
  ValidarColuna(coluna);
  static const std::set<std::string_view> kOperadores{"=", "<>", "<", "<=", ">", ">="};
  // The operator is joined to the text as it is, so only the listed ones are let through.
  if (!kOperadores.count(operador))
    throw std::invalid_argument("Operador de filtro inválido: \"" + std::string(operador) + "\"");
  const std::string col(coluna);
  // In SQL a comparison with NULL is never true, so equality and difference become IS NULL and IS
  // NOT NULL; the ordering operators have no such form and throw. Unlike in FiltroIgual, a blank
  // text is still compared.
  if (v.EhNulo()) {
    if (operador == "=") return col + " IS NULL";
    if (operador == "<>") return col + " IS NOT NULL";
    throw std::invalid_argument("O operador " + std::string(operador) + " não se aplica a um valor nulo");
  }
  return col + " " + std::string(operador) + " " + ValorParaFiltro(v);
}

std::string FiltroIgual(std::string_view coluna, const TnValor& valor, bool comE, TnTipoValor tipo, int tipoCon) {
  return FiltroComparacao(coluna, "=", valor, comE, tipo, tipoCon);
}

std::string FiltroDiferente(std::string_view coluna, const TnValor& valor, bool comE, TnTipoValor tipo, int tipoCon) {
  return FiltroComparacao(coluna, "<>", valor, comE, tipo, tipoCon);
}

// An empty end leaves that side open: only de gives ">=", only ate gives "<=", and neither gives
// no filter. The ends are written in the order given.
std::string FiltroEntre(std::string_view coluna, const TnValor& de, const TnValor& ate, bool comE, TnTipoValor tipo,
                        int tipoCon) {
  ValidarColuna(coluna);
  const bool temDe = !EhVazio(de), temAte = !EhVazio(ate);
  if (temDe && temAte) {
    return ComConectivo(std::string(coluna) + " BETWEEN " + ValorParaSQL(de, tipoCon, tipo) + " AND " +
                            ValorParaSQL(ate, tipoCon, tipo),
                        comE);
  }
  if (temDe) return ComConectivo(Comparacao(coluna, ">=", de, tipo, tipoCon), comE);
  if (temAte) return ComConectivo(Comparacao(coluna, "<=", ate, tipo, tipoCon), comE);
  return {};
}

std::string FiltroInclusion(std::string_view coluna, std::string_view lista, bool comE, int tipo, int tipoCon) {
  return Inclusao(coluna, FaixasDoTexto(coluna, lista, tipo, tipoCon), false, comE, tipo, tipoCon);
}

std::string FiltroInclusion(std::string_view coluna, const TnValores& lista, bool comE, int tipo, int tipoCon) {
  // This overload does not go through FaixasDoTexto, so it checks the column and the kind itself,
  // before the values are converted.
  ValidarColuna(coluna);
  ValidarTipoInclusao(tipo);
  return Inclusao(coluna, FaixasDaLista(lista, tipo), false, comE, tipo, tipoCon);
}

std::string FiltroNotInclusion(std::string_view coluna, std::string_view lista, bool comE, int tipo, int tipoCon) {
  return Inclusao(coluna, FaixasDoTexto(coluna, lista, tipo, tipoCon), true, comE, tipo, tipoCon);
}

std::string FiltroNotInclusion(std::string_view coluna, const TnValores& lista, bool comE, int tipo, int tipoCon) {
  ValidarColuna(coluna);
  ValidarTipoInclusao(tipo);
  return Inclusao(coluna, FaixasDaLista(lista, tipo), true, comE, tipo, tipoCon);
}

std::vector<TnFaixa> LerIntervalo(std::string_view intervalo, int tipo) {
  // The reader does not check its kind, so it is checked before the reader is made.
  ValidarTipoInclusao(tipo);
  return TnLeitorIntervalo(intervalo, tipo).Ler();
}

std::string FilterInterval(std::string_view coluna, std::string_view intervalo, bool comE, int tipo, int tipoCon) {
  return FiltroInclusion(coluna, intervalo, comE, tipo, tipoCon);
}

bool CheckInInclusion(const TnValor& valor, std::string_view intervalo, int tipo) {
  const auto faixas = LerIntervalo(intervalo, tipo);
  // A blank interval accepts everything, a null value included, just as the SQL filter built from
  // it is empty. This test must therefore come before the null one.
  if (faixas.empty()) return true;
  if (valor.EhNulo()) return false;
  const TnValor v = ValorDoTipo(valor, tipo);
  // Both ends of a range count as inside: "1-3;7" accepts 3 and 7 but not 5.
  return std::any_of(faixas.begin(), faixas.end(), [&](const TnFaixa& f) {
    if (!f.ate) return Comparar(v, f.de, tipo) == 0;
    return Comparar(v, f.de, tipo) >= 0 && Comparar(v, *f.ate, tipo) <= 0;
  });
}

std::string MontarInclusion(const std::vector<std::int64_t>& codigos) {
  std::vector<TnPar> pares;
  for (auto c : codigos) {
    // The interval reader takes a dash as the range separator and accepts no sign, so a negative
    // code could not be read back.
    if (c < 0) throw std::invalid_argument("Código negativo numa lista de inclusão: " + std::to_string(c));
    pares.emplace_back(c, c);
  }
  return FormatarPares(std::move(pares));
}

std::string MontarInclusion(std::string_view lista) {
  std::vector<TnPar> pares;
  for (const auto& f : LerIntervalo(lista, kInclusaoInteiro)) {
    const auto de = f.de.ComoInt64();
    // A single code becomes a range with equal ends. "3.5;7;6" gives 3-5, 7-7 and 6-6, which are
    // then written as "3-7".
    pares.emplace_back(de, f.ate ? f.ate->ComoInt64() : de);
  }
  return FormatarPares(std::move(pares));
}

std::string TrocarColunaFiltro(std::string_view filtro, std::string_view coluna) {
  // ValidarColuna accepts the marker, so it is refused here first; otherwise the result would
  // still lack a column.
  if (coluna == kMarcadorColuna) throw std::invalid_argument("Nome de coluna inválido: \"%s\"");
  ValidarColuna(coluna);
  std::string r;
  bool dentroDeTexto = false;
  for (std::size_t i = 0; i < filtro.size(); ++i) {
    // A doubled quote inside a text flips the state twice and leaves it unchanged.
    if (filtro[i] == '\'') dentroDeTexto = !dentroDeTexto;
    // Markers inside quoted text are data and stay: with column COD, "%s = 'a%sb'" becomes "COD =
    // 'a%sb'".
    if (!dentroDeTexto && filtro.substr(i, 2) == kMarcadorColuna) {
      r += coluna;
      // Skips the marker's second character; the loop itself steps over the first.
      ++i;
      continue;
    }
    r += filtro[i];
  }
  return r;
}

}  // namespace fw
