#pragma once
// What the engine reads for the periods a multi-competence run lays out
// under a grouping period:
//  - a collective-agreement run (type 6) that reads the salary history by
//    the effect date: the rows in force by DATAEFEITO in the month, latest
//    first (of rows of one effect, the latest change, then the highest SEQ);
//  - its complementary period (type 7, discount type 3): the month as the
//    type-6 period of the same grouping and month calculated it, whose
//    difference to what the month paid the complementary period pays.
#include <map>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDiferencasCalculo_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Per contract, the salaries in force in [inicio, fim] by their effect date,
// as TnDadosContrato::salarios holds them (the first in force at `inicio`
// or the contract's start, the last at `fim`). Contracts without a row by
// `fim` are left out.
std::map<int, std::vector<TnSalarioPeriodo>> SalariosPorDataEfeito(fw::TnDMConexao& conexao, int empresa,
                                                                  const std::vector<int>& contratos, fw::TnData inicio,
                                                                  fw::TnData fim);
// The type-6 period under the grouping that reruns the monthly period
// `complementado`; 0 when none.
int PeriodoDissidioDoMes(fw::TnDMConexao& conexao, int empresa, int agrupador, int complementado);
// The calculated items of a period, per contract and pay item.
std::map<int, TnPagosContrato> ItensCalculadosDoPeriodo(fw::TnDMConexao& conexao, int empresa, int periodo,
                                                        const std::vector<int>& contratos);

}  // namespace payroll
