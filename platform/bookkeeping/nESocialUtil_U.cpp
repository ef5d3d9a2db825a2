#include "nESocialUtil_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace fw {

std::string TneSocialUtil::PegarCPF(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr) {
  auto ds = conexao.Abrir(
      "SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}}, 1);
  return ds->IsEmpty() ? std::string() : SomenteDigitos(ds->Fields(0).ComoString());
}

}  // namespace fw
