#pragma once
// The person's statements the admission writers share with the person
// registry: the whole FUNCPESSOA row of a person, and the parameter name
// ("pCodigoFuncContrPessoa") the inserts of one save bind the person's code
// with.
#include <cstdint>
#include <string>

namespace corvane::nRuvFuncionarioInsSQL {

inline constexpr const char* kParamCodigoFuncContrPessoa = "pCodigoFuncContrPessoa";

// SELECT of every column of the person's row, ordered by the first column.
std::string GetCadastroFuncPessoa(std::int64_t codigoFuncPessoa);
// INSERT of a new person's row, one parameter "p" + column per column (the
// code's kParamCodigoFuncContrPessoa), in the order the admission copies its
// staged columns in.
std::string InsertFuncPessoa();

}  // namespace corvane::nRuvFuncionarioInsSQL
