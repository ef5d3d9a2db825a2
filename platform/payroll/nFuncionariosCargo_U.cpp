/*
 * Tells whether an employee of the company still holds a given job or function, by looking in
 * FUNCCARGO for an entry not yet replaced on a contract not yet ended. Both public checks share
 * one query and differ only in the column compared.
 */
#include "nFuncionariosCargo_U.h"

#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {

namespace {

// An entry counts unless a later one of its contract is already in force.
std::string CondicaoEmUso(const char* coluna) {
  // A dismissal dated today still counts as employed. With entries from 01/01 and 01/06, both
  // count on 15/05, the later one because nothing replaces it; from 01/06 only the second does.
  return std::string(
             "FC.CODIGOEMPRESA = :CODIGOEMPRESA AND FC.") +
         coluna +
         " = :CODIGO AND (C.DATADEM IS NULL OR C.DATADEM >= :HOJE) AND NOT EXISTS (SELECT 1 FROM FUNCCARGO F2 "
         "WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "AND F2.DATAINICIAL > FC.DATAINICIAL AND F2.DATAINICIAL <= :HOJE)";
}

bool TemFuncionarioUsando(const char* coluna, int codigoEmpresa, int codigo) {
  return PegarTemRegistro("FUNCCARGO FC JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FC.CODIGOEMPRESA "
                          "AND C.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR",
                          "FC.CODIGOFUNCCONTR", CondicaoEmUso(coluna),
                          {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGO", codigo}, {"HOJE", TnData::Hoje()}});
}

}  // namespace

bool TemFuncionarioUsandoCargo(int codigoEmpresa, int codigoCargo) {
  return TemFuncionarioUsando("CODIGOCARGO", codigoEmpresa, codigoCargo);
}

bool TemFuncionarioUsandoFuncao(int codigoEmpresa, int codigoFuncao) {
  return TemFuncionarioUsando("CODIGOFUNCAO", codigoEmpresa, codigoFuncao);
}

}  // namespace fw
