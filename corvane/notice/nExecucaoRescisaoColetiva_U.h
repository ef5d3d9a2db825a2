#pragma once
// The execution page's work of the collective termination wizard
// (TnRuvDPRescisaoColetivaBase): every worker's termination saved through one
// private instance of the termination module, the typed pay items applied,
// one engine run for the list and, when the month's normal payroll of these
// contracts is calculated, that payroll calculated again; all of it in one
// transaction 1 that the concrete process's DepoisExecutar ends (rolled back
// on any failure). The batch writers the concrete processes call are here
// too.
//
// Reads the wizard's run state (company, dates, kinds, sequence, contracts,
// closing options), its employee grid, the common termination data typed in
// the wizard's termination module and the movement module's typed items.
// Writes RESCISAO (and what the termination's effects write), RESCISAOMOVIM,
// the calculation's rows, the batch (AVISOPREVRESCCOLET) and the summary of
// the execution page.
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDPRescisaoColetivaBase;

class TnExecucaoRescisaoColetiva {
 public:
  explicit TnExecucaoRescisaoColetiva(TnRuvDPRescisaoColetivaBase& processo) : processo_(processo) {}

  // The save and the calculation of every worker's termination, its summary
  // on the execution page.
  void Executar();
  // One termination per grid row, then the typed pay items; "Gravação com
  // Erros." when a worker failed (each listed in the summary with his cause).
  void GravarRescisoes();
  // One engine run for the grid's contracts (types 60 and 61).
  void CalcularRescisoes();
  // A new batch (FLote) with the grid's contracts, or the header of batch FLote.
  void GerarLote(int origem, int estado);
  void AtualizarLote(int estado);

 private:
  // The month's normal payroll of the contracts, calculated again after a real run.
  void RecalcularFolhaNormal(fw::TnData compet);

  TnRuvDPRescisaoColetivaBase& processo_;
};

}  // namespace corvane
