#pragma once
// The person's statements the admission writers share with the person
// registry: the whole FUNCPESSOA row of a person, and its insert with one
// parameter per column ("p" + column; the code is "pCodigoFuncContrPessoa",
// the name the contract's insert of the same save binds the person's code
// with).
#include <cstdint>
#include <string>

namespace corvane::nRuvFuncionarioInsSQL {

inline constexpr const char* kParamCodigoFuncContrPessoa = "pCodigoFuncContrPessoa";

// SELECT of every column of the person's row, ordered by the first column.
std::string GetCadastroFuncPessoa(std::int64_t codigoFuncPessoa);
// INSERT INTO FUNCPESSOA: CODIGOFUNCPESSOA from :pCodigoFuncContrPessoa,
// every other declared column from :p<COLUMN>.
std::string InsertFuncPessoa();

}  // namespace corvane::nRuvFuncionarioInsSQL
