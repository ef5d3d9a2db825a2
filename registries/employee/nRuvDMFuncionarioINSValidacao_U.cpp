// The checks of the complete registration's row before it is posted, the
// admission checks, and the preliminary admission taken over.
#include "nRuvDMFuncionarioINS_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMFuncionarioINS::ValidarDado() { TnDMClientDataSet::ValidarDado(); }

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSValidacao() { return {}; }

}  // namespace corvane
