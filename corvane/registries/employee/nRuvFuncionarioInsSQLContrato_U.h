#pragma once
// The contract's statements the admission writers share with the contract
// registry and the complete registration (the person's are in
// nRuvFuncionarioInsSQLPessoa_U.h, the first histories' in
// nRuvFuncionarioInsSQLHistoricos_U.h).
#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"

namespace corvane::nRuvFuncionarioInsSQL {

struct TnSQLComParametros {
  std::string sql;
  fw::TnParametros parametros;
};

// CODIGOFUNCCONTR and CODIGOFUNCPESSOA of the company's contract: a row
// tells that the contract already exists.
TnSQLComParametros GetDadoContratoAtual(int codigoEmpresa, int codigoFuncContr);
// The whole row of the company's contract.
TnSQLComParametros GetCadastroFuncContrato(int codigoEmpresa, int codigoFuncContr);
// INSERT of a new contract's row, one parameter "p" + column per column,
// ENVIOUPRORROGESOCIAL written '0' by the statement itself.
std::string InsertFuncContrato();

}  // namespace corvane::nRuvFuncionarioInsSQL
