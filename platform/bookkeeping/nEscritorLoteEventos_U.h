#pragma once
// The XML writers of a batch row (EVENTO "ENVIOLOTEEVENTOS" and
// "ENVIOLOTEEVENTOSEFDREINF"): the envelope of the stored signed XML of the
// events linked to the batch (CODIGOESOCIALTRANSACAOLOTE), in code order,
// read on the caller's connection inside its open transaction. eSocial
// through MontarLoteEventosEmpresa, EFD-Reinf through
// MontarLoteEventosReinf; a batch with no linked event gives no XML.
// Registered at load time (TnRegistroEscritor); nothing to call.
#include <cstdint>
#include <string>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// The stored XML of the batch's events, decompressed, in code order.
std::vector<std::string> XMLEventosDoLote(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoLote);

}  // namespace bookkeeping
