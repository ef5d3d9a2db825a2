#include "nPrecoLancamento_U.h"

#include "nCalculoContrato_U.h"
#include "nUtilCalculo_U.h"

namespace payroll {

using namespace fw;

TnPrecoLancamento PrecificarLancamento(int tipoReferencia, const TnDecimal& valorCalculo, const TnDecimal& referencia,
                                       const TnDecimal& salario, const TnDecimal& salarioHora,
                                       std::optional<TnDecimal> base) {
  const TnDecimal cem(100);
  const TnDecimal taxa = valorCalculo.EhZero() ? cem : valorCalculo;
  TnPrecoLancamento p;
  switch (tipoReferencia) {
    case refHora:  // minutes x hourly wage
      p.base = base.value_or(salarioHora);
      p.valor = (p.base * referencia * taxa).Dividir(TnDecimal(60) * cem, kEscalaCalculo);
      break;
    case refDia:
      p.base = base.value_or(salario.Dividir(30, kEscalaCalculo));
      p.valor = (p.base * referencia * taxa).Dividir(cem, kEscalaCalculo);
      break;
    case refPercentual:
      p.base = base.value_or(salario);
      p.valor = (p.base * referencia).Dividir(cem, kEscalaCalculo);
      break;
    default:  // a value or a unit: the reference times the pay item's amount
      p.base = base.value_or(TnDecimal());
      p.valor = valorCalculo.EhZero() ? TnDecimal() : referencia * valorCalculo;
      break;
  }
  return p;
}

}  // namespace payroll
