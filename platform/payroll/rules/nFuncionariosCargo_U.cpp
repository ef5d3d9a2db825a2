#include "nFuncionariosCargo_U.h"

#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

// A history entry (FC) of a contract (C) counts while the contract is not
// terminated before today, unless a later entry of it is already in force.
std::string CondicaoEmForca(const char* historico) {
  return std::string(
             "FC.CODIGOEMPRESA = :CODIGOEMPRESA AND (C.DATADEM IS NULL OR C.DATADEM >= :HOJE) AND NOT EXISTS "
             "(SELECT 1 FROM ") +
         historico +
         " F2 WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "AND F2.DATAINICIAL > FC.DATAINICIAL AND F2.DATAINICIAL <= :HOJE)";
}

bool TemEntradaEmForca(const char* historico, const std::string& condicao, int codigoEmpresa, int codigo) {
  return PegarTemRegistro(std::string(historico) +
                              " FC JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = FC.CODIGOEMPRESA "
                              "AND C.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR",
                          "FC.CODIGOFUNCCONTR", CondicaoEmForca(historico) + " AND " + condicao,
                          {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGO", codigo}, {"HOJE", TnData::Hoje()}});
}

bool TemFuncionarioUsando(const char* coluna, int codigoEmpresa, int codigo) {
  return TemEntradaEmForca("FUNCCARGO", std::string("FC.") + coluna + " = :CODIGO", codigoEmpresa, codigo);
}

}  // namespace

bool TemFuncionarioUsandoCargo(int codigoEmpresa, int codigoCargo) {
  return TemFuncionarioUsando("CODIGOCARGO", codigoEmpresa, codigoCargo);
}

bool TemFuncionarioUsandoFuncao(int codigoEmpresa, int codigoFuncao) {
  return TemFuncionarioUsando("CODIGOFUNCAO", codigoEmpresa, codigoFuncao);
}

bool TemFuncionarioUsandoHorario(int codigoEmpresa, int codigoHorario) {
  return TemEntradaEmForca("FUNCESCALA",
                           "EXISTS (SELECT 1 FROM ESCALADETALHE D WHERE D.CODIGOESCALA = FC.CODIGOESCALA "
                           "AND D.CODIGOHORARIO = :CODIGO)",
                           codigoEmpresa, codigoHorario);
}

}  // namespace payroll
