#pragma once
// The contract codes of a company as an admission reserves them, and what
// the preliminary admission (S-2190) of a worker already reached, read on
// the current context. A code counts as used when a contract (FUNCCONTRATO)
// or a preliminary record not yet integrated (FUNCCONTRATOPRE) of the
// company holds it: two admissions staged at once never get the same code,
// although the preliminary record's key carries the CPF too.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace bookkeeping::TneSocialUtil {

// Whether the company's contracts or staged admissions hold the code.
bool ExisteCodigoFuncContr(int codigoEmpresa, int codigoFuncContr);
// One past the greatest code those hold (1 when none).
int PegarProximoCodigoFuncContr(int codigoEmpresa);
// Whether the company has a preliminary record of the CPF (as typed, as its
// digits or in its mask) admitted on that date.
bool ExisteContratoPreComMesmoCPFFUNCeDataADM(int codigoEmpresa, std::string_view cpf, fw::TnData dataAdm);
// Whether an S-2190 of the CPF (as given or as its digits), registration
// and contract went out: sent (status 7) or processed (8, 15).
bool PegarTransacaoS2190Enviado(fw::TnDMConexao& conexao, int codigoEmpresa, const std::string& cpf,
                                const std::string& matricula, int contrato);

}  // namespace bookkeeping::TneSocialUtil
