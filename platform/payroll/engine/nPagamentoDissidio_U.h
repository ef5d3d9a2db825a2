#pragma once
// The payment of a collective-agreement raise: a complementary period
// (type 7) that carries a raise and complements no month pays the entries
// the raise's effectuation wrote into it, the differences its monthly
// differences periods (type 5) calculated per competence. Those periods
// owed the INSS and the FGTS by competence, so the payment neither
// recalculates them nor withholds its own: the INSS entries copied from
// them are deducted as they stand. Its IRRF is withheld in the payment
// month on the taxable entries less those INSS entries; the differences of
// competences of an earlier calendar year than the payment are taxed as
// accumulated income (Lei 7.713/1988 art. 12-A): the monthly table with its
// limits and deductions multiplied by the number of those months.
#include <span>

#include "nDiferencasCalculo_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"

namespace payroll {

// The part of the differences owed to earlier calendar years: its taxable
// income, its INSS and the number of its months.
struct TnRendimentosAcumulados {
  fw::TnDecimal rendimentos, inss;
  int meses = 0;
};

// The monthly table for income accumulated over `meses` months: bracket
// limits, amounts to deduct, the dependant's deduction and the simplified
// discount multiplied by `meses`.
TnTabelaIRRF TabelaIRRFAcumulada(const TnTabelaIRRF& mensal, int meses);
// The reductions of the monthly tax for the same months.
std::vector<TnFaixaReducaoIRRF> ReducoesIRRFAcumuladas(std::span<const TnFaixaReducaoIRRF> mensais, int meses);

// Taxable income and INSS of figures (a contract's items of a period).
TnRendimentosAcumulados RendimentosDasFiguras(const TnPagosContrato& figuras, const TnCatalogoCalculo& catalogo);

// The contract's payment: its entries as items (reference and value summed
// by pay item), the totals, and the IRRF of the payment month, the earlier
// years' part as accumulated income.
TnResultadoContrato ResultadoPagamentoDissidio(int empresa, int contrato, const TnPagosContrato& lancamentos,
                                               const TnRendimentosAcumulados& anosAnteriores,
                                               const TnCatalogoCalculo& catalogo, const TnTabelaIRRF& tabela,
                                               std::span<const TnFaixaReducaoIRRF> reducoes, bool memoria);

}  // namespace payroll
