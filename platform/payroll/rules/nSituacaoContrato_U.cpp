#include "nSituacaoContrato_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

bool ContratoEstaAtivo(int codigoEmpresa, int codigoFuncContr, TnData data) {
  auto ds = ExecutarSQL("SELECT DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                        {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  if (ds->IsEmpty()) return false;
  const TnField& demissao = ds->FieldByName("DATADEM");
  return demissao.EhNulo() || !(demissao.ComoData() < data);
}

}  // namespace payroll
