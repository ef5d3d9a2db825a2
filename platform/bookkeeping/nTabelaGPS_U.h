#pragma once
// Which GPS table a worker's contributions follow and what it says: the
// service taker's table (OUTRAEMPEMP) when the worker is placed with one that
// names a table, else the organisation unit's (ORGANOGRAMA) when the company
// splits its GPS by unit, else the establishment's (CFGESTABRUV). The
// percentages are those of the table's row in force at the date (GPS, the
// latest DATAINICIAL on or before it); 0 when there is none.
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// classificacao: the worker's organisation unit, empty when the company does
// not split its GPS by unit; codigoOutraEmpresa 0: no service taker. 0 when
// none of them names a table.
int PegarCodigoTabGPS(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, fw::TnData data, int codigoOutraEmpresa,
                      const std::string& classificacao);
// PERCDIRAUTON: the company's rate on directors' and self-employed pay.
fw::TnDecimal PegarPercGPSDirAuton(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, fw::TnData data,
                               int codigoOutraEmpresa, const std::string& classificacao);
// PERCPARTEEMP: the company's own rate on employees' pay.
fw::TnDecimal PegarPercParteEmpresa(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, fw::TnData data,
                                int codigoOutraEmpresa, const std::string& classificacao);

}  // namespace bookkeeping
