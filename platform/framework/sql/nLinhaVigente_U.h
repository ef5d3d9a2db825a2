#pragma once
// The row of a history in force at a date: of the rows that share its keys,
// the one whose date is the greatest on or before the date. The statements
// that join such a row (a contract's location, union, salary, job title,
// schedule; a union's agreement; a table's brackets) write its condition
// here, from the table, the date column, the key columns and the date.
// The keys' values and the date are expressions of the statement: a column
// of the outer row ("FL.CODIGOEMPRESA", "R.DATARESC") or a parameter
// (":DATA"), so the values themselves stay bound parameters.
#include <string>
#include <utility>
#include <vector>

namespace fw {

// A key column of the history and what it must equal.
using TnChavesVigencia = std::vector<std::pair<std::string, std::string>>;

struct TnVigencia {
  std::string tabela = {};         // the history table: "FUNCLOCAL"
  std::string coluna = {};         // its date column: "DATATRANSF"
  std::string linha = {};          // the outer row's alias ("FL"); empty: the column alone
  std::string sub = "X";           // the subquery's alias; empty: none
  TnChavesVigencia chaves = {};    // the history's keys, in the order written
  std::string data = {};           // the date (":DATA", "R.DATARESC"); empty: the latest row
  std::string extra = {};          // a further condition on the subquery's rows (a leading AND is dropped)
  std::string comparacao = "<=";   // "<": the row before the date
};

// CODIGOEMPRESA and CODIGOFUNCCONTR equal to the same columns of `alias`.
TnChavesVigencia ChavesContrato(const std::string& alias);
// CODIGOEMPRESA and CODIGOFUNCCONTR equal to two expressions (parameters).
TnChavesVigencia ChavesContrato(const std::string& empresa, const std::string& contrato);

// "SELECT MAX(X.COL) FROM TABELA X WHERE X.K1 = v1 AND ... [AND extra]
// [AND X.COL <= data]".
std::string ConsultaDataVigente(const TnVigencia& v);
// "L.COL = (" + ConsultaDataVigente(v) + ")".
std::string CondicaoVigente(const TnVigencia& v);

}  // namespace fw
