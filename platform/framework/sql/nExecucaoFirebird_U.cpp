/*
 * Executes Firebird statements through the client API on handles that belong to a SOCI session.
 * ExecutarSemLinhasFB loads bound values into a statement SOCI has prepared, runs it and reads the
 * affected row count. TnBlocoInsercaoFB instead builds its own EXECUTE BLOCK text, prepares and
 * describes it once in the constructor, and reloads the same parameter descriptor on each Inserir.
 * Both take their transaction from TransacaoFB, so their writes share the session's transaction
 * and nothing here commits them. A block keeps a reference to the session and a pointer to its
 * database handle, so the session must outlive it.
 */
#include "nExecucaoFirebird_U.h"

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <variant>

#include "nParametrosSQL_U.h"
#include "nVinculoSQL_U.h"

// SOCI's Firebird library keeps the session's transaction handle (and the
// call that starts it) to itself; the handle is reached through its member,
// named here once. An explicit instantiation may name a private member.
template <isc_tr_handle soci::firebird_session_backend::*M>
struct TnTransacaoSessaoFB {
  friend isc_tr_handle soci::firebird_session_backend::*MembroTransacaoFB() { return M; }
};
// The friend above is invisible to ordinary name lookup, so TransacaoFB needs this declaration to
// call it.
isc_tr_handle soci::firebird_session_backend::*MembroTransacaoFB();
// This instantiation gives the function its body; without it the call would not link.
template struct TnTransacaoSessaoFB<&soci::firebird_session_backend::trhp_>;

namespace fw {

namespace {

// The session's transaction, started as SOCI would start it when none is open.
isc_tr_handle* TransacaoFB(soci::session& sessao) {
  // The dereference binds tighter than the member access, so the backend object comes first and
  // its member second. The cast is unchecked: the session must be a Firebird one.
  isc_tr_handle& transacao = *static_cast<soci::firebird_session_backend*>(sessao.get_backend()).*MembroTransacaoFB();
  if (!transacao) sessao.begin();
  return &transacao;
}

// The engine's message as SOCI words it: each line of the status vector.
[[noreturn]] void LancarErroFB(const ISC_STATUS* status) {
  char linha[soci::SOCI_FIREBIRD_ERRMSG];
  const ISC_STATUS* p = status;
  std::string mensagem;
  // fb_interpret moves p forward one message per call and returns zero at the end. The first line
  // is read apart so that no newline precedes it.
  if (fb_interpret(linha, sizeof linha, &p)) mensagem = linha;
  while (fb_interpret(linha, sizeof linha, &p)) mensagem += std::string("\n") + linha;
  throw soci::firebird_soci_error(mensagem, status);
}

// Firebird's count of the rows the last execute inserted, updated or
// deleted; none (DDL, some procedures) is zero.
std::int64_t LinhasDoUltimoFB(isc_stmt_handle& comando) {
  ISC_STATUS_ARRAY status{};
  const char pedido[] = {isc_info_sql_records};
  char resposta[64] = {};
  // The statement has already run by now, so a failed count query answers zero instead of
  // throwing.
  if (isc_dsql_sql_info(status, &comando, sizeof pedido, pedido, sizeof resposta, resposta) ||
      resposta[0] != isc_info_sql_records)
    return 0;
  std::int64_t total = 0;
  // Each item is one byte of kind, two bytes of length, then the value; starting at 3 skips the
  // header of the enclosing records item. Five inserted rows arrive as the insert kind, length 4,
  // value 5.
  for (const char* p = resposta + 3; p < resposta + sizeof resposta && *p != isc_info_end;) {
    const char item = *p++;
    const short tamanho = static_cast<short>(isc_vax_integer(p, 2));
    p += 2;
    if (item == isc_info_req_insert_count || item == isc_info_req_update_count || item == isc_info_req_delete_count)
      total += isc_vax_integer(p, tamanho);
    p += tamanho;
  }
  return total;
}

}  // namespace

std::int64_t ExecutarSemLinhasFB(soci::statement& st, soci::session& sessao, TnVinculos& vinculos) {
  auto* comando = static_cast<soci::firebird_statement_backend*>(st.get_backend());
  // The values must be in place first, because the execute below reads them through the descriptor
  // sqlda2p_.
  vinculos.EntregarFB(st);
  XSQLDA* entrada = comando->sqlda2p_ && comando->sqlda2p_->sqld > 0 ? comando->sqlda2p_ : nullptr;
  ISC_STATUS_ARRAY status{};
  if (isc_dsql_execute(status, TransacaoFB(sessao), &comando->stmtp_, SQL_DIALECT_V6, entrada))
    LancarErroFB(status);
  return LinhasDoUltimoFB(comando->stmtp_);
}

// ---- Many rows in one block ----------------------------------------------------

namespace {

// Names are joined to the statement text unquoted, so anything but a plain identifier throws.
const std::string& NomeSimples(const std::string& nome) {
  if (!EhIdentificadorSQL(nome)) throw std::invalid_argument("Nome inválido para inserir em bloco: \"" + nome + "\"");
  return nome;
}

// EXECUTE BLOCK (V0_0 TYPE OF COLUMN T.A = ?, ...) AS BEGIN
//   INSERT INTO T (A, ...) VALUES (:V0_0, ...); ... END
std::string TextoBloco(const std::string& tabela, const std::vector<std::string>& colunas, std::size_t linhas) {
  // For table T, columns A and B and two rows, the parameters come out as V0_0, V0_1, V1_0, V1_1.
  // That row-by-row order is the one in which Inserir reads its values.
  std::string lista;
  for (const std::string& c : colunas) lista += (lista.empty() ? "" : ", ") + NomeSimples(c);
  std::string cabecalho, corpo;
  for (std::size_t l = 0; l < linhas; ++l) {
    corpo += "INSERT INTO " + NomeSimples(tabela) + " (" + lista + ") VALUES (";
    for (std::size_t c = 0; c < colunas.size(); ++c) {
      const std::string nome = "V" + std::to_string(l) + "_" + std::to_string(c);
      cabecalho += (cabecalho.empty() ? "" : ", ") + nome + " TYPE OF COLUMN " + tabela + "." + colunas[c] + " = ?";
      corpo += (c ? ", :" : ":") + nome;
    }
    corpo += "); ";
  }
  return "EXECUTE BLOCK (" + cabecalho + ") AS BEGIN " + corpo + "END";
}

struct TnXSQLDA {
  XSQLDA* da = nullptr;
  ~TnXSQLDA() { std::free(da); }
  void Dimensionar(short n) {
    da = static_cast<XSQLDA*>(std::realloc(da, XSQLDA_LENGTH(n)));
    if (!da) throw std::bad_alloc();
    da->version = SQLDA_VERSION1;
    // sqln is the room available; the describe call reports the number of parameters in sqld.
    da->sqln = n;
  }
};

// One parameter's storage: a number, or a text's bytes.
struct TnParametroFB {
  short tipoDescrito = 0;  // the column's type, as Firebird describes it
  short charsetDescrito = 0;
  // Minus one marks a null, zero a present value.
  short indicador = 0;
  union {
    ISC_INT64 inteiro;
    double real;
    ISC_DATE data;
    ISC_TIMESTAMP momento;
  } numero{};
  std::string texto;
};

}  // namespace

// entrada and parametros run in parallel: once loaded, descriptor entry k points into
// parametros[k], so the vector must not be resized between loading and executing.
struct TnBlocoInsercaoFB::TImpl {
  soci::session& sessao;
  isc_db_handle* banco = nullptr;
  isc_stmt_handle comando = 0;
  TnXSQLDA entrada;
  std::vector<TnParametroFB> parametros;
  std::size_t linhas = 0;

  explicit TImpl(soci::session& s) : sessao(s) {}
  // impl_ is already built when the block's constructor body runs, so a statement allocated there
  // is dropped even if a later step throws.
  ~TImpl() {
    ISC_STATUS_ARRAY status{};
    if (comando) isc_dsql_free_statement(status, &comando, DSQL_drop);
  }
  void Carregar(XSQLVAR& var, TnParametroFB& p, const TnValor& v);
};

void TnBlocoInsercaoFB::TImpl::Carregar(XSQLVAR& var, TnParametroFB& p, const TnValor& v) {
  var.sqlind = &p.indicador;
  // Only the decimal case sets a scale; without this reset a parameter would keep the one from an
  // earlier row set.
  var.sqlscale = 0;
  p.indicador = 0;
  const auto comoInteiro = [&](std::int64_t n) {
    // The low bit marks the type as nullable, which makes Firebird read the indicator.
    var.sqltype = SQL_INT64 | 1;
    var.sqllen = sizeof(ISC_INT64);
    p.numero.inteiro = n;
    var.sqldata = reinterpret_cast<ISC_SCHAR*>(&p.numero.inteiro);
  };
  const auto comoTexto = [&](std::string t) {
    const short tipo = p.tipoDescrito & ~1;
    var.sqltype = SQL_TEXT | 1;
    // For text, sqlsubtype carries the character set, so the column's own is restored; a text sent
    // to a column of another type goes with 0.
    var.sqlsubtype = tipo == SQL_TEXT || tipo == SQL_VARYING ? p.charsetDescrito : 0;
    p.texto = std::move(t);
    // The length is a signed short. Aceita's limit of 32000 bytes keeps it in range, and nothing
    // here checks it again.
    var.sqllen = static_cast<ISC_SHORT>(p.texto.size());
    var.sqldata = p.texto.data();
  };
  std::visit(TnSobrecarga{
                 [&](std::monostate) {
                   comoTexto({});
                   // A null travels as an empty text whatever the column's type; the indicator
                   // makes it null.
                   p.indicador = -1;
                 },
                 [&](std::int16_t n) { comoInteiro(n); },
                 [&](std::int32_t n) { comoInteiro(n); },
                 [&](std::int64_t n) { comoInteiro(n); },
                 [&](const TnDecimal& d) {
                   // Exact: the units at the value's scale; Firebird rounds to the column's.
                   const __int128 u = d.Unidades();
                   // 12.34 at scale 2 goes as the integer 1234 with sqlscale -2. Units beyond 64
                   // bits or a scale above 18 go as text, which Firebird converts.
                   if (u >= INT64_MIN && u <= INT64_MAX && d.Escala() <= 18) {
                     comoInteiro(static_cast<std::int64_t>(u));
                     var.sqlscale = static_cast<short>(-d.Escala());
                   } else {
                     comoTexto(d.ParaTexto());
                   }
                 },
                 [&](double x) {
                   var.sqltype = SQL_DOUBLE | 1;
                   var.sqllen = sizeof(double);
                   p.numero.real = x;
                   var.sqldata = reinterpret_cast<ISC_SCHAR*>(&p.numero.real);
                 },
                 [&](const std::string& t) { comoTexto(t); },
                 [&](const TnData& d) {
                   std::tm tm{};
                   // tm counts years from 1900 and months from zero: 15/03/2024 becomes 124, 2 and
                   // 15.
                   tm.tm_year = d.Ano() - 1900;
                   tm.tm_mon = d.Mes() - 1;
                   tm.tm_mday = d.Dia();
                   isc_encode_sql_date(&tm, &p.numero.data);
                   var.sqltype = SQL_TYPE_DATE | 1;
                   var.sqllen = sizeof(ISC_DATE);
                   var.sqldata = reinterpret_cast<ISC_SCHAR*>(&p.numero.data);
                 },
                 [&](const TnDataHora& h) {
                   const TnData d = h.Data();
                   std::tm tm{};
                   tm.tm_year = d.Ano() - 1900;
                   tm.tm_mon = d.Mes() - 1;
                   tm.tm_mday = d.Dia();
                   isc_encode_sql_date(&tm, &p.numero.momento.timestamp_date);
                   // Firebird counts the time of day in ten-thousandths of a second.
                   p.numero.momento.timestamp_time = static_cast<ISC_TIME>(h.MilissegundosDoDia()) * 10;
                   var.sqltype = SQL_TIMESTAMP | 1;
                   var.sqllen = sizeof(ISC_TIMESTAMP);
                   var.sqldata = reinterpret_cast<ISC_SCHAR*>(&p.numero.momento);
                 },
                 [&](bool) { throw std::logic_error("Valor lógico em inserção em bloco"); },
                 [&](const TnBlob&) { throw std::logic_error("Blob em inserção em bloco"); },
             },
             v.Bruto());
}

TnBlocoInsercaoFB::TnBlocoInsercaoFB(soci::session& sessao, const std::string& tabela,
                                     const std::vector<std::string>& colunas, std::size_t linhas)
    : impl_(std::make_unique<TImpl>(sessao)) {
  TImpl& i = *impl_;
  i.linhas = linhas;
  i.banco = &static_cast<soci::firebird_session_backend*>(sessao.get_backend())->dbhp_;
  const std::string texto = TextoBloco(tabela, colunas, linhas);
  ISC_STATUS_ARRAY status{};
  if (isc_dsql_allocate_statement(status, i.banco, &i.comando)) LancarErroFB(status);
  if (isc_dsql_prepare(status, TransacaoFB(sessao), &i.comando, 0, texto.c_str(), SQL_DIALECT_V6, nullptr))
    LancarErroFB(status);
  const auto n = static_cast<short>(linhas * colunas.size());
  i.entrada.Dimensionar(n);
  if (isc_dsql_describe_bind(status, &i.comando, SQL_DIALECT_V6, i.entrada.da)) LancarErroFB(status);
  // The loading loop and the caller's array both rely on one parameter per row and column, so
  // another count stops here.
  if (i.entrada.da->sqld != n) throw std::logic_error("Bloco de inserção com parâmetros inesperados: " + tabela);
  i.parametros.resize(static_cast<std::size_t>(n));
  for (short k = 0; k < n; ++k) {
    // Kept apart because Carregar overwrites the descriptor's type and subtype; a second Inserir
    // would otherwise see the first one's types.
    i.parametros[static_cast<std::size_t>(k)].tipoDescrito = i.entrada.da->sqlvar[k].sqltype;
    i.parametros[static_cast<std::size_t>(k)].charsetDescrito = i.entrada.da->sqlvar[k].sqlsubtype;
  }
}

// Defined here because unique_ptr needs the complete TImpl to destroy it.
TnBlocoInsercaoFB::~TnBlocoInsercaoFB() = default;

// To be asked before Inserir: Carregar throws on a boolean or blob but does not measure texts. The
// size is in bytes, and a null is accepted.
bool TnBlocoInsercaoFB::Aceita(const TnValor& v) {
  if (const auto* t = std::get_if<std::string>(&v.Bruto())) return t->size() <= kMaiorTexto;
  return !std::holds_alternative<bool>(v.Bruto()) && !std::holds_alternative<TnBlob>(v.Bruto());
}

// The array must hold rows times columns values. With two columns, row 1 column 0 is primeiro[2]
// and feeds V1_0.
std::int64_t TnBlocoInsercaoFB::Inserir(const TnValor* primeiro) {
  TImpl& i = *impl_;
  for (std::size_t k = 0; k < i.parametros.size(); ++k) i.Carregar(i.entrada.da->sqlvar[k], i.parametros[k], primeiro[k]);
  ISC_STATUS_ARRAY status{};
  if (isc_dsql_execute(status, TransacaoFB(i.sessao), &i.comando, SQL_DIALECT_V6, i.entrada.da)) LancarErroFB(status);
  // Each INSERT in the block writes one row and a failure throws, so the prepared row count is the
  // answer.
  return static_cast<std::int64_t>(i.linhas);
}

}  // namespace fw
