/*
 * Implements the conversions of a field value held in the variant c_. The readers pick a branch by
 * the type held and either give the wanted type or refuse with EConvertError; null reads as zero,
 * false or empty. Texts go through helpers that trim first and read blank as the zero or empty
 * value. Converter uses the readers to fit a value to a declared type, adding size and range
 * checks, and ValorDigitado puts stricter rules for typed input in front of Converter.
 */
#include "nValor_U.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "nTexto_U.h"

namespace fw {

namespace {

// std::to_chars gives the shortest text that reads back as the same double, with a point whatever
// the locale, so 0.25 becomes "0.25". The buffer is far longer than such a text needs.
std::string TextoDouble(double v) {
  std::array<char, 64> buf{};
  auto [fim, erro] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return erro == std::errc() ? std::string(buf.data(), fim) : std::string("?");
}

// The value as it appears in an error message: texts quoted and cut short.
std::string DescreverValor(const TnValor& v) {
  // ComoString would return the raw bytes of a blob, so the label has to be chosen before that
  // call.
  if (v.Tipo() == TnTipoCampo::Blob) return "(BLOB)";
  std::string texto = v.ComoString();
  constexpr std::size_t kMaximo = 60;
  if (texto.size() > kMaximo) texto = texto.substr(0, kMaximo) + "...";
  return v.Tipo() == TnTipoCampo::String ? "'" + texto + "'" : texto;
}

// Because it is marked [[noreturn]], functions and lambdas that must return a value can end with a
// call to it and need no return afterwards.
[[noreturn]] void ErroTipo(const TnValor& v, std::string_view destino) {
  throw EConvertError("Não é possível converter o valor " + DescreverValor(v) + " do tipo " +
                      std::string(NomeTipoCampo(v.Tipo())) + " em " + std::string(destino));
}

[[noreturn]] void ErroTexto(std::string_view texto, std::string_view oQue) {
  throw EConvertError("'" + std::string(texto) + "' não é " + std::string(oQue));
}

[[noreturn]] void ErroIntervalo(const std::string& valor, std::string_view tipo) {
  throw EConvertError("O valor " + valor + " está fora do intervalo de " + std::string(tipo));
}

// The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The range test must come
// first, since casting a double that does not fit is undefined behaviour. -2^63 itself fits and is
// let through.
std::int64_t DoubleParaInt64(double v) {
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (!std::isfinite(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0)
    ErroIntervalo(TextoDouble(v), "BIGINT");
  return static_cast<std::int64_t>(v);
}

// Replaces the decimal's std::overflow_error with the EConvertError used for other values out of
// range, so callers need to catch one type.
std::int64_t DecimalParaInt64(const TnDecimal& d) {
  try {
    return d.ParaInt64();
  } catch (const std::overflow_error&) {
    ErroIntervalo(d.ParaTexto(), "BIGINT");
  }
}

// Tries the plain digits first and turns to the decimal reader only when they do not cover the
// whole text. A number too long for 64 bits also takes the second path and ends there as a range
// error instead of a format error.
std::int64_t TextoParaInt64(std::string_view texto) {
  const auto t = ApararEspacos(texto);
  if (t.empty()) return 0;
  std::int64_t n = 0;
  // from_chars does not accept a leading plus sign, so it is stepped over.
  const char* inicio = t.data() + (t.front() == '+' ? 1 : 0);
  auto [fim, erro] = std::from_chars(inicio, t.data() + t.size(), n);
  if (erro == std::errc() && fim == t.data() + t.size()) return n;
  // "1.234" or "12,00" as a person types a whole number.
  auto d = TnDecimal::Ler(t);
  // A value that truncation changes had a fraction: "12,00" passes and "12,50" is refused. The
  // message quotes the text as given, before trimming.
  if (!d || *d != d->Arredondar(0, TnArredondamento::Truncar)) ErroTexto(texto, "um valor inteiro válido");
  return DecimalParaInt64(*d);
}

TnDecimal TextoParaDecimal(std::string_view texto) {
  const auto t = ApararEspacos(texto);
  if (t.empty()) return TnDecimal();
  auto d = TnDecimal::Ler(t);
  if (!d) ErroTexto(texto, "um número válido");
  return *d;
}

// oQue completes the error message, which lets ComoData and ComoDataHora share this parsing and
// still name what each expected.
TnDataHora TextoParaDataHora(std::string_view texto, std::string_view oQue) {
  const auto t = ApararEspacos(texto);
  if (t.empty()) return TnDataHora();
  auto d = TnDataHora::Ler(t);
  if (!d) ErroTexto(texto, oQue);
  return *d;
}

bool TextoParaBoolean(std::string_view texto) {
  std::string t(ApararEspacos(texto));
  // toupper works byte by byte, so in the "C" locale the two bytes of ã stay in lower case and
  // "não" becomes "NãO". That is why the list below holds the word in both accented forms as well
  // as without the accent.
  for (auto& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t.empty() || t == "0" || t == "N" || t == "NAO" || t == "NãO" || t == "NÃO" || t == "F" || t == "FALSE")
    return false;
  if (t == "1" || t == "S" || t == "SIM" || t == "T" || t == "TRUE") return true;
  ErroTexto(texto, "um valor lógico válido");
}

// DeDias takes 32 bits while the counts arrive in 64. Without the check a large count would wrap
// in the cast and give some unrelated date.
TnData DiasParaData(std::int64_t dias) {
  if (dias < std::numeric_limits<std::int32_t>::min() || dias > std::numeric_limits<std::int32_t>::max())
    ErroIntervalo(std::to_string(dias), "DATE");
  return TnData::DeDias(static_cast<std::int32_t>(dias));
}

template <class T>
T ConverterInteiro(std::int64_t v, std::string_view tipo) {
  // The comparison is made in 64 bits, before narrowing: 40000 for SMALLINT is refused, where the
  // cast alone would give -25536.
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) ErroIntervalo(std::to_string(v), tipo);
  return static_cast<T>(v);
}

TnValor ConverterTexto(const TnValor& v, const TnDefTipo& tipo) {
  std::string texto = v.ComoString();
  // The size counts code points, not bytes: "ação" fits a size of 4 although it takes six bytes. A
  // size of 0 means no limit, and a text that is too long is refused, never cut.
  if (tipo.tamanho > 0 && ContarCaracteresUTF8(texto) > static_cast<std::size_t>(tipo.tamanho))
    throw EConvertError("O texto " + DescreverValor(v) + " tem " + std::to_string(ContarCaracteresUTF8(texto)) +
                        " caracteres e excede o tamanho " + std::to_string(tipo.tamanho) + " do campo");
  return TnValor(std::move(texto));
}

TnValor ConverterNumerico(const TnValor& v, const TnDefTipo& tipo) {
  TnDecimal d = v.ComoDecimal();
  // A bare FMTBCD (no precision declared) is any exact decimal.
  if (tipo.precisao == 0) return TnValor(d);
  try {
    // Rounding comes before the limit check because it can carry the value over the limit. For
    // NUMERIC(5,2), 999.996 becomes 1000.00 and is then refused.
    d = d.Arredondar(tipo.escala, TnArredondamento::MeioParaCima);
  } catch (const std::exception&) {
    ErroIntervalo(d.ParaTexto(), EscreverDefTipo(tipo));
  }
  // NUMERIC(p,s) holds less than 10^(p-s): 10^p units at scale s (past 37
  // digits every decimal fits).
  if (tipo.precisao > 37) return TnValor(d);
  // 10^37 still fits a signed 128-bit integer, whose maximum is about 1.7 x 10^38, so the loop
  // cannot overflow after the return above. For NUMERIC(5,2) teto ends as 100000 and maximo is
  // 1000.00, so 999.99 is the largest value accepted.
  __int128 teto = 1;
  for (int i = 0; i < tipo.precisao; ++i) teto *= 10;
  const TnDecimal maximo = TnDecimal::DeUnidades(teto, tipo.escala);
  if (d >= maximo || -d >= maximo) ErroIntervalo(d.ParaTexto(), EscreverDefTipo(tipo));
  return TnValor(d);
}

TnValor ConverterBlob(const TnValor& v) {
  // A text becomes a blob with the same bytes, with no decoding. Numbers, dates and booleans have
  // no blob form and end in the error below.
  if (const auto* s = std::get_if<std::string>(&v.Bruto())) return TnValor(TnBlob{*s});
  if (v.Tipo() == TnTipoCampo::Blob) return v;
  ErroTipo(v, "BLOB");
}

// Booleans are not numbers here, so operator== never finds true equal to 1.
bool EhNumero(const TnValor::Conteudo& c) {
  return std::holds_alternative<std::int16_t>(c) || std::holds_alternative<std::int32_t>(c) ||
         std::holds_alternative<std::int64_t>(c) || std::holds_alternative<TnDecimal>(c) ||
         std::holds_alternative<double>(c);
}

bool EhMomento(const TnValor::Conteudo& c) {
  return std::holds_alternative<TnData>(c) || std::holds_alternative<TnDataHora>(c);
}

}  // namespace

// FixedChar, Memo and Graphic never come out of here: a value converted to CHAR or MEMO is held as
// a string and reports String, and one converted to GRAPHIC reports Blob. Code that needs the
// declared type must take it from the column's TnDefTipo.
TnTipoCampo TnValor::Tipo() const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return TnTipoCampo::Nulo; },
                        [](std::int16_t) { return TnTipoCampo::SmallInt; },
                        [](std::int32_t) { return TnTipoCampo::Integer; },
                        [](std::int64_t) { return TnTipoCampo::LargeInt; },
                        [](const TnDecimal&) { return TnTipoCampo::FMTBCD; },
                        [](double) { return TnTipoCampo::Float; },
                        [](const std::string&) { return TnTipoCampo::String; },
                        [](TnData) { return TnTipoCampo::Date; },
                        [](TnDataHora) { return TnTipoCampo::TimeStamp; },
                        [](bool) { return TnTipoCampo::Boolean; },
                        [](const TnBlob&) { return TnTipoCampo::Blob; },
                    },
                    c_);
}

// Dates give their day number, and a timestamp gives the day of its date part, losing the time.
// Only blobs are refused outright; texts, decimals and doubles may still fail on their content or
// range.
std::int64_t TnValor::ComoInt64() const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) -> std::int64_t { return 0; },
                        [](std::int16_t v) -> std::int64_t { return v; },
                        [](std::int32_t v) -> std::int64_t { return v; },
                        [](std::int64_t v) { return v; },
                        [](const TnDecimal& v) { return DecimalParaInt64(v); },
                        [](double v) { return DoubleParaInt64(v); },
                        [](const std::string& v) { return TextoParaInt64(v); },
                        [](TnData v) -> std::int64_t { return v.Dias(); },
                        [](TnDataHora v) -> std::int64_t { return v.Data().Dias(); },
                        [](bool v) -> std::int64_t { return v ? 1 : 0; },
                        [this](const TnBlob&) -> std::int64_t { ErroTipo(*this, "BIGINT"); },
                    },
                    c_);
}

std::int32_t TnValor::ComoInteger() const { return ConverterInteiro<std::int32_t>(ComoInt64(), "INTEGER"); }

TnDecimal TnValor::ComoDecimal(int escala) const {
  TnDecimal d = std::visit(TnSobrecarga{
                               [](std::monostate) { return TnDecimal(); },
                               [](std::int16_t v) { return TnDecimal(v); },
                               [](std::int32_t v) { return TnDecimal(v); },
                               [](std::int64_t v) { return TnDecimal(v); },
                               [](const TnDecimal& v) { return v; },
                               [escala](double v) {
                                 // Whatever standard exception DeDouble throws is turned into an
                                 // EConvertError that shows the double, so that callers see one
                                 // error type.
                                 try {
                                   return TnDecimal::DeDouble(v, escala);
                                 } catch (const std::exception&) {
                                   throw EConvertError(TextoDouble(v) + " não é um número decimal válido");
                                 }
                               },
                               [](const std::string& v) { return TextoParaDecimal(v); },
                               [](TnData v) { return TnDecimal(v.Dias()); },
                               [this](TnDataHora) -> TnDecimal { ErroTipo(*this, "NUMERIC"); },
                               [](bool v) { return TnDecimal(v ? 1 : 0); },
                               [this](const TnBlob&) -> TnDecimal { ErroTipo(*this, "NUMERIC"); },
                           },
                           c_);
  // A negative scale leaves the digits as they came. With a scale of zero or more the rounding
  // applies to every source, including texts and decimals that carry more places.
  return escala >= 0 ? d.Arredondar(escala, TnArredondamento::MeioParaCima) : d;
}

double TnValor::ComoDouble() const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return 0.0; },
                        [](std::int16_t v) { return static_cast<double>(v); },
                        [](std::int32_t v) { return static_cast<double>(v); },
                        [](std::int64_t v) { return static_cast<double>(v); },
                        [](const TnDecimal& v) { return v.ParaDouble(); },
                        [](double v) { return v; },
                        [](const std::string& v) { return TextoParaDecimal(v).ParaDouble(); },
                        [](TnData v) { return static_cast<double>(v.Dias()); },
                        [](TnDataHora v) {
                          // A moment becomes days with the time of day as the fraction, so noon
                          // adds 0.5. ComoDataHora reverses this for doubles.
                          return static_cast<double>(v.Milissegundos()) / static_cast<double>(TnDataHora::kMsDia);
                        },
                        [](bool v) { return v ? 1.0 : 0.0; },
                        [this](const TnBlob&) -> double { ErroTipo(*this, "FLOAT"); },
                    },
                    c_);
}

// This is the plain form that the other conversions and error messages build on: booleans are "1"
// or "0" and a blob gives its raw bytes. ParaTexto is the one for people, with "Sim", "Não" and
// "(BLOB)".
std::string TnValor::ComoString() const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return std::string(); },
                        [](std::int16_t v) { return std::to_string(v); },
                        [](std::int32_t v) { return std::to_string(v); },
                        [](std::int64_t v) { return std::to_string(v); },
                        [](const TnDecimal& v) { return v.ParaTexto(); },
                        [](double v) { return TextoDouble(v); },
                        [](const std::string& v) { return v; },
                        [](TnData v) { return v.ParaTextoBR(); },
                        [](TnDataHora v) { return v.ParaTextoBR(); },
                        [](bool v) { return std::string(v ? "1" : "0"); },
                        [](const TnBlob& v) { return v.bytes; },
                    },
                    c_);
}

// Numbers are taken as day counts. A double is rounded down and not toward zero, so 1.75 is day 1
// and -0.25 is day -1. A text may carry a time of day, which is dropped after parsing.
TnData TnValor::ComoData() const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return TnData(); },
                        [](std::int16_t v) { return DiasParaData(v); },
                        [](std::int32_t v) { return DiasParaData(v); },
                        [](std::int64_t v) { return DiasParaData(v); },
                        [](const TnDecimal& v) { return DiasParaData(DecimalParaInt64(v.Arredondar(0, TnArredondamento::Truncar))); },
                        [](double v) { return DiasParaData(DoubleParaInt64(std::floor(v))); },
                        [](const std::string& v) { return TextoParaDataHora(v, "uma data válida").Data(); },
                        [](TnData v) { return v; },
                        [](TnDataHora v) { return v.Data(); },
                        [this](bool) -> TnData { ErroTipo(*this, "DATE"); },
                        [this](const TnBlob&) -> TnData { ErroTipo(*this, "DATE"); },
                    },
                    c_);
}

// Whole numbers and dates give the start of the day. Doubles may carry a time as a fraction, but
// exact decimals are refused, as ComoDecimal refuses timestamps.
TnDataHora TnValor::ComoDataHora() const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return TnDataHora(); },
                        [](std::int16_t v) { return TnDataHora(DiasParaData(v)); },
                        [](std::int32_t v) { return TnDataHora(DiasParaData(v)); },
                        [](std::int64_t v) { return TnDataHora(DiasParaData(v)); },
                        [this](const TnDecimal&) -> TnDataHora { ErroTipo(*this, "TIMESTAMP"); },
                        [](double v) {
                          const double ms = std::round(v * static_cast<double>(TnDataHora::kMsDia));
                          // NaN and infinity pass through std::round unchanged and are caught
                          // here. The bound of 9.0e17 lies well inside the 64-bit range, so the
                          // cast below is defined.
                          if (!std::isfinite(ms) || std::fabs(ms) > 9.0e17) ErroIntervalo(TextoDouble(v), "TIMESTAMP");
                          return TnDataHora::DeMilissegundos(static_cast<std::int64_t>(ms));
                        },
                        [](const std::string& v) { return TextoParaDataHora(v, "uma data e hora válida"); },
                        [](TnData v) { return TnDataHora(v); },
                        [](TnDataHora v) { return v; },
                        [this](bool) -> TnDataHora { ErroTipo(*this, "TIMESTAMP"); },
                        [this](const TnBlob&) -> TnDataHora { ErroTipo(*this, "TIMESTAMP"); },
                    },
                    c_);
}

// A number is true when it is not zero, while a text must be one of the words TextoParaBoolean
// knows: the text "2" throws although the number 2 is true.
bool TnValor::ComoBoolean() const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return false; },
                        [](std::int16_t v) { return v != 0; },
                        [](std::int32_t v) { return v != 0; },
                        [](std::int64_t v) { return v != 0; },
                        [](const TnDecimal& v) { return !v.EhZero(); },
                        [](double v) { return v != 0.0; },
                        [](const std::string& v) { return TextoParaBoolean(v); },
                        [this](TnData) -> bool { ErroTipo(*this, "BOOLEAN"); },
                        [this](TnDataHora) -> bool { ErroTipo(*this, "BOOLEAN"); },
                        [](bool v) { return v; },
                        [this](const TnBlob&) -> bool { ErroTipo(*this, "BOOLEAN"); },
                    },
                    c_);
}

// The reference points into this value, so it must not outlive the value or an assignment to it.
// For null it points to a static empty blob instead. Texts are refused here; Converter is what
// turns them into blobs.
const TnBlob& TnValor::ComoBlob() const {
  static const TnBlob kVazio;
  if (EhNulo()) return kVazio;
  if (const auto* b = std::get_if<TnBlob>(&c_)) return *b;
  ErroTipo(*this, "BLOB");
}

TnValor TnValor::Converter(const TnDefTipo& tipo) const {
  // Null must leave before the switch, since the readers would turn it into 0, false or an empty
  // date. A blank text is not null: converted to INTEGER it becomes 0.
  if (EhNulo()) return *this;
  switch (tipo.tipo) {
    case TnTipoCampo::Nulo: return *this;
    case TnTipoCampo::SmallInt: return TnValor(ConverterInteiro<std::int16_t>(ComoInt64(), "SMALLINT"));
    case TnTipoCampo::Integer: return TnValor(ComoInteger());
    case TnTipoCampo::LargeInt: return TnValor(ComoInt64());
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar: return ConverterTexto(*this, tipo);
    case TnTipoCampo::Memo: return TnValor(ComoString());
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic: return ConverterBlob(*this);
    case TnTipoCampo::Date: return TnValor(ComoData());
    case TnTipoCampo::TimeStamp: return TnValor(ComoDataHora());
    case TnTipoCampo::Float: return TnValor(ComoDouble());
    case TnTipoCampo::FMTBCD: return ConverterNumerico(*this, tipo);
    case TnTipoCampo::Boolean: return TnValor(ComoBoolean());
  }
  return *this;
}

namespace {

// Control characters and the marks that turn text right to left (U+200E,
// U+200F, U+202A..U+202E, U+2066..U+2069, U+061C) show one thing and store
// another; a memo keeps tabs and line breaks.
void RecusarCaracteresDeControle(std::string_view texto, bool memo) {
  // Works on bytes without decoding. The bytes of a multi-byte character are all 0x80 or above, so
  // the first test cannot mistake them for control characters.
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    bool controle = c < 0x20 || c == 0x7F;
    if (memo && (c == '\t' || c == '\n' || c == '\r')) controle = false;
    // The marks are matched by their three UTF-8 bytes: E2 80 AE is U+202E and E2 81 A6 is U+2066,
    // while the euro sign, E2 82 AC, passes. The length test keeps a text cut off after E2 from
    // being read past its end.
    if (c == 0xE2 && i + 2 < texto.size()) {
      const auto b = static_cast<unsigned char>(texto[i + 1]), d = static_cast<unsigned char>(texto[i + 2]);
      controle = (b == 0x80 && (d == 0x8E || d == 0x8F || (d >= 0xAA && d <= 0xAE))) ||
                 (b == 0x81 && d >= 0xA6 && d <= 0xA9);
    }
    // D8 9C is the two-byte form of U+061C.
    if (c == 0xD8 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) == 0x9C) controle = true;
    if (controle) throw EConvertError("O texto contém caracteres de controle, que não podem ser gravados");
  }
}

// A typed date keeps within the years the system's records can mean.
constexpr int kPrimeiroAno = 1900, kUltimoAno = 2999;

// Only the year is compared, which is enough because the limits are the first day of one year and
// the last day of another. The message repeats both limits as text, so it must change together
// with the constants.
void RecusarDataForaDoIntervalo(const TnData& data, std::string_view texto) {
  if (data.Ano() < kPrimeiroAno || data.Ano() > kUltimoAno)
    throw EConvertError("'" + std::string(texto) + "' está fora do intervalo de datas (01/01/1900 a 31/12/2999)");
}

}  // namespace

// Reads what a person typed for a field of the given type. Texts are screened for control
// characters, dates for their year, and numbers are parsed by DeDigitado instead of the looser
// text readers. Each path ends in Converter, which applies the size and range of the declared
// type.
TnValor ValorDigitado(std::string_view texto, const TnDefTipo& tipo) {
  const auto t = ApararEspacos(texto);
  switch (tipo.tipo) {
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
    // The untrimmed text is checked because that is what gets converted and kept, so a tab at
    // either end is refused too unless the field is a memo.
    case TnTipoCampo::Memo: RecusarCaracteresDeControle(texto, tipo.tipo == TnTipoCampo::Memo); break;
    case TnTipoCampo::Date:
    case TnTipoCampo::TimeStamp:
      if (!t.empty()) {
        // Conversion comes first because the year is known only after parsing; for a timestamp the
        // check looks at its date part. A blank date skips all this and becomes the empty date,
        // which the year limits would otherwise judge.
        TnValor v = TnValor(texto).Converter(tipo);
        RecusarDataForaDoIntervalo(v.ComoData(), t);
        return v;
      }
      break;
    default: break;
  }
  const bool inteiro = tipo.tipo == TnTipoCampo::SmallInt || tipo.tipo == TnTipoCampo::Integer ||
                       tipo.tipo == TnTipoCampo::LargeInt;
  const bool numero = inteiro || tipo.tipo == TnTipoCampo::FMTBCD || tipo.tipo == TnTipoCampo::Float;
  // Blank numbers also leave here, and the text conversion reads them as zero.
  if (!numero || t.empty()) return TnValor(texto).Converter(tipo);
  TnDecimal d;
  try {
    // A bare FMTBCD (no precision declared) holds any decimal.
    const int casas = tipo.tipo == TnTipoCampo::FMTBCD && tipo.precisao > 0 ? tipo.escala : -1;
    d = TnDecimal::DeDigitado(t, casas);
  } catch (const std::invalid_argument& e) {
    // The message from DeDigitado is kept word for word and only the exception type changes.
    throw EConvertError(e.what());
  }
  // A fraction is refused before Converter sees it, so a typed value is never quietly shortened to
  // a whole number. The range is left to Converter: 40000 for a SMALLINT passes this line and
  // fails in the next.
  if (inteiro && d != d.Arredondar(0, TnArredondamento::Truncar)) ErroTexto(t, "um valor inteiro válido");
  return TnValor(d).Converter(tipo);
}

// With a negative scale, integers print as plain digits; from zero up they go through ComoDecimal
// to share the Brazilian format of the decimals. The scale has no effect on texts, dates, booleans
// or blobs.
std::string TnValor::ParaTexto(int escala) const {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return std::string(); },
                        [this, escala](std::int16_t) { return escala < 0 ? ComoString() : ComoDecimal().ParaTextoBR(escala); },
                        [this, escala](std::int32_t) { return escala < 0 ? ComoString() : ComoDecimal().ParaTextoBR(escala); },
                        [this, escala](std::int64_t) { return escala < 0 ? ComoString() : ComoDecimal().ParaTextoBR(escala); },
                        [escala](const TnDecimal& v) { return v.ParaTextoBR(escala); },
                        [this, escala](double) { return ComoDecimal(escala).ParaTextoBR(escala); },
                        [](const std::string& v) { return v; },
                        [](TnData v) { return v.ParaTextoBR(); },
                        [](TnDataHora v) { return v.ParaTextoBR(); },
                        [](bool v) { return std::string(v ? "Sim" : "Não"); },
                        [](const TnBlob&) { return std::string("(BLOB)"); },
                    },
                    c_);
}

// Numbers of different widths are compared by value, so a 16-bit 1 equals a 64-bit 1. If either
// side is a double both are compared as doubles; otherwise both become exact decimals.
bool TnValor::operator==(const TnValor& b) const {
  if (EhNumero(c_) && EhNumero(b.c_)) {
    if (std::holds_alternative<double>(c_) || std::holds_alternative<double>(b.c_))
      return ComoDouble() == b.ComoDouble();
    return ComoDecimal() == b.ComoDecimal();
  }
  // A date is widened to a timestamp, so it equals a timestamp only at the very start of that day.
  if (EhMomento(c_) && EhMomento(b.c_)) return ComoDataHora() == b.ComoDataHora();
  // The remaining pairs are equal only when both hold the same type and content: null equals null,
  // but not 0 or an empty text, and the text "1" does not equal the number 1.
  return c_ == b.c_;
}

}  // namespace fw
