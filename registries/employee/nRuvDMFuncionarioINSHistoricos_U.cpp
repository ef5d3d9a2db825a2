// The first row of each history of the complete registration, written by
// statement, and the parents recorded as dependants.
#include "nRuvDMFuncionarioINS_U.h"

namespace corvane {

using namespace fw;

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSHistoricos() { return {}; }

}  // namespace corvane
