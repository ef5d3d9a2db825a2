#pragma once
// The differences of a complementary payroll (type 7) and the sum of a
// grouping period (type 9), as results of a contract. Pure arithmetic over
// results already calculated and figures already written:
//  - a complementary period's differences are the complemented month
//    calculated again (its histories as they stand now, its entries and the
//    complementary period's) less what the month and its earlier
//    complementary periods paid, pay item by pay item, taxes included: the
//    INSS of the whole month less the INSS withheld, and so on;
//  - a grouping period adds up the differences of its complementary periods.
// The IRRF of differences is owed where they are paid (TnTributacaoIRRF).
#include <map>
#include <span>
#include <string>
#include <vector>

#include "nCalculoContrato_U.h"

namespace payroll {

// A pay item's figures summed over the periods that paid it.
struct TnFigurasPagas {
  fw::TnDecimal referencia, base, valor;
};
using TnPagosContrato = std::map<int, TnFigurasPagas>;  // pay item -> figures

enum class TnTributacaoIRRF {
  Diferenca,   // paid in the month the complemented payroll was paid: the tax of the whole less the tax withheld
  Propria,     // paid in another month, or a labour claim or agreement: taxed on its own
  NoAgrupador  // the grouping period taxes the sum: none here
};

// The recalculated month less what was paid; items without difference are
// left out (the totalisers stay). `memoria` adds a line per difference.
TnResultadoContrato Diferencas(const TnResultadoContrato& recalculado, const TnPagosContrato& pagos,
                               const TnCatalogoCalculo& catalogo, bool memoria);

// The figures as a contract's result (descriptions and kinds from the
// catalogue), e.g. the sum of a grouping's complementary periods.
TnResultadoContrato ResultadoDasFiguras(int empresa, int contrato, const TnPagosContrato& figuras,
                                        const TnCatalogoCalculo& catalogo);

// Takes the IRRF out of the result (and its totals); with Propria, taxes
// the result's IRRF income on its own, less its INSS and alimony (the
// month's payroll deducted the dependants), at the table given.
void TributarIRRF(TnResultadoContrato& resultado, const TnCatalogoCalculo& catalogo, TnTributacaoIRRF tributacao,
                  const TnTabelaIRRF* tabela, std::span<const TnFaixaReducaoIRRF> reducoes, bool memoria);

// The result's tax figures from its tax items (INSS, IRRF, FGTS and their
// 13th salary's, the family allowance) and its earnings total.
void ImpostosDosItens(TnResultadoContrato& resultado, const TnCatalogoCalculo& catalogo);
// The same, of a payment whose INSS and FGTS were owed by competence
// elsewhere: only its pay and its IRRF.
void ImpostosSoIRRF(TnResultadoContrato& resultado, const TnCatalogoCalculo& catalogo);

}  // namespace payroll
