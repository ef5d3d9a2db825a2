#pragma once
// The termination's calculation from the module: the action "Calcular
// Rescisão" and what a process calls directly (actMCalcularRescisao), with
// its refusals in their order; the re-save of the row that applies its
// effects again before the engine runs; the regeneration of the
// termination's FGTS debts; and what the notice module, the collective
// processes and the collective-agreement calculations hand the module.
//
// Everything written before the engine runs (the re-save, the engine's
// preparation of the month, the exclusion of S-1210) shares one transaction:
// a refusal undoes all of it, and it is committed just before the engine's
// run. The engine is reached through its termination data (FDadosRescisao),
// which wait a bounded time for the calculation lock and refuse with the
// engine's message while another run still holds it.
//
// Reads the termination module's row, its movement and the calculation
// periods; writes, through the payroll engine, the termination's
// calculation and its FGTS debts, or refuses with the action's message.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnCalculoRescisao {
 public:
  explicit TnCalculoRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  void nActCalcularRescisaoExecute(fw::TnAction* sender);
  void nActReprocessarFGTSRescisaoExecute(fw::TnAction* sender);
  // The calculation of the row at the cursor; raises on a refusal, having
  // undone what it wrote before the engine ran.
  void actMCalcularRescisao(fw::TnAction* sender, bool AEhExecucaoPeloAvisoPrevio);
  // The caller's calculation-memory control (it keeps owning it).
  void setFControleMemCalc(fw::TnControleMemCalc* AControleMemCalc);
  // The row holds a termination date changed and not yet saved.
  bool DataRescisaoFoiAlterada() const;
  // The row has calculated pay items (RESCISAOEVENTO).
  bool TemEventosCalculados();
  // After the movement form changed the row's movement: its effects again,
  // then the calculation when the row was already calculated; a raise's
  // complementary termination is paid by the raise's effectuation instead.
  void CalcularRescisaoAposMovimento();
  // The raise's effectuation for the row (its raise, company, contract and
  // payment date), its failures reported by the effectuation; the row shows
  // what it wrote. False when it did not end.
  bool EfetivarDissidioDaLinha(const fw::TnAction* sender);

 private:
  void actDebitoFGTS(fw::TnAction* sender);
  // Saves the row again (DIASSALDOSALARIO + 1) so that its effects are
  // applied again before the engine runs; a failure raises. A raise's
  // complementary termination, whose row the effectuation wrote, skips it.
  void RegravarRescisaoParaAjuste();
  bool EhCalculoSimulado() const;
  int PegarTipoDctoComplPeriodo();
  void GerarDebitosFGTSRescisao();
  // What actMCalcularRescisao does from the dates on (steps inside the
  // calculation's transaction and the engine run).
  void CalcularRescisaoNaTransacao(TnTransacaoCalculoRescisao& transacao, fw::TnAction* sender, bool alterada,
                                   bool AEhExecucaoPeloAvisoPrevio);
  void PrepararCalculoRescisao(bool alterada);
  void ExecutarCalculoRescisao(bool alterada, bool porAviso);
  void FinalizarCalculoRescisao(fw::TnAction* sender, bool alterada);
  TnRuvDMRescisao& modulo_;
  fw::TnControleMemCalc* controleMemCalc_ = nullptr;
  bool destruirControleMemCalc_ = true;
};

}  // namespace corvane
