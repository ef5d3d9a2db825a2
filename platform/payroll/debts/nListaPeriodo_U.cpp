#include "nListaPeriodo_U.h"

#include <algorithm>

namespace payroll {

using namespace fw;

TPeriodo& TListaPeriodo::AddPeriodo(TnData inicio, TnData fim) {
  periodos_.push_back({inicio, fim, false});
  return periodos_.back();
}

void TListaPeriodo::MontarPeriodo(TnData inicio, TnData fim, TnData primeiroFim) {
  periodos_.clear();
  if (fim < inicio) return;
  TnData de = inicio;
  if (primeiroFim.EhZero()) primeiroFim = inicio.FimDoMes();
  TnData ate = std::max(std::min(primeiroFim, fim), inicio);
  for (;;) {
    AddPeriodo(de, ate);
    if (ate >= fim) break;
    de = ate.FimDoMes().SomarDias(1);
    ate = std::min(de.FimDoMes(), fim);
  }
}

void TListaPeriodo::OrdenarPeriodo(int tipo) {
  const auto antes = [](const TPeriodo& a, const TPeriodo& b) { return a.DataInicial < b.DataInicial; };
  if (tipo == 0) std::stable_sort(periodos_.begin(), periodos_.end(), antes);
  else if (tipo == 1)
    std::stable_sort(periodos_.begin(), periodos_.end(), [&](const TPeriodo& a, const TPeriodo& b) { return antes(b, a); });
}

}  // namespace payroll
