#include "nAvisoPrevioLegal_U.h"

#include <algorithm>

#include "nDadosRescisao_U.h"

namespace payroll {

using namespace fw;

int DiasAvisoPrevioLegal(int anosTrabalhados) {
  const long long anos = std::max(anosTrabalhados, 0);
  return static_cast<int>(std::min<long long>(kDiasAvisoPrevioMinimo + kDiasAvisoPrevioPorAno * anos,
                                              kDiasAvisoPrevioMaximo));
}

int AnosServicoAvisoPrevio(TnData admissao, TnData data) {
  constexpr double kDiasPorAno = 365.25;
  return static_cast<int>(CalcularTempoServicoEmDias(0, 0, admissao, data) / kDiasPorAno);
}

}  // namespace payroll
