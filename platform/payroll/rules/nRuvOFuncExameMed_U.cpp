#include "nRuvOFuncExameMed_U.h"

#include "nExameMedicoContrato_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {

int TnRuvOFuncExameMed::RemoverExameMedicoPorDataETipo() const {
  return static_cast<int>(fw::RemoverExameMedicoPorDataETipo(TnContextoHost::Atual().Conexao(), CodigoEmpresa,
                                                               CodigoFuncContr, DataExame, TipoExame));
}

}  // namespace fw
