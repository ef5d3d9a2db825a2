/*
 * Runs SQL on Firebird or PostgreSQL through SOCI, with nested transactions, savepoints and cached
 * prepared statements. Each statement goes through Rodar: resolve and translate the text, plan it,
 * find or prepare the statement, load the values, execute, and then commit or undo when it stands
 * alone. A main session carries transaction 1, and a second read-only session is opened when first
 * needed. The nesting level, the undone flag, the open statement savepoint and the commit
 * callbacks are shared state, so the transaction methods must change them together. Errors leave
 * the engine-facing steps as EnBancoDados.
 */
#include "nDMConexao_U.h"

#include <ibase.h>
#include <libpq-fe.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nEnderecoBanco_U.h"
#include "nErroBanco_U.h"
#include "nExecucaoFirebird_U.h"
#include "nLeituraLinhas_U.h"
#include "platform/framework/values/nLog_U.h"
#include "nTraducaoSQL_U.h"
#include "nVinculoSQL_U.h"

namespace fw {

namespace {

constexpr int kFirebird = kTipoConFirebird;
constexpr int kPostgreSQL = kTipoConPostgreSQL;
// A full cache is emptied whole before the next entry goes in, so no order of use is tracked.
constexpr std::size_t kMaximoComandosPreparados = 400;
constexpr std::size_t kMaximoAnalises = 2000;

// ---- Database errors ------------------------------------------------------

// SOCI prefixes PostgreSQL's message ("Cannot execute query. Fatal error.
// ERROR:  ..."); the server's own words start after "ERROR:".
std::string MensagemPostgres(std::string msg) {
  // The 8 is the length of "ERROR:  " with its two blanks, so the message starts at the first word
  // after them.
  if (const auto p = msg.find("ERROR:  "); p != std::string::npos) msg.erase(0, p + 8);
  while (!msg.empty() && std::isspace(static_cast<unsigned char>(msg.back()))) msg.pop_back();
  return msg;
}

// The engine's error as EnBancoDados. SOCI's what() lists the parameter
// values; only the bare message is kept.
[[noreturn]] void LancarErroBanco(const std::exception& e, const std::string& comando) {
  // The engine-specific types are tested before their base soci_error; the other way round, the
  // status codes and the SQLSTATE would be lost.
  if (const auto* fb = dynamic_cast<const soci::firebird_soci_error*>(&e))
    throw EnBancoDados(fb->get_error_message(), comando,
                       CodigosStatusFirebird(fb->status_.data(), fb->status_.size()));
  if (const auto* pg = dynamic_cast<const soci::postgresql_soci_error*>(&e))
    throw EnBancoDados(MensagemPostgres(pg->get_error_message()), comando, {}, pg->sqlstate());
  if (const auto* se = dynamic_cast<const soci::soci_error*>(&e))
    throw EnBancoDados(MensagemPostgres(se->get_error_message()), comando);
  throw EnBancoDados(e.what(), comando);
}

// ---- Prepared statements ----------------------------------------------------------

struct TnHashTexto {
  using is_transparent = void;
  // Together with is_transparent this lets the maps be searched by string_view without building a
  // std::string. The standard gives both types the same hash for equal text.
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class V>
using TnMapaTexto = std::unordered_map<std::string, V, TnHashTexto, std::equal_to<>>;

// A prepared statement together with the storage that its parameters and columns are bound to. It
// cannot be copied, because the statement refers to that storage.
struct TnComando {
  TnComando(soci::session& s, PGconn* conexaoPG) : sessao(s), conexaoPG(conexaoPG), st(s) {}
  // SOCI deallocates a PostgreSQL statement on the server when it is
  // destroyed and throws if it cannot; with the connection lost or the
  // transaction in error the statement is forgotten instead.
  ~TnComando() {
    // The pointer is null on Firebird, where the statement is simply destroyed.
    if (!conexaoPG) return;
    const auto estado = PQtransactionStatus(conexaoPG);
    if (PQstatus(conexaoPG) != CONNECTION_OK || (estado != PQTRANS_IDLE && estado != PQTRANS_INTRANS))
      static_cast<soci::postgresql_statement_backend*>(st.get_backend())->statementName_.clear();
  }
  TnComando(const TnComando&) = delete;
  TnComando& operator=(const TnComando&) = delete;

  soci::session& sessao;
  PGconn* conexaoPG;
  TnVinculos vinculos;
  TnColunasFirebird colunasFB;
  soci::statement st;  // declared last: gone before the storage it refers to
};

// One database session and the statements prepared on it, which cannot be used on another session.
struct TnSessao {
  TnSessao(const soci::backend_factory& fabrica, const std::string& conexao, int tipoCon)
      : sql(fabrica, conexao), tipoCon(tipoCon) {}
  soci::session sql;  // declared first: the statements go before the session
  int tipoCon;
  TnMapaTexto<std::unique_ptr<TnComando>> comandos;
  TnMapaTexto<std::unique_ptr<TnBlocoInsercaoFB>> blocos;  // by table, columns and rows

  PGconn* ConexaoPG() {
    return tipoCon == kPostgreSQL ? static_cast<soci::postgresql_session_backend*>(sql.get_backend())->conn_ : nullptr;
  }
};

// Firebird's statement type, to keep the read-only session to queries.
bool EhConsultaFB(soci::statement& st) {
  auto* fb = static_cast<soci::firebird_statement_backend*>(st.get_backend());
  const char pedido[] = {isc_info_sql_stmt_type};
  char resposta[16] = {};
  ISC_STATUS_ARRAY status{};
  // When the type cannot be learned the statement counts as no query, so the read-only session
  // refuses it.
  if (isc_dsql_sql_info(status, &fb->stmtp_, sizeof pedido, pedido, sizeof resposta, resposta)) return false;
  if (resposta[0] != isc_info_sql_stmt_type) return false;
  // The reply holds one item byte, a two-byte length and then the value, hence the offsets 1 and
  // 3.
  const short tamanho = static_cast<short>(isc_vax_integer(resposta + 1, 2));
  const long tipo = isc_vax_integer(resposta + 3, tamanho);
  return tipo == isc_info_sql_stmt_select || tipo == isc_info_sql_stmt_select_for_upd;
}

}  // namespace

// ---- The connection ---------------------------------------------------------------

struct TnDMConexao::TImpl {
  // The full connection text, needed to open the read session later and for NovaConexao. Messages
  // and Banco() use bancoMascarado instead.
  std::string banco;
  std::string bancoMascarado;
  int tipoCon = kFirebird;
  std::unique_ptr<TnSessao> principal;
  std::unique_ptr<TnSessao> leitura;  // read-only, opened on first use
  // Depth of nested StartTransaction calls. Just the first start and the last commit reach the
  // database.
  int nivel = 0;
  // Set when transaction 1 can no longer be completed. Statements on the main session, savepoints
  // and commits are then refused until the caller has closed its levels with RollBack.
  bool desfeita = false;
  // PostgreSQL: the savepoint of the last statement in transaction 1 is still
  // there. It is released together with the next statement's savepoint (or
  // before a savepoint of the caller's), one round trip instead of two.
  bool pontoComandoAberto = false;
  std::vector<std::function<void()>> aoConfirmar;  // run after the real commit
  // Keyed by the text before translation. The entries are shared, so a caller holding one keeps it
  // when the map is emptied.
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
  std::int64_t InserirBlocosFB(const std::string& tabela, const std::vector<std::string>& colunas,
                               const TnValores& valores);
  TnBlocoInsercaoFB& Bloco(const std::string& tabela, const std::vector<std::string>& colunas, std::size_t linhas);

  // The steps of Rodar.
  std::shared_ptr<const TnAnalise> Analisar(const TnTextoComando& texto);
  std::unique_ptr<TnComando> Preparar(TnSessao& sessao, const TnAnalise& a, const TnPlano& plano,
                                      bool somenteLeitura) const;
  TnResultado Executar(TnComando& c, int maxLinhas, bool querDados) const;
  void ComandoPG(TnSessao& sessao, const char* sql) const;
  void EfetivarAutomatico(TnSessao& sessao) const;
  void DesfazerAutomatico(TnSessao& sessao) const;
  // Commits transaction 1 and hands back what waits for the commit; the
  // caller runs it (RodarConfirmados) once the level says no transaction.
  std::vector<std::function<void()>> EfetivarReal();
  static void RodarConfirmados(const std::vector<std::function<void()>>& confirmados);
  void ComandoTransacao(const std::string& sql);
  void DesfazerReal();
  // The statement's savepoint, releasing the previous statement's.
  void AbrirPontoComando(TnSessao& sessao);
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
    auto codigos = fb ? CodigosStatusFirebird(fb->status_.data(), fb->status_.size()) : std::vector<std::int64_t>{};
    // This process's engine shares the file; the other process holds it alone.
    const bool deOutroProcesso = std::find(codigos.begin(), codigos.end(), isc_already_opened) != codigos.end();
    // The text names the masked database, and a failed PostgreSQL opening is given SQLSTATE 08006,
    // connection failure, so that callers can classify it like other errors.
    throw EnBancoDados("Não foi possível abrir o banco de dados " + bancoMascarado + ": " +
                           (deOutroProcesso
                                ? std::string("outro processo mantém o arquivo aberto só para si (um servidor "
                                              "Firebird, ou um programa com o Firebird embarcado que não o "
                                              "compartilha); feche esse programa ou use o banco por meio do servidor")
                                : MensagemPostgres(se ? se->get_error_message() : e.what())),
                       "", std::move(codigos), tipoCon == kPostgreSQL && se ? "08006" : "");
  }
  // PostgreSQL's server enforces the read-only rule from here on; for Firebird, Preparar checks
  // each statement instead.
  if (somenteLeitura && tipoCon == kPostgreSQL) ComandoPG(*s, "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
  return s;
}

TnSessao& TnDMConexao::TImpl::Leitura() {
  if (!leitura) leitura = AbrirSessao(true);
  return *leitura;
}

// Drops the prepared statements of both sessions. The insert blocks exist on the main session
// alone, since Bloco creates them there.
void TnDMConexao::TImpl::LimparComandos() {
  if (principal) {
    principal->comandos.clear();
    principal->blocos.clear();
  }
  if (leitura) leitura->comandos.clear();
}

std::shared_ptr<const TnAnalise> TnDMConexao::TImpl::Analisar(const TnTextoComando& texto) {
  if (auto it = analises.find(texto.sql); it != analises.end()) return it->second;
  auto a = std::make_shared<TnAnalise>();
  try {
    a->traduzido = TraduzirSQL(texto.sql, tipoCon);
  } catch (const std::exception& e) {
    // A text that cannot be translated is reported as a database error carrying the statement's
    // description, like a refusal by the engine.
    throw EnBancoDados(e.what(), texto.Descricao());
  }
  // Parameters and the DDL test work on the translated text, the one that will be sent.
  a->parametros = AnalisarParametros(a->traduzido);
  a->ddl = EhDDL(a->traduzido);
  if (analises.size() >= kMaximoAnalises) analises.clear();
  analises.emplace(std::string(texto.sql), a);
  return a;
}

std::unique_ptr<TnComando> TnDMConexao::TImpl::Preparar(TnSessao& sessao, const TnAnalise& a, const TnPlano& plano,
                                                        bool somenteLeitura) const {
  auto c = std::make_unique<TnComando>(sessao.sql, sessao.ConexaoPG());
  // The order matters: storage is sized before it is bound, the statement is prepared before its
  // type can be asked, and parameters and columns are declared before define_and_bind ties them to
  // the statement.
  c->vinculos.Dimensionar(a.parametros, plano, tipoCon);
  c->st.alloc();
  // A plan that will be kept is prepared as repeatable, and any other as a one-time query.
  c->st.prepare(plano.texto, plano.guardar ? soci::details::st_repeatable_query : soci::details::st_one_time_query);
  // The check stands between preparing and executing, so a refused statement has changed nothing.
  if (somenteLeitura && tipoCon == kFirebird && !EhConsultaFB(c->st))
    throw std::invalid_argument("A transação de leitura aceita somente consultas");
  c->vinculos.Vincular(c->st, sessao.sql, tipoCon);
  if (tipoCon == kFirebird) c->colunasFB.Definir(c->st, sessao.sql);
  c->st.define_and_bind();
  return c;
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
    // A statement without rows skips SOCI's execute and its cursor close.
    if (c.colunasFB.Vazia()) {
      r.afetadas = ExecutarSemLinhasFB(c.st, c.sessao, c.vinculos);
    } else {
      // execute(true) already fetches the first row; temDados tells the reader whether that row
      // exists.
      const bool temDados = c.st.execute(true);
      if (querDados) r.dataset = c.colunasFB.Ler(c.st, c.sessao, temDados, maxLinhas);
    }
  } else {
    // Rows are read from libpq's result: exact numerics, bytea, milliseconds.
    c.st.execute(false);
    const PGresult* res = static_cast<soci::postgresql_statement_backend*>(c.st.get_backend())->result_;
    // A result that is no row set means a command, for which the affected rows are counted
    // instead.
    if (!res || PQresultStatus(res) != PGRES_TUPLES_OK)
      r.afetadas = LinhasAfetadas(c.st);
    else if (querDados)
      r.dataset = LerLinhasPostgres(res, maxLinhas);
  }
  // A caller that asked for data gets a data set even from a statement without rows; Abrir and
  // AbrirRO use the pointer without testing it.
  if (querDados && !r.dataset) {
    r.dataset = std::make_unique<TnClientDataSet>();
    r.dataset->CreateDataSet();
  }
  return r;
}

void TnDMConexao::TImpl::ComandoPG(TnSessao& sessao, const char* sql) const {
  PGconn* con = sessao.ConexaoPG();
  // The deleter frees the libpq result on the throwing path too.
  std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(con, sql), &PQclear);
  // PQexec stops at the first failing command of a text and returns the last result, so this one
  // check also covers texts that join RELEASE and SAVEPOINT.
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
  // Without this, a lone Firebird statement would stay in the session's open transaction.
  if (tipoCon == kFirebird) sessao.sql.commit();
}

void TnDMConexao::TImpl::DesfazerAutomatico(TnSessao& sessao) const {
  try {
    if (tipoCon == kFirebird) sessao.sql.rollback();
  } catch (...) {
    // the statement's own error is the one to report
  }
}

std::vector<std::function<void()>> TnDMConexao::TImpl::EfetivarReal() {
  try {
    // PostgreSQL answers COMMIT in a failed transaction by rolling back without an error, so the
    // state is asked first; otherwise the callbacks would run for work that was lost.
    if (tipoCon == kPostgreSQL && PQtransactionStatus(principal->ConexaoPG()) == PQTRANS_INERROR)
      throw EnBancoDados("A transação está em erro e foi desfeita", "Commit");
    pontoComandoAberto = false;  // the commit releases it
    principal->sql.commit();
  } catch (const EnBancoDados&) {
    // Undoing also drops the waiting callbacks, so none runs after a refused commit.
    DesfazerReal();
    throw;
  } catch (const std::exception& e) {
    DesfazerReal();
    LancarErroBanco(e, "Commit");
  }
  // The list is moved out and cleared so that callbacks registered while these run go into a fresh
  // list.
  auto confirmados = std::move(aoConfirmar);
  aoConfirmar.clear();
  return confirmados;
}

void TnDMConexao::TImpl::RodarConfirmados(const std::vector<std::function<void()>>& confirmados) {
  for (const auto& f : confirmados) {
    try {
      f();
    } catch (const std::exception& e) {
      // The commit is already done, so a failing callback is logged and the others still run.
      LogarExcecao("TnDMConexao", e);
    }
  }
}

void TnDMConexao::TImpl::AbrirPontoComando(TnSessao& sessao) {
  // The first statement of a transaction sends just SAVEPOINT, and each later one releases the
  // previous savepoint in the same message. At most one statement savepoint is therefore open,
  // however many statements run.
  ComandoPG(sessao, pontoComandoAberto ? "RELEASE SAVEPOINT tavirel_comando; SAVEPOINT tavirel_comando"
                                       : "SAVEPOINT tavirel_comando");
  pontoComandoAberto = true;
}

void TnDMConexao::TImpl::DesfazerReal() {
  // The callbacks waited for a commit that will not come.
  aoConfirmar.clear();
  pontoComandoAberto = false;
  try {
    principal->sql.rollback();
  } catch (...) {
    // a broken connection has nothing left to roll back
  }
}

TnDMConexao::TImpl::TnResultado TnDMConexao::TImpl::Rodar(TnSessao& sessao, std::string_view textoOuNome,
                                                           const TnParametros& p, int maxLinhas, bool querDados) {
  // Transaction 1 lives on the main session, so a statement on the read session neither joins it
  // nor is stopped by desfeita.
  const bool ehPrincipal = &sessao == principal.get();
  const TnTextoComando texto = ResolverTexto(textoOuNome, tipoCon);
  if (ehPrincipal && desfeita) throw EnTransacaoDesfeita(texto.Descricao());
  const auto analise = Analisar(texto);
  const auto valores = ValoresPorNome(*analise, p, texto);
  // The plan's key selects the prepared statement, and plano.guardar says whether a new one is
  // kept.
  TnPlano plano = Planejar(*analise, valores);
  if (analise->ddl) LimparComandos();  // Firebird refuses DDL on tables a prepared statement holds

  const bool emTransacao = ehPrincipal && nivel > 0;
  // Firebird undoes just the failed statement; PostgreSQL would abort the
  // whole transaction, so each statement runs under a savepoint there.
  const bool pontoSalvamento = emTransacao && tipoCon == kPostgreSQL;
  if (pontoSalvamento) AbrirPontoComando(sessao);
  // Declared outside the try so that a one-off statement is destroyed after the handler has rolled
  // back. On PostgreSQL its destructor looks at the transaction state to decide whether the server
  // can still deallocate it.
  std::unique_ptr<TnComando> avulso;
  try {
    TnComando* c = nullptr;
    if (auto it = sessao.comandos.find(plano.chave); it != sessao.comandos.end()) {
      c = it->second.get();
    } else {
      // The final text is built just when there is something to prepare; a cached statement has
      // its own already.
      plano.texto = MontarTexto(analise->parametros, plano, valores, tipoCon);
      try {
        avulso = Preparar(sessao, *analise, plano, !ehPrincipal);
      } catch (const std::invalid_argument& e) {
        throw EnBancoDados(e.what(), texto.Descricao());
      }
      c = avulso.get();
      if (plano.guardar) {
        // The cache is emptied before the new statement goes in, so c is not among those
        // destroyed. It stays valid after the move because the map takes over the same object.
        if (sessao.comandos.size() >= kMaximoComandosPreparados) sessao.comandos.clear();
        sessao.comandos.emplace(plano.chave, std::move(avulso));
      }
    }
    // Values are loaded on each run, including for a cached statement, which still holds those of
    // its last run.
    c->vinculos.Carregar(analise->parametros, valores, c->sessao, tipoCon);
    TnResultado r = Executar(*c, maxLinhas, querDados);
    // The rows have been read into the data set by now, so the commit cannot cut off an open
    // cursor.
    if (!emTransacao) EfetivarAutomatico(sessao);
    return r;
  } catch (const std::exception& e) {
    if (pontoSalvamento) {
      try {
        // ROLLBACK TO undoes the statement but leaves the savepoint standing, so
        // pontoComandoAberto rightly stays true and the next statement releases it.
        ComandoPG(sessao, "ROLLBACK TO SAVEPOINT tavirel_comando");
      } catch (...) {
        desfeita = true;  // the transaction cannot be trusted any more
      }
    }
    if (!emTransacao) DesfazerAutomatico(sessao);
    // A failed statement may be unusable (a table changed under it): prepare it afresh next time.
    sessao.comandos.erase(plano.chave);
    // An error already in the framework's form is rethrown with its own type; others are
    // converted.
    if (dynamic_cast<const EnBancoDados*>(&e)) throw;
    LancarErroBanco(e, texto.Descricao());
  }
}

TnBlocoInsercaoFB& TnDMConexao::TImpl::Bloco(const std::string& tabela, const std::vector<std::string>& colunas,
                                             std::size_t linhas) {
  // The separator keeps different column lists apart: "A", "BC" and "AB", "C" would otherwise give
  // the same key. The row count belongs to the key because each size is a separate statement.
  std::string chave = tabela;
  for (const std::string& c : colunas) chave += "\x1f" + c;
  chave += "\x1f" + std::to_string(linhas);
  auto& blocos = principal->blocos;
  if (auto it = blocos.find(chave); it != blocos.end()) return *it->second;
  if (blocos.size() >= kMaximoComandosPreparados) blocos.clear();
  auto bloco = std::make_unique<TnBlocoInsercaoFB>(principal->sql, tabela, colunas, linhas);
  // The block lives on the heap, so the reference survives growth of the map, but not the clear
  // above. Callers use it at once and do not store it.
  return *blocos.emplace(std::move(chave), std::move(bloco)).first->second;
}

// Full blocks, then the rest in blocks of halving sizes: a few prepared
// shapes per table serve every count of rows.
std::int64_t TnDMConexao::TImpl::InserirBlocosFB(const std::string& tabela, const std::vector<std::string>& colunas,
                                                 const TnValores& valores) {
  const std::string descricao = "INSERT INTO " + tabela + " (em bloco)";
  if (desfeita) throw EnTransacaoDesfeita(descricao);
  const bool emTransacao = nivel > 0;
  const std::size_t porLinha = colunas.size();
  // The caller has made sure that there are columns and that the values divide evenly into rows.
  std::size_t linhas = valores.size() / porLinha;
  std::int64_t gravadas = 0;
  try {
    const TnValor* atual = valores.data();
    // If a full block were 64 rows, 100 rows would go as 64, 32 and 4. Halving ends at a size of
    // 1, which takes whatever is left, so the loop finishes for any count.
    for (std::size_t tamanho = kLinhasPorBloco; linhas > 0; tamanho /= 2)
      for (; linhas >= tamanho; linhas -= tamanho, atual += tamanho * porLinha)
        gravadas += Bloco(tabela, colunas, tamanho).Inserir(atual);
    // A single commit follows the last block, so outside transaction 1 the rows are kept or undone
    // together.
    if (!emTransacao) EfetivarAutomatico(*principal);
  } catch (const std::exception& e) {
    if (!emTransacao) DesfazerAutomatico(*principal);
    principal->blocos.clear();  // a table changed under them: prepared afresh next time
    if (dynamic_cast<const EnBancoDados*>(&e)) throw;
    LancarErroBanco(e, descricao);
  }
  return gravadas;
}

TnDMConexao::TnDMConexao(std::unique_ptr<TImpl> impl) : impl_(std::move(impl)) {}

// A connection dropped with levels still open loses their work and their callbacks. DesfazerReal
// swallows rollback errors, so none leaves the destructor.
TnDMConexao::~TnDMConexao() {
  if (impl_ && impl_->principal && impl_->nivel > 0) impl_->DesfazerReal();
}

std::unique_ptr<TnDMConexao> TnDMConexao::Conectar(const std::string& banco) {
  auto impl = std::make_unique<TImpl>();
  impl->banco = banco;
  impl->bancoMascarado = MascararBanco(banco);
  // The type and both names are set before AbrirSessao, which uses them to choose the driver and
  // word its errors.
  impl->tipoCon = fw::TipoConDoBanco(banco);
  impl->principal = impl->AbrirSessao(false);
  return std::unique_ptr<TnDMConexao>(new TnDMConexao(std::move(impl)));
}

void TnDMConexao::CriarBanco(const std::string& banco) { CriarBancoFisico(banco); }
bool TnDMConexao::BancoExiste(const std::string& banco) { return BancoExisteFisico(banco); }
int TnDMConexao::TipoConDoBanco(std::string_view banco) { return fw::TipoConDoBanco(banco); }
std::string TnDMConexao::MascararBanco(std::string_view banco) { return fw::MascararBanco(banco); }

// Connects with the full text, because the masked name that Banco() returns is meant for display.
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
  // A nested start merely raises the level: it opens no savepoint, so inner work cannot be undone
  // separately by RollBack.
  if (impl_->nivel == 0) {
    try {
      impl_->principal->sql.begin();
    } catch (const std::exception& e) {
      LancarErroBanco(e, "StartTransaction");
    }
    impl_->desfeita = false;
    impl_->pontoComandoAberto = false;
  }
  // Raised after begin has succeeded, so a failed start leaves the level at 0.
  ++impl_->nivel;
}

void TnDMConexao::Commit(int n) {
  ValidarTransacao(n);
  if (impl_->nivel == 0) throw std::logic_error("Commit sem transação aberta");
  // A refused Commit keeps its level: the caller's RollBack closes it.
  if (impl_->desfeita) throw EnTransacaoDesfeita("Commit");
  std::vector<std::function<void()>> confirmados;
  // With two levels open, the first Commit just lowers the level to 1 and the second commits in
  // the database.
  if (impl_->nivel == 1) {
    try {
      confirmados = impl_->EfetivarReal();
    } catch (...) {
      // EfetivarReal has rolled back already. The mark makes the caller's RollBack lower the level
      // without a second rollback.
      impl_->desfeita = true;
      throw;
    }
  }
  // Lowered before the callbacks run, so a statement inside one commits by itself and an
  // AoConfirmar call made there runs at once.
  --impl_->nivel;
  // Outside the transaction now: what runs here is on its own.
  TImpl::RodarConfirmados(confirmados);
}

void TnDMConexao::RollBack(int n) {
  ValidarTransacao(n);
  // Without an open transaction this does nothing, so cleanup code may call it unconditionally.
  if (impl_->nivel == 0) return;
  if (!impl_->desfeita) impl_->DesfazerReal();
  --impl_->nivel;
  // An inner RollBack undoes everything at once. From level 2 it rolls back and leaves level 1
  // marked as undone, where statements and Commit are refused; the outer RollBack then lowers the
  // level to 0 and clears the mark.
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
    // Commits the work of all levels and leaves the level as it is, so the matching Commit or
    // RollBack calls of the callers are still due.
    const auto confirmados = impl_->EfetivarReal();
    impl_->principal->sql.begin();
    // The new transaction has begun, so unlike after Commit, statements run by these callbacks on
    // this connection belong to it.
    TImpl::RodarConfirmados(confirmados);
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
    // With nothing to wait for, the function runs immediately, and its exceptions reach the caller
    // instead of the log.
    f();
    return;
  }
  impl_->aoConfirmar.push_back(std::move(f));
}

namespace {
std::string ComandoPonto(std::string_view prefixo, std::string_view nome) {
  // The name is joined into the command and cannot be bound as a parameter, so anything but
  // letters, digits and underscores is refused.
  if (nome.empty() || !std::all_of(nome.begin(), nome.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
      }))
    throw std::invalid_argument("Nome de ponto de salvamento inválido: " + std::string(nome));
  return std::string(prefixo) + std::string(nome);
}
}  // namespace

void TnDMConexao::TImpl::ComandoTransacao(const std::string& sql) {
  // A savepoint needs a surrounding transaction, so calling this at level 0 is a programming error
  // and not a database one.
  if (nivel == 0) throw std::logic_error("Ponto de salvamento fora da transação 1: " + sql);
  if (desfeita) throw EnTransacaoDesfeita(sql);
  try {
    if (tipoCon == kPostgreSQL) {
      // The last statement's savepoint goes first: the caller's savepoints
      // nest as if it had never been there.
      const std::string comando = (pontoComandoAberto ? "RELEASE SAVEPOINT tavirel_comando; " : "") + sql;
      pontoComandoAberto = false;
      ComandoPG(*principal, comando.c_str());
    } else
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

// Runs on the main session, so it sees what transaction 1 has written and not yet committed.
std::unique_ptr<TnClientDataSet> TnDMConexao::Abrir(std::string_view sql, const TnParametros& p, int maxLinhas) {
  auto ds = impl_->Rodar(*impl_->principal, sql, p, maxLinhas, true).dataset;
  ds->DefinirOrigem({this, std::string(sql), p, false, maxLinhas});
  return ds;
}

std::int64_t TnDMConexao::Executar(std::string_view sql, const TnParametros& p) {
  // No rows are wanted, so the row limit of -1 has no effect here.
  return impl_->Rodar(*impl_->principal, sql, p, -1, false).afetadas;
}

std::int64_t TnDMConexao::InserirEmBloco(std::string_view tabela, const std::vector<std::string>& colunas,
                                         const TnValores& valores) {
  // Seven values for three columns are refused before anything is written. The check for no
  // columns must come first, because the remainder would divide by zero.
  if (colunas.empty() || valores.size() % colunas.size() != 0)
    throw std::invalid_argument("Inserção em bloco em " + std::string(tabela) + ": " + std::to_string(valores.size()) +
                                " valor(es) para " + std::to_string(colunas.size()) + " coluna(s)");
  if (valores.empty()) return 0;
  // A single value that the block form does not accept sends the whole call to the row-by-row path
  // below.
  const bool emBloco = impl_->tipoCon == kFirebird &&
                       std::all_of(valores.begin(), valores.end(), [](const TnValor& v) { return TnBlocoInsercaoFB::Aceita(v); });
  if (emBloco) return impl_->InserirBlocosFB(std::string(tabela), colunas, valores);
  std::string sql = "INSERT INTO " + std::string(tabela) + " (", marcadores;
  for (std::size_t c = 0; c < colunas.size(); ++c) {
    sql += (c ? ", " : "") + colunas[c];
    // Markers are numbered by position, so columns A and B give "(A, B) VALUES (:C0, :C1)".
    marcadores += (c ? ", :C" : ":C") + std::to_string(c);
  }
  sql += ") VALUES (" + marcadores + ")";
  // Outside transaction 1 the rows are one transaction of their own; inside
  // it the caller's transaction decides what stays.
  const bool propria = !InTransaction();
  std::int64_t gravadas = 0;
  if (propria) StartTransaction();
  try {
    // The statement text is the same for each row, so its analysis is found again in the cache
    // after the first.
    for (auto linha = valores.begin(); linha != valores.end(); linha += static_cast<std::ptrdiff_t>(colunas.size()))
      gravadas += Executar(sql, TnValores(linha, linha + static_cast<std::ptrdiff_t>(colunas.size())));
  } catch (...) {
    // A transaction opened here is undone whole; in the caller's transaction the rows written
    // before the failure stay until the caller decides.
    if (propria) RollBack();
    throw;
  }
  if (propria) Commit();
  return gravadas;
}

// Runs on the separate read session, so rows that transaction 1 has not committed are not visible
// here.
std::unique_ptr<TnClientDataSet> TnDMConexao::AbrirRO(std::string_view sql, const TnParametros& p, int maxLinhas) {
  auto ds = impl_->Rodar(impl_->Leitura(), sql, p, maxLinhas, true).dataset;
  ds->DefinirOrigem({this, std::string(sql), p, true, maxLinhas});
  return ds;
}

void TnDMConexao::LimparCacheSQL() { impl_->LimparComandos(); }

// Counts the prepared statements of both sessions, without the insert blocks and the cached
// analyses.
std::size_t TnDMConexao::TamanhoCacheSQL() const {
  return impl_->principal->comandos.size() + (impl_->leitura ? impl_->leitura->comandos.size() : 0);
}

}  // namespace fw
