#include "nRuvFuncionarioInsSQLPessoa_U.h"

namespace corvane::nRuvFuncionarioInsSQL {

std::string GetCadastroFuncPessoa(std::int64_t codigoFuncPessoa) {
  return "SELECT T.* FROM FUNCPESSOA T WHERE T.CODIGOFUNCPESSOA = " + std::to_string(codigoFuncPessoa) +
         " ORDER BY 1";
}

}  // namespace corvane::nRuvFuncionarioInsSQL
