#pragma once
// Reading the event key tables (ESOCIALDADOS + event code) the way their
// readers do: joined with ESOCIALTRANSACAO on company and transaction, a
// transaction in one of the statuses that leave no effect not counting.
#include <cstdint>
#include <string_view>

#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// Rescheduled (2), replaced (5), excluded (9), excluded without processing (13).
inline constexpr std::string_view kStatusSemEfeito = "2, 5, 9, 13";

// Whether the contract has an admission transaction (S-2200, or S-2300 for a
// worker without an employment contract) that counts.
bool TemTransacaoAdmissao(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr);
// Whether the contract has a transaction of the event ("S-2200", "S-2300")
// that counts: a row of the event's own key table naming the contract
// (std::invalid_argument for an event keyed in the generic ESOCIALDADOS).
bool TemTransacaoDoContrato(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view evento, int codigoFuncContr);

// One field of a transaction's key row, whichever key table its event uses
// (its own table's column, or the CAMPO row of the generic ESOCIALDADOS);
// null when the row or the field is missing.
fw::TnValor ValorChaveTransacao(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                            std::string_view evento, std::string_view campo);

}  // namespace bookkeeping
