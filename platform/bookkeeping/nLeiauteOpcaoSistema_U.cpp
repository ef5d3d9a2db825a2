#include "nLeiauteOpcaoSistema_U.h"

#include "nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

bool EhLeiauteSimplicadoOpcaoSistema() {
  auto empresas = ExecutarSQL("SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALCFG ORDER BY CODIGOEMPRESA");
  for (empresas->First(); !empresas->Eof(); empresas->Next())
    if (TneSocialUtil::EhLeiauteSimplicado01_00_00(empresas->Fields(0).ComoInteger())) return true;
  return false;
}

}  // namespace bookkeeping
