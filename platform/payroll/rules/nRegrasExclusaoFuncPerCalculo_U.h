#pragma once
// What deleting one contract's record of a calculation period (FUNCPERCALCULO)
// clears besides its payroll debts: the union contributions of the
// competence, the advance instalments that period had discounted from that
// contract and the contract's intermittent-work history links to the period.
// Each runs on the connection's transaction 1 (joining the caller's), so
// that a deletion that fails or is refused afterwards clears nothing.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Calculation types whose periods leave the union contributions alone: the
// contributions belong to the competence's monthly payroll, not to a
// complementary (5 and 7) or an intermittent (9) calculation.
bool TipoCalculoMantemContribuicaoSindical(int codigoTipoCalc);

// The contract's contribution of the competence (CALCCONTRSIND) goes, and
// those paid in the competence are open again (COMPETPGTO cleared). The
// number of rows touched.
std::int64_t LimparContribuicaoSindical(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, fw::TnData compet);

// The advance instalments of the contract that the period discounted
// (VALEPARCELA with its code) go back to "A Pagar" (1) with the period and
// the paid value cleared. The number of instalments released.
std::int64_t AtualizarStatusECalcPerCalculoVale(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr,
                                                int codigoPerCalculo);

// The statement of PegarSQLLimparPeridoCalculoHistIntermitente for one
// contract. Parameters: :CodigoEmpresa, :CodigoPerCalculo, :CodigoFuncContr.
std::string PegarSQLLimparPeridoCalculoFuncHistIntermitente(bool reabrir);

}  // namespace payroll
