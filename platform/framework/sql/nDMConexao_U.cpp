#include "nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

#include <ibase.h>
#include <libpq-fe.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nConversaoBanco_U.h"
#include "nEnderecoBanco_U.h"
#include "nErroBanco_U.h"
#include "platform/framework/values/nLog_U.h"
#include "nSQLNomeado_U.h"
#include "nTraducaoSQL_U.h"

namespace fw {

namespace {

constexpr int kFirebird = kTipoConFirebird;
constexpr int kPostgreSQL = kTipoConPostgreSQL;
constexpr std::size_t kMaximoComandosPreparados = 400;
constexpr std::size_t kMaximoAnalises = 2000;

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
  if (const auto p = msg.find("ERROR:  "); p != std::string::npos) msg.erase(0, p + 8);
  while (!msg.empty() && std::isspace(static_cast<unsigned char>(msg.back()))) msg.pop_back();
  return msg;
}

// The engine's error as EnBancoDados. SOCI's what() lists the parameter
// values; only the bare message is kept.
[[noreturn]] void LancarErroBanco(const std::exception& e, const std::string& comando) {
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

// A bound parameter's storage; the statement keeps references to it.
struct TnVinculo {
  TnTipoVinculo tipo = TnTipoVinculo::Nulo;
  std::string nome;  // PostgreSQL binds by name
  int inteiro = 0;
  long long int64 = 0;
  double real = 0;
  std::string texto;
  std::tm data{};
  soci::indicator indicador = soci::i_ok;
  std::optional<soci::blob> blob;  // Firebird
  bool booleano = false;           // a Firebird BOOLEAN, bound as its text
};

template <class T>
void Usar(soci::statement& st, T& valor, TnVinculo& v) {
  if (v.nome.empty())
    st.exchange(soci::use(valor, v.indicador));
  else
    st.exchange(soci::use(valor, v.indicador, v.nome));
}

void VincularNaSOCI(soci::statement& st, soci::session& sessao, TnVinculo& v, int tipoCon) {
  switch (v.tipo) {
    case TnTipoVinculo::Inteiro: Usar(st, v.inteiro, v); break;
    case TnTipoVinculo::Int64: Usar(st, v.int64, v); break;
    case TnTipoVinculo::Real: Usar(st, v.real, v); break;
    case TnTipoVinculo::Data: Usar(st, v.data, v); break;
    case TnTipoVinculo::Blob:
      if (tipoCon == kFirebird) {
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
  const auto* b = std::get_if<TnBlob>(&x.Bruto());
  const std::string texto = b ? std::string() : x.ComoString();
  const std::string& bytes = b ? b->bytes : texto;
  v.blob.reset();
  v.blob.emplace(sessao);
  if (!bytes.empty()) v.blob->write(0, bytes.data(), bytes.size());
}

void CarregarValor(TnVinculo& v, const TnValor& x, soci::session& sessao, int tipoCon) {
  v.indicador = soci::i_ok;
  switch (v.tipo) {
    case TnTipoVinculo::Nulo: v.indicador = soci::i_null; break;
    case TnTipoVinculo::Inteiro: v.inteiro = x.ComoInteger(); break;
    case TnTipoVinculo::Int64: v.int64 = x.ComoInt64(); break;
    case TnTipoVinculo::Decimal: v.texto = x.ComoDecimal().ParaTexto(); break;
    case TnTipoVinculo::Real: v.real = x.ComoDouble(); break;
    case TnTipoVinculo::Data: v.data = ParaTm(x.ComoDataHora()); break;
    case TnTipoVinculo::Momento: v.texto = TextoDataHoraSQL(x.ComoDataHora()); break;
    case TnTipoVinculo::Texto:
      if (v.booleano)
        v.texto = x.ComoBoolean() ? "TRUE" : "FALSE";
      else if (const auto* b = std::get_if<bool>(&x.Bruto()))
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

// ---- Statement analysis (per text, kept) --------------------------------------

struct TnAnalise {
  std::string traduzido;
  TnAnaliseParametros parametros;
  bool ddl = false;
};

bool EhDDL(std::string_view sql) {
  std::size_t i = 0;
  while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '(')) ++i;
  std::string palavra;
  while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
    palavra.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++]))));
  static const char* const kDDL[] = {"CREATE", "ALTER", "DROP", "RECREATE", "COMMENT", "GRANT", "REVOKE", "TRUNCATE"};
  return std::any_of(std::begin(kDDL), std::end(kDDL), [&](const char* p) { return palavra == p; });
}

struct TnHashTexto {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class V>
using TnMapaTexto = std::unordered_map<std::string, V, TnHashTexto, std::equal_to<>>;

// What the statement is called in messages: its registered name, or its
// shortened text.
struct TnTexto {
  std::string_view sql;
  std::string_view nome;  // empty when given as text
  std::string Descricao() const { return nome.empty() ? ResumirComando(sql) : std::string(nome); }
};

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

struct TnColunaFB {
  TnLeituraFB leitura = TnLeituraFB::Texto;
  int inteiro = 0;
  long long int64 = 0;
  double real = 0;
  std::string texto;
  std::tm momento{};
  soci::indicator indicador = soci::i_ok;
  std::optional<soci::blob> blob;
  XSQLVAR* var = nullptr;  // the driver's buffer: milliseconds are read from it
  int escala = 0;
};

int BytesPorCaractere(short subtipo) {
  switch (subtipo & 0xFF) {
    case 3: return 3;  // UNICODE_FSS
    case 4: return 4;  // UTF8
    default: return 1;
  }
}

TnCampoDef DefinirColunaFB(XSQLVAR& v, TnColunaFB& c) {
  const short tipo = v.sqltype & ~1;
  const int escala = -v.sqlscale;
  TnDefTipo def;
  auto inteiro = [&](TnTipoCampo t, TnLeituraFB l, int precisao) {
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
    case SQL_BOOLEAN:
      // SOCI 4.0.3 exchanges no BOOLEAN: Firebird is asked for its text instead.
      v.sqltype = static_cast<short>(SQL_VARYING | (v.sqltype & 1));
      v.sqllen = 5;
      def = {TnTipoCampo::Boolean};
      c.leitura = TnLeituraFB::Booleano;
      break;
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
  return {std::string(v.aliasname, static_cast<std::size_t>(v.aliasname_length)), def};
}

void DefinirNaSOCI(soci::statement& st, soci::session& sessao, TnColunaFB& c) {
  switch (c.leitura) {
    case TnLeituraFB::Pequeno:
    case TnLeituraFB::Inteiro: st.exchange(soci::into(c.inteiro, c.indicador)); break;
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
int MilissegundosDoDiaFB(const TnColunaFB& c) {
  const auto tipo = c.var->sqltype & ~1;
  ISC_TIME hora = 0;
  if (tipo == SQL_TIMESTAMP) hora = reinterpret_cast<const ISC_TIMESTAMP*>(c.var->sqldata)->timestamp_time;
  if (tipo == SQL_TYPE_TIME) hora = *reinterpret_cast<const ISC_TIME*>(c.var->sqldata);
  const int segundos = (c.momento.tm_hour * 60 + c.momento.tm_min) * 60 + c.momento.tm_sec;
  return segundos * 1000 + static_cast<int>(hora % 10000 / 10);
}

TnValor ValorColunaFB(soci::session& sessao, TnColunaFB& c) {
  if (c.indicador == soci::i_null) return {};
  switch (c.leitura) {
    case TnLeituraFB::Pequeno: return TnValor(static_cast<std::int16_t>(c.inteiro));
    case TnLeituraFB::Inteiro: return TnValor(static_cast<std::int32_t>(c.inteiro));
    case TnLeituraFB::Int64: return TnValor(static_cast<std::int64_t>(c.int64));
    case TnLeituraFB::Real: return TnValor(c.real);
    case TnLeituraFB::Decimal: {
      auto d = DecimalDoTextoBanco(c.texto);
      if (!d) throw EnBancoDados("Valor decimal ilegível: " + c.texto, "");
      return TnValor(d->Escala() == c.escala ? *d : d->Arredondar(c.escala));
    }
    case TnLeituraFB::TextoFixo: return TnValor(SemEspacosFinais(c.texto));
    case TnLeituraFB::Data: return TnValor(DataDeTm(c.momento));
    case TnLeituraFB::Momento: return TnValor(TnDataHora(DataDeTm(c.momento), MilissegundosDoDiaFB(c)));
    case TnLeituraFB::Hora: return TnValor(TnDataHora(TnData(), MilissegundosDoDiaFB(c)));
    case TnLeituraFB::Memo: return TnValor(LerBlobFB(c.blob, sessao));
    case TnLeituraFB::Blob: return TnValor(TnBlob{LerBlobFB(c.blob, sessao)});
    case TnLeituraFB::Booleano: return TnValor(c.texto == "TRUE");
    default: return TnValor(c.texto);
  }
}

// ---- Prepared statements ----------------------------------------------------------

struct TnComando {
  TnComando(soci::session& s, PGconn* conexaoPG) : sessao(s), conexaoPG(conexaoPG), st(s) {}
  // SOCI deallocates a PostgreSQL statement on the server when it is
  // destroyed and throws if it cannot; with the connection lost or the
  // transaction in error the statement is forgotten instead.
  ~TnComando() {
    if (!conexaoPG) return;
    const auto estado = PQtransactionStatus(conexaoPG);
    if (PQstatus(conexaoPG) != CONNECTION_OK || (estado != PQTRANS_IDLE && estado != PQTRANS_INTRANS))
      static_cast<soci::postgresql_statement_backend*>(st.get_backend())->statementName_.clear();
  }
  TnComando(const TnComando&) = delete;
  TnComando& operator=(const TnComando&) = delete;

  soci::session& sessao;
  PGconn* conexaoPG;
  std::vector<TnVinculo> vinculos;
  std::vector<TnColunaFB> colunasFB;
  std::vector<TnCampoDef> camposFB;
  soci::statement st;  // declared last: gone before the storage it refers to
};

struct TnSessao {
  TnSessao(const soci::backend_factory& fabrica, const std::string& conexao, int tipoCon)
      : sql(fabrica, conexao), tipoCon(tipoCon) {}
  soci::session sql;  // declared first: the statements go before the session
  int tipoCon;
  TnMapaTexto<std::unique_ptr<TnComando>> comandos;

  PGconn* ConexaoPG() {
    return tipoCon == kPostgreSQL ? static_cast<soci::postgresql_session_backend*>(sql.get_backend())->conn_ : nullptr;
  }
};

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

std::string NomeUnico(const TnClientDataSet& ds, std::string nome) {
  if (!ds.FindField(nome)) return nome;
  for (int i = 1;; ++i) {
    std::string outro = nome + "_" + std::to_string(i);
    if (!ds.FindField(outro)) return outro;
  }
}

// Firebird's statement type, to keep the read-only session to queries.
bool EhConsultaFB(soci::statement& st) {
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

bool EhNumericoExatoFB(const XSQLVAR& var) {
  const auto tipo = var.sqltype & ~1;
  return tipo == SQL_SHORT || tipo == SQL_LONG || tipo == SQL_INT64;
}

// Asks Firebird for the parameter in another type; it converts, with its own
// range checks, to the one it described.
void PedirComoFB(XSQLVAR& var, short tipo, short tamanho) {
  var.sqltype = static_cast<short>(tipo | (var.sqltype & 1));
  var.sqllen = tamanho;
  var.sqlscale = 0;
}

// What SOCI 4.0.3 binds wrongly to a Firebird parameter is bound another way.
// A number into a narrower column would be cut silently (70000 into SMALLINT
// gives 4464): integers go as BIGINT, floats as DOUBLE, texts as text.
// Text to a blob (a MEMO column) goes through a blob; a BOOLEAN goes as its
// text ("TRUE"/"FALSE").
void AjustarParametrosFB(soci::statement& st, std::vector<TnVinculo>& vinculos) {
  XSQLDA* entrada = static_cast<soci::firebird_statement_backend*>(st.get_backend())->sqlda2p_;
  for (std::size_t k = 0; entrada && k < vinculos.size() && k < static_cast<std::size_t>(entrada->sqld); ++k) {
    XSQLVAR& var = entrada->sqlvar[k];
    TnVinculo& v = vinculos[k];
    const auto tipo = var.sqltype & ~1;
    if (EhNumericoExatoFB(var)) {
      if (v.tipo == TnTipoVinculo::Inteiro || v.tipo == TnTipoVinculo::Int64) {
        PedirComoFB(var, SQL_INT64, sizeof(ISC_INT64));
        v.tipo = TnTipoVinculo::Int64;
      } else if (v.tipo == TnTipoVinculo::Real) {
        PedirComoFB(var, SQL_DOUBLE, sizeof(double));
      } else if (v.tipo == TnTipoVinculo::Texto) {
        PedirComoFB(var, SQL_VARYING, 64);
      }
    } else if (tipo == SQL_BLOB && v.tipo == TnTipoVinculo::Texto) {
      v.tipo = TnTipoVinculo::Blob;
    } else if (tipo == SQL_BOOLEAN && v.tipo != TnTipoVinculo::Nulo) {
      PedirComoFB(var, SQL_VARYING, 5);
      v.tipo = TnTipoVinculo::Texto;
      v.booleano = true;
    }
  }
}

}  // namespace

// ---- The connection ---------------------------------------------------------------

struct TnDMConexao::TImpl {
  std::string banco;
  std::string bancoMascarado;
  int tipoCon = kFirebird;
  std::unique_ptr<TnSessao> principal;
  std::unique_ptr<TnSessao> leitura;  // read-only, opened on first use
  int nivel = 0;
  bool desfeita = false;
  std::vector<std::function<void()>> aoConfirmar;  // run after the real commit
  TnMapaTexto<std::shared_ptr<const TnAnalise>> analises;

  struct TnResultado {
    std::unique_ptr<TnClientDataSet> dataset;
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
  void ComandoTransacao(const std::string& sql);
  void DesfazerReal();
};

std::unique_ptr<TnSessao> TnDMConexao::TImpl::AbrirSessao(bool somenteLeitura) const {
  std::unique_ptr<TnSessao> s;
  try {
    const std::string texto = TextoConexaoDriver(banco);
    const soci::backend_factory& fabrica =
        tipoCon == kPostgreSQL ? static_cast<const soci::backend_factory&>(soci::postgresql) : soci::firebird;
    s = std::make_unique<TnSessao>(fabrica, texto, tipoCon);
  } catch (const std::exception& e) {
    const auto* fb = dynamic_cast<const soci::firebird_soci_error*>(&e);
    const auto* se = dynamic_cast<const soci::soci_error*>(&e);
    throw EnBancoDados("Não foi possível abrir o banco de dados " + bancoMascarado + ": " +
                           MensagemPostgres(se ? se->get_error_message() : e.what()),
                       "",
                       fb ? CodigosStatusFirebird(fb->status_.data(), fb->status_.size())
                          : std::vector<std::int64_t>{},
                       tipoCon == kPostgreSQL && se ? "08006" : "");
  }
  if (somenteLeitura && tipoCon == kPostgreSQL) ComandoPG(*s, "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
  return s;
}

TnSessao& TnDMConexao::TImpl::Leitura() {
  if (!leitura) leitura = AbrirSessao(true);
  return *leitura;
}

void TnDMConexao::TImpl::LimparComandos() {
  if (principal) principal->comandos.clear();
  if (leitura) leitura->comandos.clear();
}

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
  if (analises.size() >= kMaximoAnalises) analises.clear();
  analises.emplace(std::string(texto.sql), a);
  return a;
}

std::vector<TnValorParametro> TnDMConexao::TImpl::ValoresPorNome(const TnAnalise& a, const TnParametros& p,
                                                                 const TnTexto& texto) const {
  const auto& nomes = a.parametros.nomes;
  std::vector<TnValorParametro> r;
  r.reserve(nomes.size());
  if (p.PorPosicao()) {
    if (p.Posicionais().size() != nomes.size())
      throw EnBancoDados(MensagemQuantidadeParametros(nomes, p.Posicionais().size()), texto.Descricao());
    for (const auto& v : p.Posicionais()) r.push_back({&v, std::nullopt});
    return r;
  }
  for (const auto& nome : nomes) {
    const TnParametro* encontrado = p.Procurar(nome);
    if (!encontrado) throw EnBancoDados("Parâmetro :" + nome + " não informado", texto.Descricao());
    r.push_back({&encontrado->valor, encontrado->tipo});
  }
  return r;
}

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
    if (plano.tipos[i] == TnTipoVinculo::Decimal)  // Firebird casts at the value's scale
      plano.chave.push_back(static_cast<char>('A' + std::get<TnDecimal>(valores[i].valor->Bruto()).Escala()));
  }
  if (a.ddl) plano.guardar = false;
  return plano;
}

// PostgreSQL's parameters are bound by name (SOCI numbers them): SOCI names
// a failed statement's parameters and needs them named.
std::string NomeVinculoPG(std::size_t i) { return "P" + std::to_string(i + 1); }

// The type a placeholder is cast to ("" for none): where the engine cannot
// tell it (a typed null; a decimal in ":P * 2") or would lose something.
std::string TipoDoMarcador(const TnValorParametro& v, TnTipoVinculo tipo, int tipoCon) {
  const bool pg = tipoCon == kPostgreSQL;
  if (tipo == TnTipoVinculo::Decimal && (!v.tipo || *v.tipo == TnTipoCampo::FMTBCD))
    return pg ? "NUMERIC" : "NUMERIC(18," + std::to_string(std::get<TnDecimal>(v.valor->Bruto()).Escala()) + ")";
  if (v.tipo) return NomeTipoSQL(*v.tipo, tipoCon);
  if (pg && tipo == TnTipoVinculo::Blob) return "BYTEA";
  if (!pg && tipo == TnTipoVinculo::Momento) return "VARCHAR(30)";  // Firebird's own conversion keeps the milliseconds
  return "";
}

// The placeholders: Firebird "?" per occurrence, PostgreSQL ":Pn" per distinct
// name.
std::string MontarTexto(const TnAnaliseParametros& pa, const TnPlano& plano,
                        const std::vector<TnValorParametro>& valores, int tipoCon) {
  std::string texto = pa.trechos[0];
  for (std::size_t k = 0; k < pa.ocorrencias.size(); ++k) {
    const auto i = static_cast<std::size_t>(pa.ocorrencias[k]);
    const std::string marcador = tipoCon == kPostgreSQL ? ":" + NomeVinculoPG(i) : "?";
    const std::string tipoSQL = TipoDoMarcador(valores[i], plano.tipos[i], tipoCon);
    texto += tipoSQL.empty() ? marcador : "CAST(" + marcador + " AS " + tipoSQL + ")";
    texto += pa.trechos[k + 1];
  }
  return texto;
}

std::unique_ptr<TnComando> TnDMConexao::TImpl::Preparar(TnSessao& sessao, const TnAnalise& a, const TnPlano& plano,
                                                        bool somenteLeitura) const {
  const auto& pa = a.parametros;
  auto c = std::make_unique<TnComando>(sessao.sql, sessao.ConexaoPG());
  const std::size_t nVinculos = tipoCon == kPostgreSQL ? plano.tipos.size() : pa.ocorrencias.size();
  c->vinculos.resize(nVinculos);  // never resized again: the statement keeps references
  for (std::size_t k = 0; k < nVinculos; ++k) {
    c->vinculos[k].tipo = plano.tipos[tipoCon == kPostgreSQL ? k : static_cast<std::size_t>(pa.ocorrencias[k])];
    if (tipoCon == kPostgreSQL) c->vinculos[k].nome = NomeVinculoPG(k);
  }
  c->st.alloc();
  c->st.prepare(plano.texto, plano.guardar ? soci::details::st_repeatable_query : soci::details::st_one_time_query);
  if (somenteLeitura && tipoCon == kFirebird && !EhConsultaFB(c->st))
    throw std::invalid_argument("A transação de leitura aceita somente consultas");
  if (tipoCon == kFirebird) AjustarParametrosFB(c->st, c->vinculos);
  for (auto& v : c->vinculos) VincularNaSOCI(c->st, sessao.sql, v, tipoCon);
  if (tipoCon == kFirebird) {
    // Columns are bound by the types Firebird describes: SOCI's dynamic rows
    // cannot read blobs.
    XSQLDA* colunas = static_cast<soci::firebird_statement_backend*>(c->st.get_backend())->sqldap_;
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
    const bool temDados = c.st.execute(true);
    if (c.colunasFB.empty())
      r.afetadas = LinhasAfetadas(c.st);
    else if (querDados)
      r.dataset = LerFirebird(c, temDados, maxLinhas);
  } else {
    // Rows are read from libpq's result: exact numerics, bytea, milliseconds.
    c.st.execute(false);
    const PGresult* res = static_cast<soci::postgresql_statement_backend*>(c.st.get_backend())->result_;
    if (!res || PQresultStatus(res) != PGRES_TUPLES_OK)
      r.afetadas = LinhasAfetadas(c.st);
    else if (querDados)
      r.dataset = LerPostgres(res, maxLinhas);
  }
  if (querDados && !r.dataset) {
    r.dataset = std::make_unique<TnClientDataSet>();
    r.dataset->CreateDataSet();
  }
  return r;
}

std::unique_ptr<TnClientDataSet> TnDMConexao::TImpl::LerFirebird(TnComando& c, bool temDados, int maxLinhas) const {
  auto ds = std::make_unique<TnClientDataSet>();
  for (const auto& def : c.camposFB) ds->AdicionarCampo(NomeUnico(*ds, def.nome), def.tipo);
  ds->CreateDataSet();
  TnValores linha(c.colunasFB.size());
  int lidas = 0;
  for (bool ha = temDados; ha && (maxLinhas < 0 || lidas < maxLinhas); ha = c.st.fetch(), ++lidas) {
    for (std::size_t i = 0; i < c.colunasFB.size(); ++i) linha[i] = ValorColunaFB(c.sessao, c.colunasFB[i]);
    ds->AdicionarLinha(linha);
  }
  return ds;
}

std::unique_ptr<TnClientDataSet> TnDMConexao::TImpl::LerPostgres(const PGresult* res, int maxLinhas) const {
  auto ds = std::make_unique<TnClientDataSet>();
  const int nCampos = PQnfields(res);
  std::vector<unsigned> tipos(static_cast<std::size_t>(nCampos));
  for (int j = 0; j < nCampos; ++j) {
    tipos[static_cast<std::size_t>(j)] = PQftype(res, j);
    // PostgreSQL folds unquoted names to lower case; the system names columns in upper case.
    ds->AdicionarCampo(NomeUnico(*ds, EmMaiusculas(PQfname(res, j))), DefTipoPostgres(PQftype(res, j), PQfmod(res, j)));
  }
  int linhas = PQntuples(res);
  if (maxLinhas >= 0) linhas = std::min(linhas, maxLinhas);
  ds->CreateDataSet();
  ds->ReservarLinhas(static_cast<std::size_t>(linhas));
  TnValores linha(static_cast<std::size_t>(nCampos));
  for (int i = 0; i < linhas; ++i) {
    for (int j = 0; j < nCampos; ++j) {
      linha[static_cast<std::size_t>(j)] = TnValor();
      if (PQgetisnull(res, i, j)) continue;
      linha[static_cast<std::size_t>(j)] = ValorDoTextoPostgres(tipos[static_cast<std::size_t>(j)],
                              std::string_view(PQgetvalue(res, i, j), static_cast<std::size_t>(PQgetlength(res, i, j))));
    }
    ds->AdicionarLinha(linha);
  }
  return ds;
}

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
    if (tipoCon == kFirebird) sessao.sql.rollback();
  } catch (...) {
    // the statement's own error is the one to report
  }
}

void TnDMConexao::TImpl::EfetivarReal() {
  try {
    if (tipoCon == kPostgreSQL && PQtransactionStatus(principal->ConexaoPG()) == PQTRANS_INERROR)
      throw EnBancoDados("A transação está em erro e foi desfeita", "Commit");
    principal->sql.commit();
  } catch (const EnBancoDados&) {
    DesfazerReal();
    throw;
  } catch (const std::exception& e) {
    DesfazerReal();
    LancarErroBanco(e, "Commit");
  }
  const auto confirmados = std::move(aoConfirmar);
  aoConfirmar.clear();
  for (const auto& f : confirmados) {
    try {
      f();
    } catch (const std::exception& e) {
      LogarExcecao("TnDMConexao", e);
    }
  }
}

void TnDMConexao::TImpl::DesfazerReal() {
  aoConfirmar.clear();
  try {
    principal->sql.rollback();
  } catch (...) {
    // a broken connection has nothing left to roll back
  }
}

TnDMConexao::TImpl::TnResultado TnDMConexao::TImpl::Rodar(TnSessao& sessao, std::string_view textoOuNome,
                                                           const TnParametros& p, int maxLinhas, bool querDados) {
  const bool ehPrincipal = &sessao == principal.get();
  const TnTexto texto = ResolverTexto(textoOuNome, tipoCon);
  if (ehPrincipal && desfeita) throw EnTransacaoDesfeita(texto.Descricao());
  const auto analise = Analisar(texto);
  const auto valores = ValoresPorNome(*analise, p, texto);
  TnPlano plano = Planejar(*analise, valores);
  if (analise->ddl) LimparComandos();  // Firebird refuses DDL on tables a prepared statement holds

  const bool emTransacao = ehPrincipal && nivel > 0;
  // Firebird undoes just the failed statement; PostgreSQL would abort the
  // whole transaction, so each statement runs under a savepoint there.
  const bool pontoSalvamento = emTransacao && tipoCon == kPostgreSQL;
  if (pontoSalvamento) ComandoPG(sessao, "SAVEPOINT tavirel_comando");
  std::unique_ptr<TnComando> avulso;
  try {
    TnComando* c = nullptr;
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
        if (sessao.comandos.size() >= kMaximoComandosPreparados) sessao.comandos.clear();
        sessao.comandos.emplace(plano.chave, std::move(avulso));
      }
    }
    Carregar(*c, *analise, valores);
    TnResultado r = Executar(*c, maxLinhas, querDados);
    if (pontoSalvamento) ComandoPG(sessao, "RELEASE SAVEPOINT tavirel_comando");
    if (!emTransacao) EfetivarAutomatico(sessao);
    return r;
  } catch (const std::exception& e) {
    if (pontoSalvamento) {
      try {
        ComandoPG(sessao, "ROLLBACK TO SAVEPOINT tavirel_comando");
      } catch (...) {
        desfeita = true;  // the transaction cannot be trusted any more
      }
    }
    if (!emTransacao) DesfazerAutomatico(sessao);
    // A failed statement may be unusable (a table changed under it): prepare it afresh next time.
    sessao.comandos.erase(plano.chave);
    if (dynamic_cast<const EnBancoDados*>(&e)) throw;
    LancarErroBanco(e, texto.Descricao());
  }
}

TnDMConexao::TnDMConexao(std::unique_ptr<TImpl> impl) : impl_(std::move(impl)) {}

TnDMConexao::~TnDMConexao() {
  if (impl_ && impl_->principal && impl_->nivel > 0) impl_->DesfazerReal();
}

std::unique_ptr<TnDMConexao> TnDMConexao::Conectar(const std::string& banco) {
  auto impl = std::make_unique<TImpl>();
  impl->banco = banco;
  impl->bancoMascarado = MascararBanco(banco);
  impl->tipoCon = fw::TipoConDoBanco(banco);
  impl->principal = impl->AbrirSessao(false);
  return std::unique_ptr<TnDMConexao>(new TnDMConexao(std::move(impl)));
}

void TnDMConexao::CriarBanco(const std::string& banco) { CriarBancoFisico(banco); }
bool TnDMConexao::BancoExiste(const std::string& banco) { return BancoExisteFisico(banco); }
int TnDMConexao::TipoConDoBanco(std::string_view banco) { return fw::TipoConDoBanco(banco); }
std::string TnDMConexao::MascararBanco(std::string_view banco) { return fw::MascararBanco(banco); }

std::unique_ptr<TnDMConexao> TnDMConexao::NovaConexao() const { return Conectar(impl_->banco); }

int TnDMConexao::PegarTipoCon() const { return impl_->tipoCon; }
const std::string& TnDMConexao::Banco() const { return impl_->bancoMascarado; }

namespace {
void ValidarTransacao(int n) {
  if (n != 1) throw std::invalid_argument("Somente a transação 1 é suportada (pedida a " + std::to_string(n) + ")");
}
}  // namespace

void TnDMConexao::StartTransaction(int n) {
  ValidarTransacao(n);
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
  if (impl_->nivel == 1) {
    try {
      impl_->EfetivarReal();
    } catch (...) {
      impl_->desfeita = true;
      throw;
    }
  }
  --impl_->nivel;
}

void TnDMConexao::RollBack(int n) {
  ValidarTransacao(n);
  if (impl_->nivel == 0) return;
  if (!impl_->desfeita) impl_->DesfazerReal();
  --impl_->nivel;
  impl_->desfeita = impl_->nivel > 0;
}

bool TnDMConexao::InTransaction(int n) const {
  ValidarTransacao(n);
  return impl_->nivel > 0;
}

void TnDMConexao::CommitAll() {
  if (impl_->nivel == 0) return;
  if (impl_->desfeita) throw EnTransacaoDesfeita("CommitAll");
  try {
    impl_->EfetivarReal();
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

void TnDMConexao::AoConfirmar(std::function<void()> f) {
  if (impl_->nivel == 0) {
    f();
    return;
  }
  impl_->aoConfirmar.push_back(std::move(f));
}

namespace {
std::string ComandoPonto(std::string_view prefixo, std::string_view nome) {
  if (nome.empty() || !std::all_of(nome.begin(), nome.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
      }))
    throw std::invalid_argument("Nome de ponto de salvamento inválido: " + std::string(nome));
  return std::string(prefixo) + std::string(nome);
}
}  // namespace

void TnDMConexao::TImpl::ComandoTransacao(const std::string& sql) {
  if (nivel == 0) throw std::logic_error("Ponto de salvamento fora da transação 1: " + sql);
  if (desfeita) throw EnTransacaoDesfeita(sql);
  try {
    if (tipoCon == kPostgreSQL)
      ComandoPG(*principal, sql.c_str());
    else
      principal->sql << sql;
  } catch (const EnBancoDados&) {
    throw;
  } catch (const std::exception& e) {
    LancarErroBanco(e, sql);
  }
}

void TnDMConexao::CriarPontoSalvamento(std::string_view nome) { impl_->ComandoTransacao(ComandoPonto("SAVEPOINT ", nome)); }
void TnDMConexao::DesfazerAtePonto(std::string_view nome) {
  impl_->ComandoTransacao(ComandoPonto("ROLLBACK TO SAVEPOINT ", nome));
}
void TnDMConexao::LiberarPonto(std::string_view nome) {
  impl_->ComandoTransacao(ComandoPonto("RELEASE SAVEPOINT ", nome));
}

std::unique_ptr<TnClientDataSet> TnDMConexao::Abrir(std::string_view sql, const TnParametros& p, int maxLinhas) {
  auto ds = impl_->Rodar(*impl_->principal, sql, p, maxLinhas, true).dataset;
  ds->DefinirOrigem({this, std::string(sql), p, false, maxLinhas});
  return ds;
}

std::int64_t TnDMConexao::Executar(std::string_view sql, const TnParametros& p) {
  return impl_->Rodar(*impl_->principal, sql, p, -1, false).afetadas;
}

std::unique_ptr<TnClientDataSet> TnDMConexao::AbrirRO(std::string_view sql, const TnParametros& p, int maxLinhas) {
  auto ds = impl_->Rodar(impl_->Leitura(), sql, p, maxLinhas, true).dataset;
  ds->DefinirOrigem({this, std::string(sql), p, true, maxLinhas});
  return ds;
}

void TnDMConexao::LimparCacheSQL() { impl_->LimparComandos(); }

std::size_t TnDMConexao::TamanhoCacheSQL() const {
  return impl_->principal->comandos.size() + (impl_->leitura ? impl_->leitura->comandos.size() : 0);
}

}  // namespace fw
