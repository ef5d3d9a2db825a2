#pragma once
// Writing one vacation receipt's calculation, inside the caller's
// transaction 1: its calculated pay items (FERIASEVENTO, ORIGEMDADO 1; a pay
// item the user typed keeps its row), the IRRF-relevant amounts by the items'
// eSocial IRRF incidence (RECIBOFERIASIRRF, INDRRA "N", the payment date;
// the worker's CPF, each alimony beneficiary's and each dependant's counted,
// by the routine the monthly calculation's details use), the deduction columns of the vacation advances it
// deducted (ADTOFERIAS) and, when asked, its calculation memory
// (MEMORIACALCULO with the receipt's columns), its income tax (IRRFFOLHA)
// and its payroll debt (DEBITOFOLHA), both keyed by the receipt's columns so
// that the receipt's deletion finds them. The receipt's earlier rows are
// replaced, except a debt already settled, which records a payment: it is
// kept, and the writer says so. Bound parameters throughout.
#include <string>
#include <vector>

#include "nCargaReciboFerias_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// IRRFFOLHA.ORIGEMIRRF of a receipt ("Férias Normais", "Férias Coletivas"),
// its TIPOIRRF ("Férias") and tax code (DARF 0561, IRRF on wages).
inline constexpr int kOrigemIRRFFeriasNormais = 5;
inline constexpr int kOrigemIRRFFeriasColetivas = 6;
inline constexpr int kTipoIRRFFerias = 2;
inline constexpr int kCodigoImpostoIRRFFerias = 561;
inline constexpr int kVariacaoImpostoIRRFFerias = 1;
// DEBITOFOLHA.TIPOMOVIMENTO of a vacation receipt (DATAINICIALFERIAS).
inline constexpr int kTipoMovimentoDebitoFerias = 5;
inline constexpr const char* kGeradorDebitoFolhaFerias = "GEN_CHAVEDEBITOFOLHA";

// The notice of a recalculated receipt whose debt was already settled:
// prefixed by the receipt's name.
inline constexpr const char* kAvisoDebitoFeriasBaixado =
    ": o débito do recibo já foi baixado e foi mantido como estava; o novo valor líquido não foi gerado.";

// A receipt's calculated pay items (FERIASEVENTO, ORIGEMDADO 1) replaced by
// `itens`; a pay item typed for the receipt keeps its row.
void GravarItensFeriasEvento(fw::TnDMConexao& conexao, const TnChaveRecibo& chave, const std::vector<TnItemCalculado>& itens,
                             int codigoUsuario);

// Writes the receipt; returns the notices for the run's warnings.
std::vector<std::string> GravarReciboFerias(fw::TnDMConexao& conexao, const TnReciboLido& recibo,
                                            const TnResultadoRecibo& resultado, int codigoUsuario,
                                            bool gravarMemoria);

}  // namespace payroll
