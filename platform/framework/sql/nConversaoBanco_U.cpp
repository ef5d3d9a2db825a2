/*
 * Converts values between framework types and the texts the database engines exchange.
 * ValorDoTextoPostgres picks a strict parser by type oid, and where a parser refuses the text the
 * value stays text instead of raising an error. DefTipoPostgres describes the column from the same
 * oid plus its modifier. The remaining functions go the other way, writing bytea, date-times and
 * type names for statements.
 */
#include "nConversaoBanco_U.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/framework/dictionary/nDDL_U.h"
#include "nTraducaoSQL_U.h"

namespace fw {

namespace {

// PostgreSQL's built-in type oids (pg_type).
enum TnOidPG : unsigned {
  kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
  kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kDate = 1082, kTime = 1083,
  kTimestamp = 1114, kTimestamptz = 1184, kTimetz = 1266, kNumeric = 1700,
};

// True for an empty text, which lets ".5" and "7" pass with one side of the point missing; the
// decimal reader checks separately that some digit exists.
bool SoDigitos(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class T>
std::optional<T> Numero(std::string_view s) {
  T v{};
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole text and fit T: "12x", or "40000" as a 16-bit integer, gives
  // nullopt.
  if (erro != std::errc() || fim != s.data() + s.size()) return std::nullopt;
  return v;
}

int HexDigito(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> BytesDeHexBytea(std::string_view s) {
  // The even length guarantees that each digit read at i has a partner at i + 1.
  if (s.substr(0, 2) != "\\x" || s.size() % 2 != 0) return std::nullopt;
  std::string r;
  r.reserve(s.size() / 2 - 1);
  for (std::size_t i = 2; i < s.size(); i += 2) {
    const int a = HexDigito(s[i]), b = HexDigito(s[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    r.push_back(static_cast<char>(a * 16 + b));
  }
  return r;
}

// "13:14:15[.123456][+03]" as milliseconds of the day; the zone is the
// session's and is dropped.
std::optional<int> MilissegundosDoTexto(std::string_view s) {
  // The length and colon checks come first so that the fixed positions below exist.
  if (s.size() < 8 || s[2] != ':' || s[5] != ':') return std::nullopt;
  const auto h = Numero<int>(s.substr(0, 2)), m = Numero<int>(s.substr(3, 2)), seg = Numero<int>(s.substr(6, 2));
  if (!h || !m || !seg || *h > 23 || *m > 59 || *seg > 59) return std::nullopt;
  int ms = 0, casas = 0;
  if (s.size() > 9 && s[8] == '.')
    for (std::size_t i = 9; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && casas < 3; ++i, ++casas)
      ms = ms * 10 + (s[i] - '0');
  // Pads short fractions to milliseconds: ".5" reads as 5 and becomes 500. Digits after the third
  // are dropped without rounding, so ".123456" gives 123.
  for (; casas < 3; ++casas) ms *= 10;
  return ((*h * 60 + *m) * 60 + *seg) * 1000 + ms;
}

TnValor MomentoDoTexto(std::string_view s) {
  const auto dia = TnData::LerISO(s.substr(0, 10));
  // Character 10 separates date and time. The length test keeps substr within the text, and a
  // value without a time part falls back to text.
  const auto ms = s.size() > 11 ? MilissegundosDoTexto(s.substr(11)) : std::nullopt;
  return dia && ms ? TnValor(TnDataHora(*dia, *ms)) : TnValor(s);
}

}  // namespace

std::optional<TnDecimal> DecimalDoTextoBanco(std::string_view s) {
  bool negativo = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negativo = s.front() == '-';
    s.remove_prefix(1);
  }
  const std::size_t ponto = s.find('.');
  const std::string_view inteira = s.substr(0, ponto);
  std::string_view fracao = ponto == std::string_view::npos ? std::string_view() : s.substr(ponto + 1);
  if ((inteira.empty() && fracao.empty()) || !SoDigitos(inteira) || !SoDigitos(fracao)) return std::nullopt;
  bool arredondar = false;
  if (fracao.size() > static_cast<std::size_t>(TnDecimal::kEscalaMaxima)) {
    // The first dropped digit alone decides the rounding. It is applied to the magnitude before
    // the sign, so negative halves move away from zero.
    arredondar = fracao[TnDecimal::kEscalaMaxima] >= '5';
    fracao = fracao.substr(0, TnDecimal::kEscalaMaxima);
  }
  // The limit counts the digits kept after the cut, leading zeros included. Values up to 36
  // digits, plus the rounding unit, stay far below the 38 digits __int128 can reach.
  if (inteira.size() + fracao.size() > 36) return std::nullopt;  // beyond __int128
  __int128 unidades = 0;
  for (char c : inteira) unidades = unidades * 10 + (c - '0');
  for (char c : fracao) unidades = unidades * 10 + (c - '0');
  if (arredondar) ++unidades;
  return TnDecimal::DeUnidades(negativo ? -unidades : unidades, static_cast<int>(fracao.size()));
}

TnDefTipo DefTipoPostgres(unsigned oid, int modificador) {
  // The modifier is the declared length plus 4: VARCHAR(60) arrives as 64. An undeclared length
  // arrives as -1 and gives 0.
  const int tamanho = modificador > 4 ? modificador - 4 : 0;  // VARCHAR(n), CHAR(n)
  switch (oid) {
    case kBool: return {TnTipoCampo::Boolean};
    case kInt2: return {TnTipoCampo::SmallInt};
    case kInt4: return {TnTipoCampo::Integer};
    case kInt8:
    case kOid: return {TnTipoCampo::LargeInt};
    case kFloat4:
    case kFloat8: return {TnTipoCampo::Float};
    // For NUMERIC(18,2) the modifier is (18 << 16 | 2) + 4; with the 4 removed, the upper half
    // gives 18 and the lower half 2.
    case kNumeric:  // the modifier packs precision and scale; none for a bare NUMERIC
      return modificador < 4 ? TnDefTipo{TnTipoCampo::FMTBCD}
                             : TnDefTipo{TnTipoCampo::FMTBCD, 0, (tamanho >> 16) & 0xFFFF, tamanho & 0xFFFF};
    case kDate: return {TnTipoCampo::Date};
    case kTime:
    case kTimetz:
    case kTimestamp:
    case kTimestamptz: return {TnTipoCampo::TimeStamp};
    case kBytea: return {TnTipoCampo::Blob};
    case kText: return {TnTipoCampo::Memo};
    case kBpchar: return {TnTipoCampo::FixedChar, tamanho};
    default: return {TnTipoCampo::String, tamanho};
  }
}

TnValor ValorDoTextoPostgres(unsigned oid, std::string_view s) {
  // Wraps a parser's result, or keeps the original text when the parser refused it.
  auto ou = [&](auto opcional) { return opcional ? TnValor(*opcional) : TnValor(s); };
  switch (oid) {
    case kBool: return TnValor(s == "t");
    case kInt2: return ou(Numero<std::int16_t>(s));
    case kInt4: return ou(Numero<std::int32_t>(s));
    case kInt8:
    case kOid: return ou(Numero<std::int64_t>(s));
    case kFloat4:
    case kFloat8: return ou(Numero<double>(s));
    case kNumeric: return ou(DecimalDoTextoBanco(s));
    case kDate: return ou(TnData::LerISO(s));
    case kTimestamp:
    case kTimestamptz: return MomentoDoTexto(s);
    case kTime:
    case kTimetz: {
      const auto ms = MilissegundosDoTexto(s);
      // A time without a date is stored on the default TnData day.
      return ms ? TnValor(TnDataHora(TnData(), *ms)) : TnValor(s);
    }
    case kBytea: {
      auto bytes = BytesDeHexBytea(s);
      return bytes ? TnValor(TnBlob{std::move(*bytes)}) : TnValor(s);
    }
    case kBpchar: return TnValor(SemEspacosFinais(s));
    default: return TnValor(s);
  }
}

std::string HexBytea(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string r = "\\x";
  r.reserve(2 + 2 * bytes.size());
  // Reading as unsigned char matters: a negative char for a byte from 0x80 up would index outside
  // kHex.
  for (unsigned char c : bytes) {
    r.push_back(kHex[c >> 4]);
    r.push_back(kHex[c & 15]);
  }
  return r;
}

std::string TextoDataHoraSQL(const TnDataHora& d) {
  std::string r = d.ParaTextoISO();
  // The ISO text has a T between date and time, and this form uses a blank.
  std::replace(r.begin(), r.end(), 'T', ' ');
  return r;
}

std::string NomeTipoSQL(TnTipoCampo tipo, int tipoCon) {
  // Sized kinds take no size on PostgreSQL and the widest one on Firebird;
  // every other kind is named as its columns are.
  const bool pg = tipoCon == kTipoConPostgreSQL;
  switch (tipo) {
    case TnTipoCampo::FixedChar: return pg ? "CHAR" : "CHAR(8191)";
    case TnTipoCampo::FMTBCD: return pg ? "NUMERIC" : "NUMERIC(18,4)";
    case TnTipoCampo::String:
    case TnTipoCampo::Nulo: return pg ? "VARCHAR" : "VARCHAR(8191)";  // 8191 UTF-8 characters fill Firebird's 32 KB
    default: return TipoColunaSQL(TnDefTipo{.tipo = tipo}, tipoCon);
  }
}

// The result is a view into the caller's text and is valid as long as that text is; a text of
// blanks alone becomes empty.
std::string_view SemEspacosFinais(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace fw
