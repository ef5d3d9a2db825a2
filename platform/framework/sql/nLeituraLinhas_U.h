#pragma once
// Reading a query's rows into a client dataset (TnDMConexao): Firebird's
// through the columns it describes, PostgreSQL's from libpq's result, so that
// exact numerics, blobs and milliseconds come back as they were stored.
#include <memory>
#include <vector>

namespace soci {
class session;
class statement;
}  // namespace soci
struct pg_result;

namespace fw {

class TnClientDataSet;
struct TnCampoDef;
struct TnColunaFB;  // one column's storage

// The columns of a prepared Firebird statement, bound by the types Firebird
// describes (SOCI's dynamic rows cannot read blobs); the statement keeps
// references to their storage.
class TnColunasFirebird {
 public:
  TnColunasFirebird();
  ~TnColunasFirebird();
  TnColunasFirebird(const TnColunasFirebird&) = delete;
  TnColunasFirebird& operator=(const TnColunasFirebird&) = delete;

  // After prepare, before define_and_bind.
  void Definir(soci::statement& st, soci::session& sessao);
  // A statement without columns is no query.
  bool Vazia() const;
  // The rows fetched (at most maxLinhas when >= 0); temDados: the execute
  // brought a first row.
  std::unique_ptr<TnClientDataSet> Ler(soci::statement& st, soci::session& sessao, bool temDados,
                                       int maxLinhas);

 private:
  std::vector<TnColunaFB> colunas_;
  std::vector<TnCampoDef> campos_;
};

// A PostgreSQL result's rows (at most maxLinhas when >= 0).
std::unique_ptr<TnClientDataSet> LerLinhasPostgres(const pg_result* res, int maxLinhas);

}  // namespace fw
