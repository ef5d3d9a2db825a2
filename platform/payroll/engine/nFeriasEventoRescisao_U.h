#pragma once
// The pay items of a termination's vacation receipts (FERIASEVENTO of the
// receipts of type 3 its save wrote): each receipt gets the part of the
// termination's vacation items that it settles, so that the receipts show
// what the termination paid for them and their sum is the termination's:
//   - a due period's receipt: the due vacation (170) and its third (172)
//     by its days, the double days (173) and their third (174) by its double
//     days; between several due receipts each item is shared in cents by
//     their days, the last one taking what the rounding leaves;
//   - the receipt of the period the termination falls in: the proportional
//     vacation (187, 188) and the notice's twelfths (189, 190).
// A receipt with items gets the totals too (5020 to 5023): its items are all
// earnings and nothing is withheld on it, the termination withholds.
// Written with the termination's results, in the caller's transaction: the
// calculated rows (ORIGEMDADO 1) of the contract's termination receipts are
// replaced, a row typed for a receipt is kept. The rows go with the receipts
// when a save or a deletion of the termination removes them.
#include <vector>

#include "nCargaReciboFerias_U.h"
#include "nCargaRescisao_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// One termination receipt as the sharing sees it.
struct TnReciboRescisao {
  TnChaveRecibo chave;
  fw::TnDecimal dias, diasDobro;
  bool proporcional = false;
};

// One FERIASEVENTO row of a receipt (`recibo` its index in the list given).
struct TnItemFeriasRescisao {
  std::size_t recibo = 0;
  int codigoEvento = 0;
  fw::TnDecimal base, referencia, valor;
};

// The receipts' rows of the termination's result; none for an item the
// result does not pay or a receipt without days of it.
std::vector<TnItemFeriasRescisao> ItensFeriasDosRecibos(const std::vector<TnReciboRescisao>& recibos,
                                                        const TnResultadoRescisao& resultado);

// The termination receipts the calculation read (type 3, from the
// termination on), with the loader's notion of the proportional period.
std::vector<TnReciboRescisao> RecibosDaRescisao(fw::TnDMConexao& conexao, const TnRescisaoLida& lida);

// Replaces the calculated rows of the contract's termination receipts by the
// result's; a complementary termination leaves the normal one's rows alone.
void GravarFeriasEventoRescisao(fw::TnDMConexao& conexao, const TnRescisaoLida& lida, const TnResultadoRescisao& resultado,
                                int codigoUsuario);

// Every row of the contract's termination receipts (types 3 and 5), before
// the receipts themselves are removed.
void ApagarFeriasEventoRescisao(fw::TnDMConexao& conexao, int empresa, int contrato);

}  // namespace payroll
