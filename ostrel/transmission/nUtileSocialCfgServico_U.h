#pragma once
// The transmission service's configuration (ESOCIALCFGSERVICO, row 1) as the
// monitor reads it, once per instance (the automatic monitor frees the
// instance at its start and end, so each of its runs reads it afresh), and
// the monitor's detail log (LOGMONITORTRANSMISSAOEVEDET): one line per
// start, end or refusal of a run, kept while GRAVARLOGDETALHE is on, and the
// clean-up of both log tables after the installation's retention
// (TAVIREL_MONITOR_RETENCAO_DIAS days, 7 by default); the row of a run in
// progress that is not yet stale is never deleted. Every line is also handed
// to the process's listener (the command line prints them), kept or not.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/modules/nUtilitarios_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace ostrel {

// The statements of the reader.
class TnSqleSocialCfgServico {
 public:
  static std::string PegarSqleSocialCfgServico();
  static std::string PegarSqlInsertLogDet();
  // The rows of both log tables older than :DIAS days (per engine), the row
  // of a live run aside.
  static std::string PegarSqlDeleteLog(int tipoCon);
  static std::string PegarSqlDeleteLogDet(int tipoCon);
  // The work areas start and pause the service: every row of the table.
  static std::string PegarSqlAtivarServico();
  static std::string PegarSqlPararServico();
};

inline constexpr int kRetencaoLogMonitorDias = 7;
int RetencaoLogMonitorDias();  // TAVIREL_MONITOR_RETENCAO_DIAS, 7 when unset or not a number above 0

class TnUtileSocialCfgServico {
 public:
  explicit TnUtileSocialCfgServico(fw::TnDMConexao& conexao);
  ~TnUtileSocialCfgServico();

  // The current context's instance, made on first use.
  static std::shared_ptr<TnUtileSocialCfgServico> GetInstance();
  static void ReleaseInstance();

  // Reads the configuration again.
  bool Ativo();
  int TipoExecucao() const { return tipoExecucao_; }
  int NumeroThreads() const { return numeroThreads_; }
  bool GravarLogDetalhe() const { return gravarLogDetalhe_; }

  // One detail line (its first 500 characters) when GravarLogDetalhe is on.
  void GravarLog(int codigoEmpresa, int escrituracao, int utilitario, const std::string& texto);
  void LimparLog();

 private:
  void Ler();

  fw::TnDMConexao& conexao_;
  fw::TnRegistroUtilitario registro_{this};
  bool ativo_ = false;
  int tipoExecucao_ = 0;
  int numeroThreads_ = 1;
  bool gravarLogDetalhe_ = false;
};

// The process's listener of the detail lines (empty: none).
void DefinirOuvinteLogMonitor(std::function<void(const std::string&)> ouvinte);

}  // namespace ostrel
