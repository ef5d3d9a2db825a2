// The field configuration of the complete registration: what is enabled,
// required or cleared, for the whole row or the one field that changed.
#include "nRuvDMFuncionarioINS_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMFuncionarioINS::ConfigurarCampo(TnField* campo) { TnDMClientDataSet::ConfigurarCampo(campo); }

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCampos() { return {}; }

}  // namespace corvane
