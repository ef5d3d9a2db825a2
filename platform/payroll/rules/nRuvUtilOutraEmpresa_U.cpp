#include "nRuvUtilOutraEmpresa_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

int RetornarTipoOutraEmpresa(int codigoEmpresa, int codigoOutEmp) {
  const TnValor tipo = PegarValorCampo("OUTRAEMPEMP", "TIPOOUTEMP", "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                                       {{"E", codigoEmpresa}, {"O", codigoOutEmp}});
  return tipo.EhNulo() ? 0 : tipo.ComoInteger();
}

}  // namespace payroll
