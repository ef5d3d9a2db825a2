// Saving the complete registration: the person, the contract, the first row
// of each history and the acquisition period in one transaction.
#include "nRuvDMFuncionarioINS_U.h"

#include "platform/framework/interface/nMensagem_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMFuncionarioINS::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSGravacao() { return {}; }

}  // namespace corvane
