#pragma once
// The vacation receipts a monthly payroll takes in: the normal and
// collective receipts (TIPORECIBO 1, 2) of the period's contracts enjoyed in
// its window, each with the competence's share of its vacation items by
// enjoyed days (ParcelasMensaisFerias, as the receipt split its INSS), or
// the rows the user typed for the period in FERIASEVDCTO (ORIGEMDADO 2),
// which stand in place of the receipt's. A receipt neither calculated nor
// typed for is not taken in (its vacation leave stays a leave). One query
// per table for all contracts, bound parameters.
#include <map>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// contract -> its receipts in the period, by vacation start.
std::map<int, std::vector<TnFeriasNoMes>> CarregarFeriasNoMes(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo,
                                                             const std::vector<int>& contratos);

// The receipts enter the contract's month: their enjoyed days become leave
// days of the receipt (gozoRecibo), in place of the vacation leaves
// (situation type "02") they cover.
void IntegrarFeriasNoMes(TnDadosContrato& dados, std::vector<TnFeriasNoMes> ferias);

}  // namespace payroll
