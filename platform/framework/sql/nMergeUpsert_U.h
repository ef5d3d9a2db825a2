#pragma once
// Insert-or-update of rows by key, written per engine:
//   Firebird   MERGE INTO t D USING (source) O ON (D.K = O.K ...)
//              WHEN MATCHED THEN UPDATE SET C = O.C ...
//              WHEN NOT MATCHED THEN INSERT (K, C ...) VALUES (O.K, O.C ...)
//   PostgreSQL INSERT INTO t (K, C ...) VALUES (...) | SELECT ... FROM (source) O
//              ON CONFLICT ON CONSTRAINT name | ON CONFLICT (K ...)
//              DO UPDATE SET C = EXCLUDED.C ... | DO NOTHING
// The source is one row of named parameters (:K, :C ...) or a caller's SELECT
// giving every column by name. Firebird cannot type a parameter in a derived
// table, so each parameter is cast to its column's type; PostgreSQL gets the
// same casts. MERGE rather than UPDATE OR INSERT: it can leave columns alone on
// a match and takes a SELECT of many rows.
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/values/nTipoCampo_U.h"

namespace fw {

struct TnTabelaDef;

struct TnColunaUpsert {
  std::string nome;
  TnDefTipo tipo;  // the parameter's type; unused when the source is a SELECT
};

// What one insert-or-update does. Names: letters, digits and '_'.
struct TMergeUpsert {
  std::string tabela;
  std::vector<TnColunaUpsert> chave;    // matched on; inserted, never updated
  std::vector<TnColunaUpsert> colunas;  // the others: inserted, updated on a match
  // The columns a match updates: every one of `colunas` when absent, none (the
  // row stays as it is) when empty.
  std::optional<std::vector<std::string>> atualizar;
  // PostgreSQL's conflict target: a primary-key or unique constraint (not a
  // foreign key); empty: the key columns, which need a unique index.
  std::string restricao;
  // A SELECT with a column for each of chave and colunas; empty: one row of
  // parameters named after the columns. Program text, never user input.
  std::string origem;
  std::string aliasDestino = "D";
  std::string aliasOrigem = "O";
};

// Every column of a declared table, its key and its primary-key constraint;
// `colunas` picks the non-key columns (empty: all of them).
TMergeUpsert MergeUpsertDaTabela(const TnTabelaDef& tabela, const std::vector<std::string>& colunas = {});

class TMontarSQLMergeUpsert {
 public:
  // Throws std::invalid_argument for an engine we do not run.
  explicit TMontarSQLMergeUpsert(int tipoCon);
  virtual ~TMontarSQLMergeUpsert() = default;

  int TipoCon() const { return tipoCon_; }

  // The statement for the engine. Throws std::invalid_argument naming what is
  // wrong: a bad name, no key, a column given twice, an update of a column
  // that is not among `colunas`, a parameter column without a type.
  std::string MontarSQL(const TMergeUpsert& upsert) const;

 private:
  int tipoCon_;
};

std::string MontarSQLMergeUpsert(const TMergeUpsert& upsert, int tipoCon);

}  // namespace fw
