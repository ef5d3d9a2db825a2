#pragma once
// What the contract was paid before its termination that the termination's
// calculation (nCargaRescisao_U) deducts or joins, read from the database:
//   - the first instalment of the termination's 13th salary (of its year)
//     (Lei 4.749/1965 arts. 2 and 3), with a vacation receipt (its item 161)
//     or in a run of its own (type 20, the item of the first instalment's
//     procedure), and the FGTS base deposited with it (Lei 8.036/1990
//     art. 15: the deposit follows the payment);
//   - the taxable income the contract was paid in the month of the
//     termination's payment date by the runs taxed on the monthly table
//     (monthly, complementary, advance, intermittent), with the INSS and
//     alimony they deducted and the IRRF they withheld: Lei 7.713/1988
//     art. 7 §1 taxes what is paid in the month together. The month's own
//     monthly run of the termination's competence is left out: the
//     termination recalculates it. Vacation receipts are taxed apart of the
//     other income of the month and the 13th salary exclusively, so neither
//     joins.
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/engine/nComplementarRescisao_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnPrimeiraParcela13 {
  fw::TnDecimal valor, baseFGTS;
};
// The first instalment of the 13th salary of the year `ano13` (the year the
// termination's 13th belongs to, its date's), paid from January of that
// year to `ate`: a termination paid in the next January still finds it.
TnPrimeiraParcela13 PrimeiraParcela13Paga(fw::TnDMConexao& conexao, int empresa, int contrato, int ano13,
                                          fw::TnData ate);

// The month's earlier payments of the month of `pagamento`, for
// CalcularIRRFComAnterior; `competencia` is the termination's month.
TnIRRFAnterior PagosNoMesDoPagamento(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData pagamento,
                                     fw::TnData competencia);

}  // namespace payroll
