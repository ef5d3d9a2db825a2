#pragma once
// "Visualizar Log Monitor Transmissão Eventos": the last outcome of every
// step per company and bookkeeping (LOGMONITORTRANSMISSAOEVENTO with the
// step's name), read into a grid of its own by the panel's companies,
// bookkeeping, steps and statuses (-1: every status), with one card per
// status counting the rows read; a card's click reads the log again and
// narrows the grid to its status, so counts and rows agree. "Log
// Detalhado" opens the detail-log registry modally and frees it after.
// The work areas' twin has the same right (hashed on the viewer's action).
#include <string>

#include "platform/framework/modules/nCartoes_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace report {
class TnpqPowerParam;
}  // namespace report

namespace ostrel {

// The viewer's statement: the log joined with the steps, "%s" where the
// filter goes.
class TnSqlLogMonitorTransmissaoEventos {
 public:
  static std::string PegarSqlLogMonitor();
};

// The panel's filter, "WHERE ..." or empty, in the order status, companies,
// bookkeeping, steps.
std::string FiltroLogMonitor(const report::TnpqPowerParam& params);

class TnDPLogMonitorTransmissaoEvento : public report::TnDMPowerParamcxGrid {
 public:
  static constexpr const char* kGrade = "LogMonitor";

  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;

  // The cards: read the log again, then only the rows of the status.
  void ActionExecutandoExecute() { FiltrarStatus(1); }
  void ActionSucessoExecute() { FiltrarStatus(2); }
  void ActionErrosExecute() { FiltrarStatus(3); }
  void ActionAguardandoExecute() { FiltrarStatus(0); }
  void ActionAvisoExecute() { FiltrarStatus(4); }
  // The quick search: the run.
  void ActionConsultarExecute() { Executar(); }
  void ActionLogDetalheExecute();

  fw::TnClientDataSet& Grade() { return Tab(kGrade); }
  fw::TnCartoesTela& Cartoes() { return cartoes_; }

 private:
  void Ler();
  void ContarCartoes();
  void FiltrarStatus(int status);

  fw::TnCartoesTela cartoes_{this};
};

class TnDPLogMonitorTransmissaoEventoAreaTrabalho : public TnDPLogMonitorTransmissaoEvento {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace ostrel

namespace nDPLogMonitorTransmissaoEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nDPLogMonitorTransmissaoEvento_U
