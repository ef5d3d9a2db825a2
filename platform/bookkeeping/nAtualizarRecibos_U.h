#pragma once
// A receipt typed by hand for a transaction: checked against the official
// form of the transaction's bookkeeping and written with its send date.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// Whether the receipt has the official form of the bookkeeping's receipts:
// eSocial (1, and the domestic employer's 3) "1.d.ddddddddddddddddddd" (23
// characters), EFD-Reinf (2) "n-nn-nnnn-nnnn-n" with the period of 4 or 6
// digits and the numbers of 1 to 18 digits.
bool ReciboValido(int escrituracao, std::string_view recibo);

// Writes RECIBO and DATAENVIO of the company's transaction in transaction 1
// (joined, or one of its own). Refuses (std::invalid_argument, nothing
// written) a transaction the company does not have ("Transação <code> não
// encontrada na empresa <company>."), then a receipt not in its
// bookkeeping's form ("Recibo inválido: <receipt>.").
void AtualizarRecibos(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                      const fw::TnDataHora& dataEnvio, const std::string& recibo);

}  // namespace bookkeeping
