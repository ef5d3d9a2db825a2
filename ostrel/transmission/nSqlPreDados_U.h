#pragma once
// The statements of the two pre-data steps: the windows of 10000 rows of
// the change log (ORDEMHISTORICO) and of one company's pre-data
// (ORDEMHISTORICOPREDADOS), the distinct history tables each names, one
// history table's rows up to a window's last SEQHISTORICO (:LIMITE), the
// replication of a group of companies (:DE, :ATE) and the clean-up, both
// bounded by :LIMITE (the highest SEQHISTORICO when the replication began).
// A history table's name is written as a quoted identifier and must come
// from the layer's history-table list.
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

inline constexpr int kLinhasJanelaPreDados = 10000;
inline constexpr int kEmpresasGrupoReplicacao = 500;

class TnSqlPreDados {
 public:
  // Columns SEQHISTORICO, CODIGOEMPRESA, TABELAHISTORICO.
  static std::string PegarSqlJanelaOrdemHistorico();
  static std::string PegarSqlJanelaPreDados();  // :CODIGOEMPRESA
  // Column TABELAHISTORICO, in name order.
  static std::string PegarSqlTabelasOrdemHistorico();
  static std::string PegarSqlTabelasPreDados();  // :CODIGOEMPRESA
  // The history rows with a change log entry (a pre-data row of the
  // company), SEQHISTORICO up to :LIMITE, in SEQHISTORICO order.
  static std::string PegarSqlHistoricoOrdem(std::string_view tabela, int tipoCon);
  static std::string PegarSqlHistoricoPreDados(std::string_view tabela, int tipoCon);

  // Column LIMITE: the highest SEQHISTORICO of the change log (null: empty).
  static std::string PegarSqlLimiteOrdemHistorico();
  // Column CODIGOEMPRESA: the companies with an eSocial configuration.
  static std::string PegarSqlEmpresasConfiguradas();
  // The replication of one group, in this order: the changes of its
  // companies, the changes without company, then (only when the change log
  // names the table) the person changes of companies where the person has
  // no contract and the third-party changes of companies where the third
  // party has no bank row, dropped.
  static std::string PegarSqlReplicarPorEmpresa();
  static std::string PegarSqlReplicarSemEmpresa();
  static std::string PegarSqlExcluirPessoaSemContrato();
  static std::string PegarSqlExcluirTerceiroSemBanco();
  // The clean-up, in this order.
  static std::string PegarSqlExcluirOrdemHistorico();
  static std::string PegarSqlExcluirPreDadosEmpresasEncerradas();
  static std::string PegarSqlExcluirHistoricoSemPreDados(std::string_view tabela, int tipoCon);
};

}  // namespace ostrel
