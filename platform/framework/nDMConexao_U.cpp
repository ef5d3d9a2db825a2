/*
 * Runs SQL on Firebird or PostgreSQL through SOCI and returns rows as a TnClientDataSet or a count
 * of affected rows. Rodar carries each statement: it resolves and translates the text, matches the
 * values to the parameters, finds or prepares the statement, loads it, executes it and reads the
 * rows. The main session carries transaction 1, whose nesting level and undone mark decide what is
 * accepted; a second session, opened on demand, serves reads. SOCI keeps references to the
 * bindings and column targets, so their storage must not move after preparation.
 */
#include "nDMConexao_U.h"

#include <ibase.h>
#include <libpq-fe.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <variant>
#include <vector>

#include "nClientDataSet_U.h"
#include "nEnderecoBanco_U.h"
#include "nErroBanco_U.h"
#include "nSQLNomeado_U.h"
#include "nTraducaoSQL_U.h"


namespace fw {

namespace {

constexpr int kFirebird = kTipoConFirebird;
constexpr int kPostgreSQL = kTipoConPostgreSQL;
// The limit holds per session. Rodar empties the whole cache when it is reached instead of
// dropping single statements.
constexpr std::size_t kMaximoComandosPreparados = 400;
constexpr std::size_t kMaximoAnalises = 2000;

// Joins several lambdas into one callable for std::visit, which then picks the lambda by the type
// held in the variant.
template <class... F>
struct TnSobrecarga : F... {
  using F::operator()...;
};
template <class... F>
TnSobrecarga(F...) -> TnSobrecarga<F...>;

// ---- Database errors ------------------------------------------------------

// SOCI prefixes PostgreSQL's message ("Cannot execute query. Fatal error.
// ERROR:  ..."); the server's own words start after "ERROR:".
std::string MensagemPostgres(std::string msg) {
  // The 8 covers "ERROR:" and the two spaces after it. A text without that mark is kept whole;
  // only its trailing white space goes.
  if (const auto p = msg.find("ERROR:  "); p != std::string::npos) msg.erase(0, p + 8);
  while (!msg.empty() && std::isspace(static_cast<unsigned char>(msg.back()))) msg.pop_back();
  return msg;
}

// The engine's error as EnBancoDados. SOCI's what() lists the parameter
// values; only the bare message is kept.
[[noreturn]] void LancarErroBanco(const std::exception& e, const std::string& comando) {
  // The two driver errors derive from soci_error, so they must be tried before it: caught as the
  // base they would lose Firebird's status codes or PostgreSQL's SQLSTATE.
  if (const auto* fb = dynamic_cast<const soci::firebird_soci_error*>(&e))
    throw EnBancoDados(fb->get_error_message(), comando,
                       CodigosStatusFirebird(fb->status_.data(), fb->status_.size()));
  if (const auto* pg = dynamic_cast<const soci::postgresql_soci_error*>(&e))
    throw EnBancoDados(MensagemPostgres(pg->get_error_message()), comando, {}, pg->sqlstate());
  if (const auto* se = dynamic_cast<const soci::soci_error*>(&e))
    throw EnBancoDados(MensagemPostgres(se->get_error_message()), comando);
  throw EnBancoDados(e.what(), comando);
}

// ---- Values to bind ---------------------------------------------------------

enum class TnTipoVinculo : char {
  // Planejar writes these letters into the prepared statement's key, so each kind needs a letter
  // of its own.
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

bool TemMilissegundos(const TnDataHora& d) { return d.MilissegundosDoDia() % 1000 != 0; }

// Chooses the binding by the type the value holds, not by the column it is meant for. A date-time
// with whole seconds is Data and one with milliseconds is Momento, so the same parameter can lead
// to two prepared statements. A boolean is sent as text.
TnTipoVinculo TipoVinculo(const TnValor& v) {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return TnTipoVinculo::Nulo; },
                        [](std::int16_t) { return TnTipoVinculo::Inteiro; },
                        [](std::int32_t) { return TnTipoVinculo::Inteiro; },
                        [](std::int64_t) { return TnTipoVinculo::Int64; },
                        [](const TnDecimal&) { return TnTipoVinculo::Decimal; },
                        [](double) { return TnTipoVinculo::Real; },
                        [](const std::string&) { return TnTipoVinculo::Texto; },
                        [](const TnData&) { return TnTipoVinculo::Data; },
                        [](const TnDataHora& d) { return TemMilissegundos(d) ? TnTipoVinculo::Momento : TnTipoVinculo::Data; },
                        [](bool) { return TnTipoVinculo::Texto; },
                        [](const TnBlob&) { return TnTipoVinculo::Blob; },
                    },
                    v.Bruto());
}

// std::tm counts years from 1900 and months from 0, so 2024-03-05 gives tm_year 124 and tm_mon 2.
// DataDeTm does the reverse.
std::tm ParaTm(const TnDataHora& d) {
  std::tm t{};
  const TnData dia = d.Data();
  t.tm_year = dia.Ano() - 1900;
  t.tm_mon = dia.Mes() - 1;
  t.tm_mday = dia.Dia();
  t.tm_hour = d.Hora();
  t.tm_min = d.Minuto();
  t.tm_sec = d.Segundo();
  return t;
}

// "yyyy-mm-dd hh:mm:ss.mmm", which both engines read.
std::string TextoDataHoraSQL(const TnDataHora& d) {
  std::string r = d.ParaTextoISO();
  std::replace(r.begin(), r.end(), 'T', ' ');
  return r;
}

// PostgreSQL's hex form of bytea: the bytes 0A FF give \x0aff and an empty content gives \x alone.
// The loop variable must be unsigned, or bytes from 0x80 up would index the table with a negative
// number.
std::string HexBytea(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string r = "\\x";
  r.reserve(2 + 2 * bytes.size());
  for (unsigned char c : bytes) {
    r.push_back(kHex[c >> 4]);
    r.push_back(kHex[c & 15]);
  }
  return r;
}

// A bound parameter's storage; the statement keeps references to it.
struct TnVinculo {
  // The kind decides which of the storage members below is bound and loaded; the others stay
  // unused.
  TnTipoVinculo tipo = TnTipoVinculo::Nulo;
  std::string nome;  // PostgreSQL binds by name
  int inteiro = 0;
  long long int64 = 0;
  double real = 0;
  std::string texto;
  std::tm data{};
  // Bound together with the storage: i_null sends a null whatever the storage holds.
  soci::indicator indicador = soci::i_ok;
  std::optional<soci::blob> blob;  // Firebird
};

template <class T>
void Usar(soci::statement& st, T& valor, TnVinculo& v) {
  // An empty name binds by position, as Firebird's "?" needs; Preparar fills the name for
  // PostgreSQL only.
  if (v.nome.empty())
    st.exchange(soci::use(valor, v.indicador));
  else
    st.exchange(soci::use(valor, v.indicador, v.nome));
}

// Ties the storage to the statement without giving it a value; CarregarValor fills the same
// storage before each execution. Kinds without a case of their own (null, decimal, text, date-time
// with milliseconds) are bound as text.
void VincularNaSOCI(soci::statement& st, soci::session& sessao, TnVinculo& v, int tipoCon) {
  switch (v.tipo) {
    case TnTipoVinculo::Inteiro: Usar(st, v.inteiro, v); break;
    case TnTipoVinculo::Int64: Usar(st, v.int64, v); break;
    case TnTipoVinculo::Real: Usar(st, v.real, v); break;
    case TnTipoVinculo::Data: Usar(st, v.data, v); break;
    case TnTipoVinculo::Blob:
      if (tipoCon == kFirebird) {
        // The blob must exist before it is bound, because the statement keeps a reference to the
        // object inside the optional.
        v.blob.emplace(sessao);
        Usar(st, *v.blob, v);
        break;
      }
      [[fallthrough]];  // PostgreSQL takes bytea as hex text
    default: Usar(st, v.texto, v); break;
  }
}

// A Firebird blob written once is not written again: a fresh one (at the
// address the statement keeps) takes each value.
void CarregarBlobFB(TnVinculo& v, const TnValor& x, soci::session& sessao) {
  // The value can also be text here: TextoEmBlobFB turns a text binding into a blob one when the
  // column is a blob.
  const auto* b = std::get_if<TnBlob>(&x.Bruto());
  const std::string texto = b ? std::string() : x.ComoString();
  const std::string& bytes = b ? b->bytes : texto;
  v.blob.reset();
  v.blob.emplace(sessao);
  // An empty content writes nothing, but the indicator stays i_ok, so it is not marked as null.
  if (!bytes.empty()) v.blob->write(0, bytes.data(), bytes.size());
}

// Follows the kind fixed when the statement was prepared, not the value's own type. The two agree
// because the kinds are part of the cache key; the one exception is text that was switched to a
// blob.
void CarregarValor(TnVinculo& v, const TnValor& x, soci::session& sessao, int tipoCon) {
  v.indicador = soci::i_ok;
  switch (v.tipo) {
    case TnTipoVinculo::Nulo: v.indicador = soci::i_null; break;
    case TnTipoVinculo::Inteiro: v.inteiro = x.ComoInteger(); break;
    case TnTipoVinculo::Int64: v.int64 = x.ComoInt64(); break;
    // Decimals travel as text, so no digit is lost in a binary floating-point number; the CAST
    // written by MontarTexto gives them their type back.
    case TnTipoVinculo::Decimal: v.texto = x.ComoDecimal().ParaTexto(); break;
    case TnTipoVinculo::Real: v.real = x.ComoDouble(); break;
    case TnTipoVinculo::Data: v.data = ParaTm(x.ComoDataHora()); break;
    case TnTipoVinculo::Momento: v.texto = TextoDataHoraSQL(x.ComoDataHora()); break;
    case TnTipoVinculo::Texto:
      if (const auto* b = std::get_if<bool>(&x.Bruto()))
        v.texto = *b ? "1" : "0";  // the system's yes/no
      else
        v.texto = x.ComoString();
      break;
    case TnTipoVinculo::Blob:
      if (tipoCon == kFirebird)
        CarregarBlobFB(v, x, sessao);
      else
        v.texto = HexBytea(std::holds_alternative<TnBlob>(x.Bruto()) ? x.ComoBlob().bytes : x.ComoString());
      break;
  }
}

// The type written into the CAST around a parameter. Firebird's names carry a length or a scale
// where PostgreSQL's can go without, so a declared FMTBCD keeps nine decimal places on Firebird
// and the value's own on PostgreSQL.
std::string NomeTipoSQL(TnTipoCampo tipo, int tipoCon) {
  const bool pg = tipoCon == kPostgreSQL;
  switch (tipo) {
    case TnTipoCampo::SmallInt: return "SMALLINT";
    case TnTipoCampo::Integer: return "INTEGER";
    case TnTipoCampo::LargeInt: return "BIGINT";
    case TnTipoCampo::FixedChar: return pg ? "CHAR" : "CHAR(32767)";
    case TnTipoCampo::Memo: return pg ? "TEXT" : "BLOB SUB_TYPE TEXT";
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic: return pg ? "BYTEA" : "BLOB SUB_TYPE BINARY";
    case TnTipoCampo::Date: return "DATE";
    case TnTipoCampo::TimeStamp: return "TIMESTAMP";
    case TnTipoCampo::Float: return "DOUBLE PRECISION";
    case TnTipoCampo::FMTBCD: return pg ? "NUMERIC" : "NUMERIC(18,9)";
    case TnTipoCampo::Boolean: return "BOOLEAN";
    default: return pg ? "VARCHAR" : "VARCHAR(8191)";
  }
}

// ---- Statement analysis (per text, kept) --------------------------------------

struct TnAnalise {
  // The text in the engine's dialect. The parameters and the DDL mark below are taken from it, not
  // from the text the caller gave.
  std::string traduzido;
  TnAnaliseParametros parametros;
  bool ddl = false;
};

// Looks at the first word only, after white space and opening parentheses: " alter table T" gives
// ALTER and true, an empty text gives an empty word and false. DDL makes Rodar drop the prepared
// statements and keeps the statement itself out of the cache.
bool EhDDL(std::string_view sql) {
  std::size_t i = 0;
  while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '(')) ++i;
  std::string palavra;
  while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
    palavra.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++]))));
  static const char* const kDDL[] = {"CREATE", "ALTER", "DROP", "RECREATE", "COMMENT", "GRANT", "REVOKE", "TRUNCATE"};
  return std::any_of(std::begin(kDDL), std::end(kDDL), [&](const char* p) { return palavra == p; });
}

// is_transparent, together with std::equal_to<>, lets the maps be searched with a string_view
// without building a std::string for each lookup.
struct TnHashTexto {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class V>
using TnMapaTexto = std::unordered_map<std::string, V, TnHashTexto, std::equal_to<>>;

// What the statement is called in messages: its registered name, or its
// shortened text.
struct TnTexto {
  // Both members are views into the caller's text or the registered statement, so a TnTexto must
  // not outlive them. Analisar copies the text before it keeps it.
  std::string_view sql;
  std::string_view nome;  // empty when given as text
  std::string Descricao() const { return nome.empty() ? ResumirComando(sql) : std::string(nome); }
};

// A text that is one bare identifier is tried as a registered statement name; if none is
// registered for this engine it goes on as plain SQL. Plain SQL is returned as given, untrimmed,
// so two texts that differ in outer spaces are analysed separately.
TnTexto ResolverTexto(std::string_view textoOuNome, int tipoCon) {
  std::string_view aparado = textoOuNome;
  while (!aparado.empty() && std::isspace(static_cast<unsigned char>(aparado.front()))) aparado.remove_prefix(1);
  while (!aparado.empty() && std::isspace(static_cast<unsigned char>(aparado.back()))) aparado.remove_suffix(1);
  if (EhIdentificadorSQL(aparado))
    if (const std::string* registrado = PegarSQLNomeado(aparado, tipoCon)) return {*registrado, aparado};
  return {textoOuNome, {}};
}

// ---- Reading Firebird rows --------------------------------------------------------

enum class TnLeituraFB : char { Pequeno, Inteiro, Int64, Decimal, Texto, TextoFixo, Real, Momento, Data, Hora, Memo, Blob, Booleano };

// Where SOCI writes one column of the fetched row. The kind of reading decides which member is
// bound, and each fetch overwrites it, so ValorColunaFB must take the value before the next one.
struct TnColunaFB {
  TnLeituraFB leitura = TnLeituraFB::Texto;
  int inteiro = 0;
  long long int64 = 0;
  double real = 0;
  std::string texto;
  std::tm momento{};
  soci::indicator indicador = soci::i_ok;
  std::optional<soci::blob> blob;
  XSQLVAR* var = nullptr;  // the driver's buffer: milliseconds and booleans are read from it
  int escala = 0;
};

// Firebird gives a text column's length in bytes and its character set in the low byte of the
// subtype. A UTF8 column of 40 characters has a length of 160, and 160 / 4 gives the field size
// 40.
int BytesPorCaractere(short subtipo) {
  switch (subtipo & 0xFF) {
    case 3: return 3;  // UNICODE_FSS
    case 4: return 4;  // UTF8
    default: return 1;
  }
}

// Chooses from the driver's description both the dataset field type and the way the column is
// read; the two must agree, since the rows are later converted by c.leitura alone.
TnCampoDef DefinirColunaFB(const XSQLVAR& v, TnColunaFB& c) {
  // The lowest bit only tells whether the column accepts nulls; it is cleared so that the type
  // compares equal to the SQL_ constants.
  const short tipo = v.sqltype & ~1;
  // Firebird gives the scale as a negative power of ten: -2 means two decimal places and becomes
  // 2.
  const int escala = -v.sqlscale;
  TnDefTipo def;
  auto inteiro = [&](TnTipoCampo t, TnLeituraFB l, int precisao) {
    // NUMERIC and DECIMAL columns arrive as scaled integers. A SQL_LONG with scale 2 becomes
    // FMTBCD with precision 9 and scale 2 and is read as text, which keeps it exact; with scale 0
    // it stays an Integer.
    if (escala > 0) {
      def = {TnTipoCampo::FMTBCD, 0, precisao, escala};
      c.leitura = TnLeituraFB::Decimal;
    } else {
      def = {t};
      c.leitura = l;
    }
  };
  switch (tipo) {
    case SQL_SHORT: inteiro(TnTipoCampo::SmallInt, TnLeituraFB::Pequeno, 4); break;
    case SQL_LONG: inteiro(TnTipoCampo::Integer, TnLeituraFB::Inteiro, 9); break;
    case SQL_INT64: inteiro(TnTipoCampo::LargeInt, TnLeituraFB::Int64, 18); break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: def = {TnTipoCampo::Float}; c.leitura = TnLeituraFB::Real; break;
    case SQL_TYPE_DATE: def = {TnTipoCampo::Date}; c.leitura = TnLeituraFB::Data; break;
    case SQL_TIMESTAMP: def = {TnTipoCampo::TimeStamp}; c.leitura = TnLeituraFB::Momento; break;
    case SQL_TYPE_TIME: def = {TnTipoCampo::TimeStamp}; c.leitura = TnLeituraFB::Hora; break;
    case SQL_BLOB:
      def = {v.sqlsubtype == 1 ? TnTipoCampo::Memo : TnTipoCampo::Blob};
      c.leitura = v.sqlsubtype == 1 ? TnLeituraFB::Memo : TnLeituraFB::Blob;
      break;
    case SQL_BOOLEAN: def = {TnTipoCampo::Boolean}; c.leitura = TnLeituraFB::Booleano; break;
    case SQL_TEXT:
      def = {TnTipoCampo::FixedChar, v.sqllen / BytesPorCaractere(v.sqlsubtype)};
      c.leitura = TnLeituraFB::TextoFixo;
      break;
    default:
      def = {TnTipoCampo::String, tipo == SQL_VARYING ? v.sqllen / BytesPorCaractere(v.sqlsubtype) : 0};
      c.leitura = TnLeituraFB::Texto;
      break;
  }
  c.escala = escala;
  // The alias comes with its own length, which is used instead of looking for a terminator.
  return {std::string(v.aliasname, static_cast<std::size_t>(v.aliasname_length)), def};
}

// Binds the member that matches c.leitura, so DefinirColunaFB must have run first. Decimals and
// both kinds of text share the string target.
void DefinirNaSOCI(soci::statement& st, soci::session& sessao, TnColunaFB& c) {
  switch (c.leitura) {
    case TnLeituraFB::Pequeno:
    case TnLeituraFB::Inteiro:
    // A boolean is bound to the integer only so that the column has a target; its value is read
    // from the driver's buffer.
    case TnLeituraFB::Booleano: st.exchange(soci::into(c.inteiro, c.indicador)); break;
    case TnLeituraFB::Int64: st.exchange(soci::into(c.int64, c.indicador)); break;
    case TnLeituraFB::Real: st.exchange(soci::into(c.real, c.indicador)); break;
    case TnLeituraFB::Momento:
    case TnLeituraFB::Data:
    case TnLeituraFB::Hora: st.exchange(soci::into(c.momento, c.indicador)); break;
    case TnLeituraFB::Memo:
    case TnLeituraFB::Blob:
      c.blob.emplace(sessao);
      st.exchange(soci::into(*c.blob, c.indicador));
      break;
    default: st.exchange(soci::into(c.texto, c.indicador)); break;
  }
}

// Exact decimal from the engine's text ("-12345.670"); digits past the
// largest scale are rounded half up.
std::optional<TnDecimal> DecimalDoBanco(std::string_view s) {
  // The sign is set aside first, so rounding works on the magnitude: a half goes away from zero
  // for negative numbers too.
  bool negativo = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negativo = s.front() == '-';
    s.remove_prefix(1);
  }
  const std::size_t ponto = s.find('.');
  const std::string_view inteira = s.substr(0, ponto);
  std::string_view fracao = ponto == std::string_view::npos ? std::string_view() : s.substr(ponto + 1);
  auto digitos = [](std::string_view t) { return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }); };
  // Either side of the point may be empty (".5", "5."), but not both. Any other character, as in
  // "NaN" or "1e5", gives nullopt: the Firebird reader then throws and the PostgreSQL reader keeps
  // the text.
  if ((inteira.empty() && fracao.empty()) || !digitos(inteira) || !digitos(fracao)) return std::nullopt;
  bool arredondar = false;
  if (fracao.size() > static_cast<std::size_t>(TnDecimal::kEscalaMaxima)) {
    // Only the first dropped digit decides the rounding; the digits after it cannot change a
    // half-up result.
    arredondar = fracao[TnDecimal::kEscalaMaxima] >= '5';
    fracao = fracao.substr(0, TnDecimal::kEscalaMaxima);
  }
  // The limit counts leading zeros too. 36 digits stay below 10^36, well inside the roughly 1.7 *
  // 10^38 that __int128 holds, so neither the loops nor the rounding step overflow.
  if (inteira.size() + fracao.size() > 36) return std::nullopt;  // beyond __int128
  __int128 unidades = 0;
  // Both parts run into one integer: "-12345.670" gives 12345670 units at scale 3. A rounding
  // carry therefore passes from the decimals into the whole part by itself.
  for (char c : inteira) unidades = unidades * 10 + (c - '0');
  for (char c : fracao) unidades = unidades * 10 + (c - '0');
  if (arredondar) ++unidades;
  return TnDecimal::DeUnidades(negativo ? -unidades : unidades, static_cast<int>(fracao.size()));
}

// CHAR columns come padded with spaces to their full length; only the trailing spaces are removed.
std::string_view SemEspacosFinais(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A blob's content. SOCI's blob keeps its handle open, and closing it after
// the commit throws from its destructor; so the blob is replaced by a fresh
// one (same address, which the statement keeps) as soon as it is read.
std::string LerBlobFB(std::optional<soci::blob>& blob, soci::session& sessao) {
  std::string r(blob->get_len(), '\0');
  if (!r.empty()) blob->read(0, r.data(), r.size());
  blob.reset();
  blob.emplace(sessao);
  return r;
}

TnData DataDeTm(const std::tm& t) { return TnData::DeAnoMesDia(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday); }

// Firebird keeps time in 1/10000 s; std::tm drops the fraction, so it is
// taken from the driver's buffer.
int MilissegundosFB(const TnColunaFB& c) {
  // The remainder by 10000 is the part below one second: a time of 12345678 units leaves 5678, and
  // 5678 / 10 gives 567 ms. The buffer holds the row just fetched, so this must run before the
  // next fetch.
  const auto tipo = c.var->sqltype & ~1;
  if (tipo == SQL_TIMESTAMP) return static_cast<int>(reinterpret_cast<const ISC_TIMESTAMP*>(c.var->sqldata)->timestamp_time % 10000 / 10);
  if (tipo == SQL_TYPE_TIME) return static_cast<int>(*reinterpret_cast<const ISC_TIME*>(c.var->sqldata) % 10000 / 10);
  return 0;
}

TnValor ValorColunaFB(soci::session& sessao, TnColunaFB& c) {
  // Must come first: for a null the targets and the driver's buffer hold no value of this row.
  if (c.indicador == soci::i_null) return {};
  switch (c.leitura) {
    case TnLeituraFB::Pequeno: return TnValor(static_cast<std::int16_t>(c.inteiro));
    case TnLeituraFB::Inteiro: return TnValor(static_cast<std::int32_t>(c.inteiro));
    case TnLeituraFB::Int64: return TnValor(static_cast<std::int64_t>(c.int64));
    case TnLeituraFB::Real: return TnValor(c.real);
    case TnLeituraFB::Decimal: {
      auto d = DecimalDoBanco(c.texto);
      if (!d) throw EnBancoDados("Valor decimal ilegível: " + c.texto, "");
      // Brings each value to the scale of its column, so that all rows of the field agree: "12.5"
      // in a column of scale 2 becomes 12.50.
      return TnValor(d->Escala() == c.escala ? *d : d->Arredondar(c.escala));
    }
    case TnLeituraFB::TextoFixo: return TnValor(SemEspacosFinais(c.texto));
    case TnLeituraFB::Data: return TnValor(DataDeTm(c.momento));
    case TnLeituraFB::Momento:
      // Time as milliseconds of the day: 13:14:15 gives ((13 * 60 + 14) * 60 + 15) * 1000 =
      // 47655000, plus the fraction that std::tm lost.
      return TnValor(TnDataHora(DataDeTm(c.momento), ((c.momento.tm_hour * 60 + c.momento.tm_min) * 60 + c.momento.tm_sec) * 1000 + MilissegundosFB(c)));
    case TnLeituraFB::Hora:
      // A TIME column has no day, so it takes the default TnData, as ValorTextoPG does for
      // PostgreSQL.
      return TnValor(TnDataHora(TnData(), ((c.momento.tm_hour * 60 + c.momento.tm_min) * 60 + c.momento.tm_sec) * 1000 + MilissegundosFB(c)));
    case TnLeituraFB::Memo: return TnValor(LerBlobFB(c.blob, sessao));
    case TnLeituraFB::Blob: return TnValor(TnBlob{LerBlobFB(c.blob, sessao)});
    // SOCI 4.0.3 has no BOOLEAN exchange; the driver's buffer holds the byte.
    case TnLeituraFB::Booleano: return TnValor(*reinterpret_cast<const unsigned char*>(c.var->sqldata) != 0);
    default: return TnValor(c.texto);
  }
}

// ---- Reading PostgreSQL rows --------------------------------------------------------

enum TnOidPG : Oid {
  // PostgreSQL's fixed type numbers for its built-in types, as PQftype returns them. Types not
  // listed here become String fields.
  kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
  kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083,
  kTimestamp = 1114, kTimestamptz = 1184, kTimetz = 1266, kNumeric = 1700,
};

TnDefTipo DefTipoPG(Oid oid, int fmod) {
  switch (oid) {
    case kBool: return {TnTipoCampo::Boolean};
    case kInt2: return {TnTipoCampo::SmallInt};
    case kInt4: return {TnTipoCampo::Integer};
    case kInt8:
    case kOid: return {TnTipoCampo::LargeInt};
    case kFloat4:
    case kFloat8: return {TnTipoCampo::Float};
    case kNumeric:
      // The modifier is stored with 4 added, so anything below 4 means a NUMERIC without declared
      // precision, marked here by scale -1.
      if (fmod < 4) return {TnTipoCampo::FMTBCD, 0, 0, -1};
      // Precision sits in the high 16 bits and scale in the low ones: NUMERIC(10,2) has modifier
      // 655366, less 4 is 655362, which splits into 10 and 2.
      return {TnTipoCampo::FMTBCD, 0, ((fmod - 4) >> 16) & 0xFFFF, (fmod - 4) & 0xFFFF};
    case kDate: return {TnTipoCampo::Date};
    case kTime:
    case kTimetz:
    case kTimestamp:
    case kTimestamptz: return {TnTipoCampo::TimeStamp};
    case kBytea: return {TnTipoCampo::Blob};
    case kText: return {TnTipoCampo::Memo};
    // The length also has 4 added: CHAR(40) has modifier 44. Without a declared length the size is
    // 0.
    case kBpchar: return {TnTipoCampo::FixedChar, fmod > 4 ? fmod - 4 : 0};
    default: return {TnTipoCampo::String, fmod > 4 ? fmod - 4 : 0};
  }
}

// All or nothing: the text must be consumed to its end and fit the type, so "12x", an empty text
// or 40000 for an int16 gives nullopt.
template <class T>
std::optional<T> Numero(std::string_view s) {
  T v{};
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (erro != std::errc() || fim != s.data() + s.size()) return std::nullopt;
  return v;
}

int HexDigito(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reverses HexBytea. "\x" alone is a valid empty content and gives an empty string, while a
// missing prefix, an odd length or a character that is not a hex digit gives nullopt.
std::optional<std::string> DecodificarBytea(std::string_view s) {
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

// "13:14:15[.123456][+03]" as milliseconds of the day.
std::optional<int> MilissegundosDoTexto(std::string_view s) {
  // The fixed positions of "hh:mm:ss" are checked before the parts are cut; an hour written with
  // one digit is refused.
  if (s.size() < 8 || s[2] != ':' || s[5] != ':') return std::nullopt;
  const auto h = Numero<int>(s.substr(0, 2)), m = Numero<int>(s.substr(3, 2)), seg = Numero<int>(s.substr(6, 2));
  if (!h || !m || !seg) return std::nullopt;
  int ms = 0;
  // Takes at most three decimals, cutting the rest, and fills missing ones with zeros: ".5" counts
  // 5, then 50, then 500 ms, while ".123456" gives 123. A time zone after the seconds is not read,
  // so it does not move the time.
  if (s.size() > 9 && s[8] == '.') {
    int casas = 0;
    for (std::size_t i = 9; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && casas < 3; ++i, ++casas)
      ms = ms * 10 + (s[i] - '0');
    for (; casas < 3; ++casas) ms *= 10;
  }
  return ((*h * 60 + *m) * 60 + *seg) * 1000 + ms;
}

// The engine's text when a value does not parse as its type (dates BC,
// infinity, NaN): nothing is lost.
TnValor ValorTextoPG(Oid oid, std::string_view s) {
  // Falls back to the original text as a string value when the parse gave nothing, so a field of a
  // typed column can hold a string.
  auto ou = [&](auto opcional) { return opcional ? TnValor(*opcional) : TnValor(s); };
  switch (oid) {
    case kBool: return TnValor(s == "t");
    case kInt2: return ou(Numero<std::int16_t>(s));
    case kInt4: return ou(Numero<std::int32_t>(s));
    case kInt8:
    case kOid: return ou(Numero<std::int64_t>(s));
    case kFloat4:
    case kFloat8: return ou(Numero<double>(s));
    case kNumeric: return ou(DecimalDoBanco(s));
    case kDate: return ou(TnData::LerISO(s));
    case kTimestamp:
    case kTimestamptz: {
      // In "2024-03-05 13:14:15" the date is the first 10 characters and the time starts at 11,
      // after the separator. Both must parse; if one fails, the whole text is kept.
      const auto dia = TnData::LerISO(s.substr(0, 10));
      const auto ms = s.size() > 11 ? MilissegundosDoTexto(s.substr(11)) : std::nullopt;
      return dia && ms ? TnValor(TnDataHora(*dia, *ms)) : TnValor(s);
    }
    case kTime:
    case kTimetz: {
      const auto ms = MilissegundosDoTexto(s);
      return ms ? TnValor(TnDataHora(TnData(), *ms)) : TnValor(s);
    }
    case kBytea: {
      auto bytes = DecodificarBytea(s);
      return bytes ? TnValor(TnBlob{std::move(*bytes)}) : TnValor(s);
    }
    case kBpchar: return TnValor(SemEspacosFinais(s));
    default: return TnValor(s);
  }
}

// ---- Prepared statements ----------------------------------------------------------

struct TnComando {
  // For Firebird conexaoPG is null, which also makes the destructor skip its check.
  TnComando(soci::session& s, PGconn* conexaoPG) : sessao(s), st(s), conexaoPG(conexaoPG) {}
  // SOCI deallocates a PostgreSQL statement on the server when it is
  // destroyed and throws if it cannot; with the connection lost or the
  // transaction in error the statement is forgotten instead.
  ~TnComando() {
    if (!conexaoPG) return;
    // Emptying the statement name keeps SOCI from sending its deallocation, which the server would
    // refuse in a failed transaction. Idle and open transactions without error deallocate
    // normally.
    const auto estado = PQtransactionStatus(conexaoPG);
    if (PQstatus(conexaoPG) != CONNECTION_OK || (estado != PQTRANS_IDLE && estado != PQTRANS_INTRANS))
      static_cast<soci::postgresql_statement_backend*>(st.get_backend())->statementName_.clear();
  }
  TnComando(const TnComando&) = delete;
  TnComando& operator=(const TnComando&) = delete;

  soci::session& sessao;
  soci::statement st;
  PGconn* conexaoPG;
  std::vector<TnVinculo> vinculos;
  std::vector<TnColunaFB> colunasFB;
  std::vector<TnCampoDef> camposFB;
};

struct TnSessao {
  TnSessao(const soci::backend_factory& fabrica, const std::string& conexao, int tipoCon)
      : sql(fabrica, conexao), tipoCon(tipoCon) {}
  soci::session sql;  // declared first: the statements go before the session
  int tipoCon;
  // Keyed by TnPlano::chave. A prepared statement belongs to the session that made it, so each
  // session has a cache of its own.
  TnMapaTexto<std::unique_ptr<TnComando>> comandos;

  PGconn* ConexaoPG() {
    return tipoCon == kPostgreSQL ? static_cast<soci::postgresql_session_backend*>(sql.get_backend())->conn_ : nullptr;
  }
};

// A parameter's value as the caller gave it, by name or by position.
struct TnValorParametro {
  // Points into the caller's TnParametros, which must stay alive until the values are loaded.
  const TnValor* valor;
  // The type the caller declared, if any; when present it decides the CAST.
  std::optional<TnTipoCampo> tipo;
};

// The final text and bindings of a statement for the kinds of its values.
struct TnPlano {
  std::string chave;  // text + kinds: the prepared statement cache's key
  std::string texto;
  std::vector<TnTipoVinculo> tipos;  // per distinct name
  bool guardar = true;
};

// AdicionarCampo refuses a repeated name, yet a query may return one. Three columns named TOTAL
// become TOTAL, TOTAL_1 and TOTAL_2; a suffix already taken is passed over.
std::string NomeUnico(const TnClientDataSet& ds, std::string nome) {
  if (!ds.FindField(nome)) return nome;
  for (int i = 1;; ++i) {
    std::string outro = nome + "_" + std::to_string(i);
    if (!ds.FindField(outro)) return outro;
  }
}

std::string EmMaiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Firebird's statement type, to keep the read-only session to queries.
bool EhConsultaFB(soci::statement& st) {
  // Asks the prepared handle for its type. The reply is one item byte, a two-byte length and then
  // the number, hence the offsets 1 and 3. If the request fails or the reply is another item, the
  // statement counts as no query and is refused.
  auto* fb = static_cast<soci::firebird_statement_backend*>(st.get_backend());
  const char pedido[] = {isc_info_sql_stmt_type};
  char resposta[16] = {};
  ISC_STATUS_ARRAY status{};
  if (isc_dsql_sql_info(status, &fb->stmtp_, sizeof pedido, pedido, sizeof resposta, resposta)) return false;
  if (resposta[0] != isc_info_sql_stmt_type) return false;
  const short tamanho = static_cast<short>(isc_vax_integer(resposta + 1, 2));
  const long tipo = isc_vax_integer(resposta + 3, tamanho);
  return tipo == isc_info_sql_stmt_select || tipo == isc_info_sql_stmt_select_for_upd;
}

// SOCI 4.0.3 binds no text to a Firebird blob parameter (a MEMO column):
// such text goes through a blob.
void TextoEmBlobFB(soci::statement& st, std::vector<TnVinculo>& vinculos) {
  // The engine describes its input parameters only once the statement is prepared, and the kind
  // decides what gets bound, so this must run between the two. Parameters and bindings match by
  // index, one per "?".
  const XSQLDA* entrada = static_cast<soci::firebird_statement_backend*>(st.get_backend())->sqlda2p_;
  for (std::size_t k = 0; entrada && k < vinculos.size() && k < static_cast<std::size_t>(entrada->sqld); ++k)
    if ((entrada->sqlvar[k].sqltype & ~1) == SQL_BLOB && vinculos[k].tipo == TnTipoVinculo::Texto)
      vinculos[k].tipo = TnTipoVinculo::Blob;
}

}  // namespace

// ---- The connection ---------------------------------------------------------------

struct TnDMConexao::TImpl {
  std::string banco;
  // The form used in error messages and returned by Banco(); the full text above is used to open
  // sessions.
  std::string bancoMascarado;
  int tipoCon = kFirebird;
  std::unique_ptr<TnSessao> principal;
  std::unique_ptr<TnSessao> leitura;  // read-only, opened on first use
  // Number of StartTransaction calls still open. Only the step from 0 to 1 begins a real
  // transaction and only the Commit at level 1 ends it.
  int nivel = 0;
  // The real transaction is gone while levels remain open. Until RollBack has closed them all,
  // statements on the main session and commits are refused.
  bool desfeita = false;
  // Keyed by the text before translation. Shared pointers let the cache be emptied while a running
  // statement still uses its analysis.
  TnMapaTexto<std::shared_ptr<const TnAnalise>> analises;

  struct TnResultado {
    std::unique_ptr<TnClientDataSet> dataset;
    // Stays 0 for a statement that returns rows.
    std::int64_t afetadas = 0;
  };

  std::unique_ptr<TnSessao> AbrirSessao(bool somenteLeitura) const;
  TnSessao& Leitura();
  void LimparComandos();
  TnResultado Rodar(TnSessao& sessao, std::string_view textoOuNome, const TnParametros& p, int maxLinhas,
                    bool querDados);

  // The steps of Rodar.
  std::shared_ptr<const TnAnalise> Analisar(const TnTexto& texto);
  std::vector<TnValorParametro> ValoresPorNome(const TnAnalise& a, const TnParametros& p,
                                               const TnTexto& texto) const;
  TnPlano Planejar(const TnAnalise& a, const std::vector<TnValorParametro>& valores) const;
  std::unique_ptr<TnComando> Preparar(TnSessao& sessao, const TnAnalise& a, const TnPlano& plano,
                                      bool somenteLeitura) const;
  void Carregar(TnComando& c, const TnAnalise& a, const std::vector<TnValorParametro>& valores) const;
  TnResultado Executar(TnComando& c, int maxLinhas, bool querDados) const;
  std::unique_ptr<TnClientDataSet> LerFirebird(TnComando& c, bool temDados, int maxLinhas) const;
  std::unique_ptr<TnClientDataSet> LerPostgres(const PGresult* res, int maxLinhas) const;
  void ComandoPG(TnSessao& sessao, const char* sql) const;
  void EfetivarAutomatico(TnSessao& sessao) const;
  void DesfazerAutomatico(TnSessao& sessao) const;
  void EfetivarReal();
  void DesfazerReal();
};

std::unique_ptr<TnSessao> TnDMConexao::TImpl::AbrirSessao(bool somenteLeitura) const {
  std::unique_ptr<TnSessao> s;
  try {
    const std::string texto = TextoConexaoDriver(banco);
    // The cast gives both arms of the conditional a common type; the two factories are different
    // classes.
    const soci::backend_factory& fabrica =
        tipoCon == kPostgreSQL ? static_cast<const soci::backend_factory&>(soci::postgresql) : soci::firebird;
    s = std::make_unique<TnSessao>(fabrica, texto, tipoCon);
  } catch (const std::exception& e) {
    const auto* fb = dynamic_cast<const soci::firebird_soci_error*>(&e);
    const auto* se = dynamic_cast<const soci::soci_error*>(&e);
    // Failures to open name the masked address. SQLSTATE 08006, a connection failure, is supplied
    // here for PostgreSQL; Firebird's status codes are passed on.
    throw EnBancoDados("Não foi possível abrir o banco de dados " + bancoMascarado + ": " +
                           MensagemPostgres(se ? se->get_error_message() : e.what()),
                       "",
                       fb ? CodigosStatusFirebird(fb->status_.data(), fb->status_.size())
                          : std::vector<std::int64_t>{},
                       tipoCon == kPostgreSQL && se ? "08006" : "");
  }
  // On PostgreSQL the server itself enforces the read-only session. Firebird gets no such setting
  // here; Preparar checks each statement's type instead.
  if (somenteLeitura && tipoCon == kPostgreSQL) ComandoPG(*s, "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
  return s;
}

TnSessao& TnDMConexao::TImpl::Leitura() {
  // If opening throws, the pointer stays null and the next call tries again.
  if (!leitura) leitura = AbrirSessao(true);
  return *leitura;
}

void TnDMConexao::TImpl::LimparComandos() {
  if (principal) principal->comandos.clear();
  if (leitura) leitura->comandos.clear();
}

// Translation comes first because the parameters are located in the translated text. The cache
// belongs to one connection and so to one engine, which is why the original text is enough as a
// key. A failed translation is not kept and is reported under the statement's name or short text.
std::shared_ptr<const TnAnalise> TnDMConexao::TImpl::Analisar(const TnTexto& texto) {
  if (auto it = analises.find(texto.sql); it != analises.end()) return it->second;
  auto a = std::make_shared<TnAnalise>();
  try {
    a->traduzido = TraduzirSQL(texto.sql, tipoCon);
  } catch (const std::exception& e) {
    throw EnBancoDados(e.what(), texto.Descricao());
  }
  a->parametros = AnalisarParametros(a->traduzido);
  a->ddl = EhDDL(a->traduzido);
  // A full cache is emptied at once; callers hold their own shared pointer to what they are using.
  if (analises.size() >= kMaximoAnalises) analises.clear();
  analises.emplace(std::string(texto.sql), a);
  return a;
}

// Gives one value per distinct name, in the order of the analysis; the later steps index by that
// position.
std::vector<TnValorParametro> TnDMConexao::TImpl::ValoresPorNome(const TnAnalise& a, const TnParametros& p,
                                                                 const TnTexto& texto) const {
  const auto& nomes = a.parametros.nomes;
  std::vector<TnValorParametro> r;
  r.reserve(nomes.size());
  if (p.PorPosicao()) {
    // Positions count distinct names, not occurrences: a text with :A, :B and :A again takes two
    // values. The count must match exactly.
    if (p.Posicionais().size() != nomes.size())
      throw EnBancoDados(MensagemQuantidadeParametros(nomes, p.Posicionais().size()), texto.Descricao());
    for (const auto& v : p.Posicionais()) r.push_back({&v, std::nullopt});
    return r;
  }
  for (const auto& nome : nomes) {
    const TnParametro* encontrado = p.Procurar(nome);
    // A name used in the text must be given; a given name that the text does not use is not
    // checked.
    if (!encontrado) throw EnBancoDados("Parâmetro :" + nome + " não informado", texto.Descricao());
    r.push_back({&encontrado->valor, encontrado->tipo});
  }
  return r;
}

// Builds the cache key: the translated text, a separator, then two characters per value (its kind,
// and its declared type or "-"), with the scale after a decimal. An int32 and the decimal 12.50,
// both undeclared, add "i-m-C". Values that differ only in content share one prepared statement.
TnPlano TnDMConexao::TImpl::Planejar(const TnAnalise& a, const std::vector<TnValorParametro>& valores) const {
  TnPlano plano;
  plano.tipos.resize(valores.size());
  plano.chave.reserve(a.traduzido.size() + 1 + 2 * valores.size());
  plano.chave = a.traduzido;
  plano.chave.push_back('\x1f');
  for (std::size_t i = 0; i < valores.size(); ++i) {
    plano.tipos[i] = TipoVinculo(*valores[i].valor);
    plano.chave.push_back(static_cast<char>(plano.tipos[i]));
    plano.chave.push_back(valores[i].tipo ? static_cast<char>('A' + static_cast<int>(*valores[i].tipo)) : '-');
    // The scale becomes part of the CAST on Firebird, so 1.5 and 1.25 need different texts and
    // must not share a key.
    if (plano.tipos[i] == TnTipoVinculo::Decimal)  // Firebird casts at the value's scale
      plano.chave.push_back(static_cast<char>('A' + std::get<TnDecimal>(valores[i].valor->Bruto()).Escala()));
  }
  if (a.ddl) plano.guardar = false;
  return plano;
}

// PostgreSQL's parameters are bound by name (SOCI numbers them): SOCI names
// a failed statement's parameters and needs them named.
std::string NomeVinculoPG(std::size_t i) { return "P" + std::to_string(i + 1); }

// The placeholders: Firebird "?" per occurrence, PostgreSQL ":Pn" per distinct
// name; cast where the engine cannot tell the type.
std::string MontarTexto(const TnAnaliseParametros& pa, const TnPlano& plano,
                        const std::vector<TnValorParametro>& valores, int tipoCon) {
  // The pieces of text lie around the parameters, one more than there are occurrences: piece,
  // placeholder, piece. "A = :X or B = :X" becomes "A = ? or B = ?" on Firebird and "A = :P1 or B
  // = :P1" on PostgreSQL.
  std::string texto = pa.trechos[0];
  for (std::size_t k = 0; k < pa.ocorrencias.size(); ++k) {
    const auto i = static_cast<std::size_t>(pa.ocorrencias[k]);
    const std::string marcador = tipoCon == kPostgreSQL ? ":" + NomeVinculoPG(i) : "?";
    std::string tipoSQL;
    // A type declared by the caller wins over the one drawn from the value. Otherwise the decimal
    // 12.50 gives CAST(? AS NUMERIC(18,2)) on Firebird, and kinds without a branch here go without
    // a CAST.
    if (valores[i].tipo)
      tipoSQL = NomeTipoSQL(*valores[i].tipo, tipoCon);
    else if (plano.tipos[i] == TnTipoVinculo::Decimal)
      // Else the engines guess from the context: an integer in ":P * 2", or nothing.
      tipoSQL = tipoCon == kPostgreSQL ? "NUMERIC"
                                      : "NUMERIC(18," + std::to_string(std::get<TnDecimal>(valores[i].valor->Bruto()).Escala()) + ")";
    else if (tipoCon == kPostgreSQL && plano.tipos[i] == TnTipoVinculo::Blob)
      tipoSQL = "BYTEA";
    else if (tipoCon == kFirebird && plano.tipos[i] == TnTipoVinculo::Momento)
      tipoSQL = "VARCHAR(30)";  // Firebird's own conversion keeps the milliseconds
    texto += tipoSQL.empty() ? marcador : "CAST(" + marcador + " AS " + tipoSQL + ")";
    texto += pa.trechos[k + 1];
  }
  return texto;
}

// Builds a statement ready to be loaded and executed, in the order SOCI needs: allocate, prepare,
// bind the parameters, bind the columns, then define_and_bind. It holds no values yet; Carregar
// supplies them before every run.
std::unique_ptr<TnComando> TnDMConexao::TImpl::Preparar(TnSessao& sessao, const TnAnalise& a, const TnPlano& plano,
                                                        bool somenteLeitura) const {
  const auto& pa = a.parametros;
  auto c = std::make_unique<TnComando>(sessao.sql, sessao.ConexaoPG());
  // PostgreSQL has one binding per distinct name, Firebird one per "?", so a repeated name has
  // several bindings there. Carregar uses the same mapping.
  const std::size_t nVinculos = tipoCon == kPostgreSQL ? plano.tipos.size() : pa.ocorrencias.size();
  c->vinculos.resize(nVinculos);  // never resized again: the statement keeps references
  for (std::size_t k = 0; k < nVinculos; ++k) {
    c->vinculos[k].tipo = plano.tipos[tipoCon == kPostgreSQL ? k : static_cast<std::size_t>(pa.ocorrencias[k])];
    if (tipoCon == kPostgreSQL) c->vinculos[k].nome = NomeVinculoPG(k);
  }
  c->st.alloc();
  // Only a statement that goes into the cache is prepared as repeatable; DDL is run as a one-time
  // query.
  c->st.prepare(plano.texto, plano.guardar ? soci::details::st_repeatable_query : soci::details::st_one_time_query);
  // The type is known only after prepare. Rodar catches this invalid_argument and reports it with
  // the statement's description.
  if (somenteLeitura && tipoCon == kFirebird && !EhConsultaFB(c->st))
    throw std::invalid_argument("A transação de leitura aceita somente consultas");
  if (tipoCon == kFirebird) TextoEmBlobFB(c->st, c->vinculos);
  for (auto& v : c->vinculos) VincularNaSOCI(c->st, sessao.sql, v, tipoCon);
  if (tipoCon == kFirebird) {
    // Columns are bound by the types Firebird describes: SOCI's dynamic rows
    // cannot read blobs.
    XSQLDA* colunas = static_cast<soci::firebird_statement_backend*>(c->st.get_backend())->sqldap_;
    // Sized once, before the targets are bound, because the statement keeps references into this
    // vector. It stays empty for a statement without result columns, which is how Executar tells
    // the two apart.
    c->colunasFB.resize(static_cast<std::size_t>(colunas->sqld));
    for (std::size_t i = 0; i < c->colunasFB.size(); ++i) {
      c->camposFB.push_back(DefinirColunaFB(colunas->sqlvar[i], c->colunasFB[i]));
      DefinirNaSOCI(c->st, sessao.sql, c->colunasFB[i]);
      c->colunasFB[i].var = &colunas->sqlvar[i];
    }
  }
  c->st.define_and_bind();
  return c;
}

void TnDMConexao::TImpl::Carregar(TnComando& c, const TnAnalise& a,
                                  const std::vector<TnValorParametro>& valores) const {
  for (std::size_t k = 0; k < c.vinculos.size(); ++k) {
    // On Firebird each occurrence finds its name's value here, so one value may be loaded into
    // several bindings.
    const std::size_t i = tipoCon == kPostgreSQL ? k : static_cast<std::size_t>(a.parametros.ocorrencias[k]);
    CarregarValor(c.vinculos[k], *valores[i].valor, c.sessao, tipoCon);
  }
}

// Firebird reports no count for DDL and some procedures: none is zero.
std::int64_t LinhasAfetadas(soci::statement& st) {
  try {
    return st.get_affected_rows();
  } catch (const soci::soci_error&) {
    return 0;
  }
}

TnDMConexao::TImpl::TnResultado TnDMConexao::TImpl::Executar(TnComando& c, int maxLinhas, bool querDados) const {
  TnResultado r;
  if (tipoCon == kFirebird) {
    // Executes and also fetches the first row into the column targets; the result tells whether
    // there was one. LerFirebird therefore starts with a row already loaded.
    const bool temDados = c.st.execute(true);
    if (c.colunasFB.empty())
      r.afetadas = LinhasAfetadas(c.st);
    else if (querDados)
      r.dataset = LerFirebird(c, temDados, maxLinhas);
  } else {
    // Rows are read from libpq's result: exact numerics, bytea, milliseconds.
    c.st.execute(false);
    // The result stays owned by SOCI's statement, so LerPostgres copies the rows out before the
    // statement runs again.
    const PGresult* res = static_cast<soci::postgresql_statement_backend*>(c.st.get_backend())->result_;
    if (!res || PQresultStatus(res) != PGRES_TUPLES_OK)
      r.afetadas = LinhasAfetadas(c.st);
    else if (querDados)
      r.dataset = LerPostgres(res, maxLinhas);
  }
  // A statement without rows still gives a dataset, with no fields, so Abrir and AbrirRO can use
  // the pointer without a check.
  if (querDados && !r.dataset) r.dataset = std::make_unique<TnClientDataSet>();
  return r;
}

std::unique_ptr<TnClientDataSet> TnDMConexao::TImpl::LerFirebird(TnComando& c, bool temDados, int maxLinhas) const {
  auto ds = std::make_unique<TnClientDataSet>();
  for (const auto& def : c.camposFB) ds->AdicionarCampo(NomeUnico(*ds, def.nome), def.tipo);
  // The first row was fetched by execute, so fetch comes only after a row is stored. A negative
  // maxLinhas means no limit, and 0 gives the fields without rows.
  for (bool ha = temDados; ha && (maxLinhas < 0 || ds->RecordCount() < maxLinhas); ha = c.st.fetch()) {
    TnValor* linha = ds->NovaLinha();
    for (std::size_t i = 0; i < c.colunasFB.size(); ++i) linha[i] = ValorColunaFB(c.sessao, c.colunasFB[i]);
  }
  return ds;
}

std::unique_ptr<TnClientDataSet> TnDMConexao::TImpl::LerPostgres(const PGresult* res, int maxLinhas) const {
  auto ds = std::make_unique<TnClientDataSet>();
  const int nCampos = PQnfields(res);
  std::vector<Oid> tipos(static_cast<std::size_t>(nCampos));
  for (int j = 0; j < nCampos; ++j) {
    tipos[static_cast<std::size_t>(j)] = PQftype(res, j);
    // PostgreSQL folds unquoted names to lower case; the system names columns in upper case.
    ds->AdicionarCampo(NomeUnico(*ds, EmMaiusculas(PQfname(res, j))), DefTipoPG(PQftype(res, j), PQfmod(res, j)));
  }
  int linhas = PQntuples(res);
  // libpq already holds the complete result, so the limit saves only the copying into the dataset.
  if (maxLinhas >= 0) linhas = std::min(linhas, maxLinhas);
  ds->ReservarLinhas(static_cast<std::size_t>(linhas));
  for (int i = 0; i < linhas; ++i) {
    TnValor* linha = ds->NovaLinha();
    for (int j = 0; j < nCampos; ++j) {
      // NovaLinha starts with nulls, so a null column needs no assignment.
      if (PQgetisnull(res, i, j)) continue;
      linha[j] = ValorTextoPG(tipos[static_cast<std::size_t>(j)],
                              std::string_view(PQgetvalue(res, i, j), static_cast<std::size_t>(PQgetlength(res, i, j))));
    }
  }
  return ds;
}

// Sends the command straight through libpq on the session's own connection, past SOCI and the
// statement cache. It is for commands without rows: any status other than PGRES_COMMAND_OK throws,
// and the unique_ptr frees the result in that case too.
void TnDMConexao::TImpl::ComandoPG(TnSessao& sessao, const char* sql) const {
  PGconn* con = sessao.ConexaoPG();
  std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(con, sql), &PQclear);
  if (PQresultStatus(res.get()) != PGRES_COMMAND_OK) {
    const char* estado = PQresultErrorField(res.get(), PG_DIAG_SQLSTATE);
    std::string msg = PQerrorMessage(con);
    while (!msg.empty() && std::isspace(static_cast<unsigned char>(msg.back()))) msg.pop_back();
    throw EnBancoDados(MensagemPostgres(msg), sql, {}, estado ? estado : "");
  }
}

// Outside transaction 1 a statement is its own transaction. PostgreSQL's
// session commits by itself; Firebird's keeps a transaction open until told.
void TnDMConexao::TImpl::EfetivarAutomatico(TnSessao& sessao) const {
  if (tipoCon == kFirebird) sessao.sql.commit();
}

void TnDMConexao::TImpl::DesfazerAutomatico(TnSessao& sessao) const {
  try {
    // Runs while another error is being handled, so a failure here must not replace it.
    if (tipoCon == kFirebird) sessao.sql.rollback();
  } catch (...) {
    // the statement's own error is the one to report
  }
}

void TnDMConexao::TImpl::EfetivarReal() {
  try {
    // PostgreSQL answers a COMMIT in a failed transaction by rolling back without an error. The
    // check makes that a failure the caller sees.
    if (tipoCon == kPostgreSQL && PQtransactionStatus(principal->ConexaoPG()) == PQTRANS_INERROR)
      throw EnBancoDados("A transação está em erro e foi desfeita", "Commit");
    principal->sql.commit();
  } catch (const EnBancoDados&) {
    DesfazerReal();
    throw;
  } catch (const std::exception& e) {
    // Every failed commit is rolled back before it is reported, so on leaving with an exception no
    // transaction is meant to stay open. Commit relies on this when it sets desfeita.
    DesfazerReal();
    LancarErroBanco(e, "Commit");
  }
}

void TnDMConexao::TImpl::DesfazerReal() {
  try {
    principal->sql.rollback();
  } catch (...) {
    // a broken connection has nothing left to roll back
  }
}

// The one path for all statements. Outside transaction 1 it commits or rolls back on its own;
// inside, a failure undoes just this statement. Errors in resolving the text or matching values
// are thrown before anything reaches the server.
TnDMConexao::TImpl::TnResultado TnDMConexao::TImpl::Rodar(TnSessao& sessao, std::string_view textoOuNome,
                                                           const TnParametros& p, int maxLinhas, bool querDados) {
  const bool ehPrincipal = &sessao == principal.get();
  const TnTexto texto = ResolverTexto(textoOuNome, tipoCon);
  // The read-only session is not part of transaction 1 and stays usable after that transaction was
  // undone.
  if (ehPrincipal && desfeita) throw EnTransacaoDesfeita(texto.Descricao());
  const auto analise = Analisar(texto);
  const auto valores = ValoresPorNome(*analise, p, texto);
  TnPlano plano = Planejar(*analise, valores);
  // Empties the caches of both sessions, since a statement prepared in either may hold the table.
  if (analise->ddl) LimparComandos();  // Firebird refuses DDL on tables a prepared statement holds

  const bool emTransacao = ehPrincipal && nivel > 0;
  // Firebird undoes just the failed statement; PostgreSQL would abort the
  // whole transaction, so each statement runs under a savepoint there.
  const bool pontoSalvamento = emTransacao && tipoCon == kPostgreSQL;
  // Stands before the try: if the savepoint cannot be set, there is none to return to.
  if (pontoSalvamento) ComandoPG(sessao, "SAVEPOINT tavirel_comando");
  // Owns a newly prepared statement until the cache takes it. DDL is never cached, so it stays
  // here, and its place outside the try keeps it alive until its commit or rollback is done.
  std::unique_ptr<TnComando> avulso;
  try {
    TnComando* c = nullptr;
    // A hit skips building the text and preparing; the loaded values are all that changes.
    if (auto it = sessao.comandos.find(plano.chave); it != sessao.comandos.end()) {
      c = it->second.get();
    } else {
      plano.texto = MontarTexto(analise->parametros, plano, valores, tipoCon);
      try {
        avulso = Preparar(sessao, *analise, plano, !ehPrincipal);
      } catch (const std::invalid_argument& e) {
        throw EnBancoDados(e.what(), texto.Descricao());
      }
      c = avulso.get();
      if (plano.guardar) {
        // Emptied before the insertion, so the new statement survives. The pointer c stays valid
        // because moving the unique_ptr does not move the statement.
        if (sessao.comandos.size() >= kMaximoComandosPreparados) sessao.comandos.clear();
        sessao.comandos.emplace(plano.chave, std::move(avulso));
      }
    }
    Carregar(*c, *analise, valores);
    TnResultado r = Executar(*c, maxLinhas, querDados);
    if (pontoSalvamento) ComandoPG(sessao, "RELEASE SAVEPOINT tavirel_comando");
    // Comes after the rows and blobs have been copied into r, since on Firebird the commit ends
    // the transaction they are read in.
    if (!emTransacao) EfetivarAutomatico(sessao);
    return r;
  } catch (const std::exception& e) {
    if (pontoSalvamento) {
      try {
        // Takes a PostgreSQL transaction out of its error state, so the caller can go on with the
        // next statement.
        ComandoPG(sessao, "ROLLBACK TO SAVEPOINT tavirel_comando");
      } catch (...) {
        desfeita = true;  // the transaction cannot be trusted any more
      }
    }
    // Undone before the statement leaves the cache below, so that its destructor finds the
    // transaction out of error and can deallocate it on the server.
    if (!emTransacao) DesfazerAutomatico(sessao);
    // A failed statement may be unusable (a table changed under it): prepare it afresh next time.
    sessao.comandos.erase(plano.chave);
    // Errors already in the framework's form pass unchanged with their codes; the driver's errors
    // are converted below.
    if (dynamic_cast<const EnBancoDados*>(&e)) throw;
    LancarErroBanco(e, texto.Descricao());
  }
}

TnDMConexao::TnDMConexao(std::unique_ptr<TImpl> impl) : impl_(std::move(impl)) {}

TnDMConexao::~TnDMConexao() {
  // A transaction still open is rolled back, never committed.
  if (impl_ && impl_->principal && impl_->nivel > 0) impl_->DesfazerReal();
}

std::unique_ptr<TnDMConexao> TnDMConexao::Conectar(const std::string& banco) {
  auto impl = std::make_unique<TImpl>();
  impl->banco = banco;
  impl->bancoMascarado = MascararBanco(banco);
  // Must be set before the session opens, because AbrirSessao picks the driver by it. The main
  // session opens at once, so an unreachable database fails here; the read-only one waits for its
  // first use.
  impl->tipoCon = fw::TipoConDoBanco(banco);
  impl->principal = impl->AbrirSessao(false);
  return std::unique_ptr<TnDMConexao>(new TnDMConexao(std::move(impl)));
}

void TnDMConexao::CriarBanco(const std::string& banco) { CriarBancoFisico(banco); }
bool TnDMConexao::BancoExiste(const std::string& banco) { return BancoExisteFisico(banco); }
// Without fw:: the name would find this member first and the function would call itself.
int TnDMConexao::TipoConDoBanco(std::string_view banco) { return fw::TipoConDoBanco(banco); }
std::string TnDMConexao::MascararBanco(std::string_view banco) { return fw::MascararBanco(banco); }

int TnDMConexao::PegarTipoCon() const { return impl_->tipoCon; }
const std::string& TnDMConexao::Banco() const { return impl_->bancoMascarado; }

namespace {
void ValidarTransacao(int n) {
  if (n != 1) throw std::invalid_argument("Somente a transação 1 é suportada (pedida a " + std::to_string(n) + ")");
}
}  // namespace

void TnDMConexao::StartTransaction(int n) {
  ValidarTransacao(n);
  // Only the outermost call begins a real transaction: Start, Start, Commit, Commit begins at the
  // first and commits at the last. If begin throws, the level stays 0 and there is nothing to
  // close.
  if (impl_->nivel == 0) {
    try {
      impl_->principal->sql.begin();
    } catch (const std::exception& e) {
      LancarErroBanco(e, "StartTransaction");
    }
    impl_->desfeita = false;
  }
  ++impl_->nivel;
}

void TnDMConexao::Commit(int n) {
  ValidarTransacao(n);
  if (impl_->nivel == 0) throw std::logic_error("Commit sem transação aberta");
  // A refused Commit keeps its level: the caller's RollBack closes it.
  if (impl_->desfeita) throw EnTransacaoDesfeita("Commit");
  // An inner Commit only lowers the level; its changes stay open to the outer RollBack.
  if (impl_->nivel == 1) {
    try {
      impl_->EfetivarReal();
    } catch (...) {
      // EfetivarReal has already rolled back. The level is kept and marked, so the caller's usual
      // RollBack closes it without a second rollback.
      impl_->desfeita = true;
      throw;
    }
  }
  --impl_->nivel;
}

void TnDMConexao::RollBack(int n) {
  ValidarTransacao(n);
  // Without an open transaction this does nothing, so error handling may call it freely.
  if (impl_->nivel == 0) return;
  if (!impl_->desfeita) impl_->DesfazerReal();
  --impl_->nivel;
  // An inner RollBack undoes everything, not just its own level. From level 2 it leaves level 1
  // marked: the outer Commit then throws, and the outer RollBack reaches 0 and clears the mark.
  impl_->desfeita = impl_->nivel > 0;
}

bool TnDMConexao::InTransaction(int n) const {
  ValidarTransacao(n);
  // Also true while the transaction is undone but its levels are still open.
  return impl_->nivel > 0;
}

// Makes the work so far permanent and starts a new real transaction without changing the level, so
// at level 3 three closing calls are still due. Without a transaction it does nothing.
void TnDMConexao::CommitAll() {
  if (impl_->nivel == 0) return;
  if (impl_->desfeita) throw EnTransacaoDesfeita("CommitAll");
  try {
    impl_->EfetivarReal();
    // If this begin fails, the commit before it stands, but the open levels have no transaction
    // under them; the handlers below set desfeita for that.
    impl_->principal->sql.begin();
  } catch (const EnBancoDados&) {
    impl_->desfeita = true;
    throw;
  } catch (const std::exception& e) {
    impl_->desfeita = true;
    LancarErroBanco(e, "CommitAll");
  }
}

int TnDMConexao::NivelTransacao() const { return impl_->nivel; }

std::unique_ptr<TnClientDataSet> TnDMConexao::Abrir(std::string_view sql, const TnParametros& p, int maxLinhas) {
  auto ds = impl_->Rodar(*impl_->principal, sql, p, maxLinhas, true).dataset;
  // The dataset keeps a raw pointer to this connection, so running the statement again needs the
  // connection alive. The text is kept as given, so a registered name is looked up anew each time.
  ds->DefinirOrigem({this, std::string(sql), p, false, maxLinhas});
  return ds;
}

std::int64_t TnDMConexao::Executar(std::string_view sql, const TnParametros& p) {
  // Asks for no rows, so a statement that returns some is executed but gives 0.
  return impl_->Rodar(*impl_->principal, sql, p, -1, false).afetadas;
}

std::unique_ptr<TnClientDataSet> TnDMConexao::AbrirRO(std::string_view sql, const TnParametros& p, int maxLinhas) {
  // Runs in a session of its own, so it does not see changes that transaction 1 has not committed
  // yet.
  auto ds = impl_->Rodar(impl_->Leitura(), sql, p, maxLinhas, true).dataset;
  ds->DefinirOrigem({this, std::string(sql), p, true, maxLinhas});
  return ds;
}

// Drops the prepared statements of both sessions; the analyses stay, since they depend only on the
// text.
void TnDMConexao::LimparCacheSQL() { impl_->LimparComandos(); }

std::size_t TnDMConexao::TamanhoCacheSQL() const {
  return impl_->principal->comandos.size() + (impl_->leitura ? impl_->leitura->comandos.size() : 0);
}

}  // namespace fw
