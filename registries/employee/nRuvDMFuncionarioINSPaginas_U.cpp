// The pages of the complete registration and the head fields pinned above
// them.
#include "nRuvDMFuncionarioINS_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMFuncionarioINS::DistribuirPaginas() {}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSPaginas() { return {}; }

}  // namespace corvane
