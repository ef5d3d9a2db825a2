#pragma once
// Writing one vacation receipt's calculation, inside the caller's
// transaction 1: its calculated pay items (FERIASEVENTO, ORIGEMDADO 1; a pay
// item the user typed keeps its row), the IRRF-relevant amounts by the items'
// eSocial IRRF incidence (RECIBOFERIASIRRF, INDRRA "N", the worker's CPF and
// the payment date), the deduction columns of the vacation advances it
// deducted (ADTOFERIAS) and, when asked, its calculation memory
// (MEMORIACALCULO with the receipt's columns). The receipt's earlier rows are
// replaced. Bound parameters throughout.
#include "nCargaReciboFerias_U.h"

namespace fw {
class TnDMConexao;
}

namespace fw::folha {

void GravarReciboFerias(TnDMConexao& conexao, const TnReciboLido& recibo, const TnResultadoRecibo& resultado,
                        int codigoUsuario, bool gravarMemoria);

}  // namespace fw::folha
