#pragma once
// The months a tax run walks: a list of periods (start, end and whether the
// period was cleared in the run), built one per calendar month of a range or
// one at a time, and visited earliest or latest first.
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace payroll {

struct TPeriodo {
  fw::TnData DataInicial;
  fw::TnData DataFinal;
  // Set by the run once the period's earlier debts were cleared.
  bool Limpo = false;
};

class TListaPeriodo {
 public:
  // One period as given.
  TPeriodo& AddPeriodo(fw::TnData inicio, fw::TnData fim);
  // One period per calendar month from `inicio` to `fim`: the first from
  // `inicio` to `primeiroFim` (taken no later than `fim`), every later one
  // from the first to the last day of its month, the last ending at `fim`
  // (days of the first month after `primeiroFim` belong to no period).
  // A zero `primeiroFim` ends the first period with its month.
  // Nothing when `fim` comes before `inicio`. The list is replaced.
  void MontarPeriodo(fw::TnData inicio, fw::TnData fim, fw::TnData primeiroFim);
  // 0 earliest first; 1 latest first (any other kind leaves the order).
  void OrdenarPeriodo(int tipo);
  std::vector<TPeriodo>& GetListarPeriodo() { return periodos_; }
  const std::vector<TPeriodo>& GetListarPeriodo() const { return periodos_; }

 private:
  std::vector<TPeriodo> periodos_;
};

}  // namespace payroll
