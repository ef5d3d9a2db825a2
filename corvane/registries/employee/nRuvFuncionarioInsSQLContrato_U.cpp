#include "nRuvFuncionarioInsSQLContrato_U.h"

namespace corvane::nRuvFuncionarioInsSQL {

TnSQLComParametros GetDadoContratoAtual(int codigoEmpresa, int codigoFuncContr) {
  return {"SELECT C.CODIGOFUNCCONTR, C.CODIGOFUNCPESSOA FROM FUNCCONTRATO C "
          "WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
          {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOFUNCCONTR", codigoFuncContr}}};
}

}  // namespace corvane::nRuvFuncionarioInsSQL
