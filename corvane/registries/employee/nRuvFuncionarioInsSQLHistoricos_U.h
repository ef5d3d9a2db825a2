#pragma once
// The first rows of a new contract's histories that the admission writes
// directly, one INSERT each with a parameter of each column's name: the
// transport-voucher schedule, the company's accounting place 0 ("Nenhum"),
// PIX, the insurance policies (own and proportional) and the union.
#include <string>

namespace corvane::nRuvFuncionarioInsSQL {

std::string InsertSQLFuncEscalaValeTransp();
// The company's accounting place 0 named 'Nenhum', from pCodigoEmpresa.
std::string InsertSQLFuncLocalContabil();
std::string InsertSQLFuncPix();
std::string InsertSQLFuncSeguro();
std::string InsertSQLFuncSeguroProp();
std::string InsertSQLFuncSindicato();

}  // namespace corvane::nRuvFuncionarioInsSQL
