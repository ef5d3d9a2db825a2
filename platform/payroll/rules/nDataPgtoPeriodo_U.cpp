#include "nDataPgtoPeriodo_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

std::optional<TnData> PegarDataPgtoPeriodoCalculo(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo) {
  auto ds = conexao.Abrir("SELECT DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                          {{"E", codigoEmpresa}, {"P", codigoPerCalculo}}, 1);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return std::nullopt;
  return ds->Fields(0).Valor().ComoData();
}

}  // namespace payroll
