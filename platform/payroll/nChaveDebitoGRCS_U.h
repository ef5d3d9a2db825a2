#pragma once
// The link of the workers' union contributions (GRCS) to the union debt
// that pays them (CHAVEDEBITOSIND), undone when those debts are deleted by
// a regeneration or by the debt clearing.
#include <cstdint>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {

class TnDMConexao;

// Sets CHAVEDEBITOSIND back to null on the company's GRCS rows whose
// calculation period has its competence between dataInicial and dataFinal
// and whose debt is one of chaves; rows paid by other debts (another union,
// another establishment) stay linked. No keys: nothing changes.
void SetarParaNullChaveDebitoGRCS(TnDMConexao& conexao, TnData dataInicial, TnData dataFinal, int codigoEmpresa,
                                  const std::vector<std::int64_t>& chaves);

}  // namespace fw
