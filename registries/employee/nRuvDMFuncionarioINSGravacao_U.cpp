// Saving the complete registration: the person, the contract, the first row
// of each history and the acquisition period in one transaction.
#include "nRuvDMFuncionarioINS_U.h"

#include <stdexcept>

#include "platform/framework/interface/nMensagem_U.h"

namespace corvane {

using namespace fw;

// The row belongs to a view: until its writers are installed nothing of it
// is written, and the save says so instead of failing in the database.
void TnRuvDMFuncionarioINS::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (!aplicado) throw std::runtime_error(kMsgGravacaoIndisponivelINS);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSGravacao() { return {}; }

}  // namespace corvane
