#pragma once
// The statements of the navigation work areas over ESOCIALTRANSACAO, each
// with its parameters bound: the company (per company only) and the
// bookkeeping, then, for the charts, the first and last instant of the
// month. The charts read EVENTO and AGENDADOS per event of the month's
// transactions (all, or one status); the per-status count reads STATUS and
// QTDE, one row per status; the batch counts one row with QTDE: processed
// batches, batches not processed (4 and 7), communication failures (12) and
// server errors (14). Batches (OPERACAO 6) are counted by the batch
// statements alone.
#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace ostrel {

struct TnSqlRepositorio {
  std::string sql;
  fw::TnParametros parametros;
};

class TnRuvAreaTrabalhoRepositorio {
 public:
  explicit TnRuvAreaTrabalhoRepositorio(bool porEmpresa) : porEmpresa_(porEmpresa) {}

  // The per-company switch the statements follow.
  bool PorEmpresa() const { return porEmpresa_; }
  void SetPorEmpresa(bool v) { porEmpresa_ = v; }

  TnSqlRepositorio GetSQLTodos(int empresa, int escrituracao, const fw::TnDataHora& inicio,
                               const fw::TnDataHora& fim) const;
  TnSqlRepositorio GetSQLTransacoesEvento(int status, int empresa, int escrituracao, const fw::TnDataHora& inicio,
                                          const fw::TnDataHora& fim) const;
  TnSqlRepositorio GetSQLTransacoesStatus(int empresa, int escrituracao) const;
  TnSqlRepositorio GetSQLLotesProcessados(int empresa, int escrituracao) const;
  TnSqlRepositorio GetSQLLotesNaoProcessados(int empresa, int escrituracao) const;
  TnSqlRepositorio GetSQLLotesFalhaComunicacao(int empresa, int escrituracao) const;
  TnSqlRepositorio GetSQLErroServidor(int empresa, int escrituracao) const;

 private:
  // " E.CODIGOEMPRESA = :CODIGOEMPRESA and" (per company) + " E.ESCRITURACAO = :ESCRITURACAO".
  std::string Escopo() const;
  fw::TnParametros Parametros(int empresa, int escrituracao) const;
  TnSqlRepositorio Grafico(const std::string& condicao, int empresa, int escrituracao, const fw::TnDataHora& inicio,
                           const fw::TnDataHora& fim) const;
  TnSqlRepositorio Contagem(const std::string& condicao, int empresa, int escrituracao) const;

  bool porEmpresa_;
};

// The first and the last instant of the month of `agora`.
fw::TnDataHora InicioDoMes(const fw::TnDataHora& agora);
fw::TnDataHora FimDoMes(const fw::TnDataHora& agora);

}  // namespace ostrel
