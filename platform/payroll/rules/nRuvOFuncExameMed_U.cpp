#include "nRuvOFuncExameMed_U.h"

#include "nExameMedicoContrato_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace payroll {

using namespace fw;

int TnRuvOFuncExameMed::RemoverExameMedicoPorDataETipo() const {
  return static_cast<int>(payroll::RemoverExameMedicoPorDataETipo(TnContextoHost::Atual().Conexao(), CodigoEmpresa,
                                                               CodigoFuncContr, DataExame, TipoExame));
}

}  // namespace payroll
