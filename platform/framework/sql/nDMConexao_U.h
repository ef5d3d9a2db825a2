#pragma once
// The host connection: one database session per user context, on Firebird
// embedded (engine 0, a database file, the default) or PostgreSQL (engine 3, a
// "postgresql://" connection URI).
//
// Transaction 1 nests: a StartTransaction inside an open transaction 1 joins
// it and only the outermost Commit commits. A RollBack at any level rolls the
// real transaction back at once; every enclosing Commit then throws (never a
// half-saved operation), an enclosing RollBack is quiet, and statements are
// refused until the outermost level is closed. Outside transaction 1 each
// statement runs in a transaction of its own, committed at once.
//
// A failed statement inside transaction 1 leaves the transaction as it was
// before that statement on both engines (PostgreSQL runs each statement under a
// savepoint), so that callers may retry, e.g. with the next free code.
//
// Every statement passes through TraduzirSQL (driver escapes); a text that is
// a registered statement name runs the registered text. Values are bound,
// never pasted into the text; one outside its column's range fails the
// statement on both engines. Prepared statements are kept by text and reused.
// A connection serves one thread at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nParametrosSQL_U.h"

namespace fw {

class TnClientDataSet;

class TnDMConexao {
 public:
  // banco: a Firebird database file path, or "postgresql://user[:password]@host[:port]/db".
  // Throws EnBancoDados naming the database (password masked) when it cannot
  // be opened or the server refuses.
  static std::unique_ptr<TnDMConexao> Conectar(const std::string& banco);
  // Creates an empty UTF-8 database (the Firebird file, or the PostgreSQL
  // database on its server). Throws EnBancoDados when it exists or fails.
  static void CriarBanco(const std::string& banco);
  static bool BancoExiste(const std::string& banco);
  // 3 for a PostgreSQL URI, else 0.
  static int TipoConDoBanco(std::string_view banco);
  // The database name fit for messages and logs: a URI's password becomes ***.
  static std::string MascararBanco(std::string_view banco);

  ~TnDMConexao();
  TnDMConexao(const TnDMConexao&) = delete;
  TnDMConexao& operator=(const TnDMConexao&) = delete;

  // Another connection to the same database, with its own session and
  // transaction 1: what it runs is committed at once whatever this one has
  // open (a lock row that others must see while the work goes on).
  std::unique_ptr<TnDMConexao> NovaConexao() const;

  int PegarTipoCon() const;        // 0 Firebird, 3 PostgreSQL
  const std::string& Banco() const;  // masked

  // Transaction 1 (any other number throws std::invalid_argument).
  void StartTransaction(int n = 1);
  void Commit(int n = 1);
  void RollBack(int n = 1);
  bool InTransaction(int n = 1) const;
  // Commits the real transaction now; when levels are open, transaction 1 is
  // restarted at the same depth so that the enclosing Commit/RollBack pair up.
  void CommitAll();
  int NivelTransacao() const;
  // Runs f once the work in hand is really committed: now outside a
  // transaction, else after the outermost Commit (never after a RollBack).
  // A failing f is logged; the commit stands.
  void AoConfirmar(std::function<void()> f);
  // Savepoints inside transaction 1 (std::logic_error outside it): a piece
  // of the work that can be undone alone, such as one row a provider writes.
  // Names are plain identifiers.
  void CriarPontoSalvamento(std::string_view nome);
  void DesfazerAtePonto(std::string_view nome);
  void LiberarPonto(std::string_view nome);

  // A query's rows (at most maxLinhas when >= 0), or a statement's rows
  // affected. Failures throw EnBancoDados.
  std::unique_ptr<TnClientDataSet> Abrir(std::string_view sql, const TnParametros& p = {},
                                         int maxLinhas = -1);
  std::int64_t Executar(std::string_view sql, const TnParametros& p = {});
  // Rows of one table inserted together: `valores` holds row after row, one
  // value per column. Firebird takes them in blocks of up to kLinhasPorBloco
  // rows per statement (values of a kind a block cannot carry, such as blobs,
  // go one row per statement); PostgreSQL one row per statement. Outside
  // transaction 1 all rows are one transaction. The rows written.
  static constexpr std::size_t kLinhasPorBloco = 32;
  std::int64_t InserirEmBloco(std::string_view tabela, const std::vector<std::string>& colunas,
                              const TnValores& valores);
  // A lookup on a second, read-only session (opened on first use), outside
  // transaction 1: it sees what is committed. Only queries are accepted.
  std::unique_ptr<TnClientDataSet> AbrirRO(std::string_view sql, const TnParametros& p = {},
                                           int maxLinhas = -1);

  // Prepared statements are also dropped before DDL (which Firebird refuses
  // on tables in use by a prepared statement).
  void LimparCacheSQL();
  std::size_t TamanhoCacheSQL() const;

  struct TImpl;

 private:
  explicit TnDMConexao(std::unique_ptr<TImpl> impl);
  std::unique_ptr<TImpl> impl_;
};

}  // namespace fw
