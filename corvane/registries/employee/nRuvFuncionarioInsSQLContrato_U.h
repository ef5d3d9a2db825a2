#pragma once
// The contract's statements the admission writers share with the contract
// registry (the person's are in nRuvFuncionarioInsSQLPessoa_U.h).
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

}  // namespace corvane::nRuvFuncionarioInsSQL
