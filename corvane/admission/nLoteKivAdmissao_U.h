#pragma once
// The companion-portal report of the admissions staged in the preliminary
// record. The portal's unit lies in a later folder, so it installs the
// batch factory of platform/payroll at start-up (DefinirFabricaSincronizaKiv).
// While no portal is configured for the installation (TemConfigNaoVanta
// false), or no batch was given, NovoLoteKivAdmissao answers none: nothing
// is queued, nothing sent.
//
// The record, after a row is posted that the portal must hear of
// (AdmissaoMudouParaKiv): a batch from NovoLoteKivAdmissao, Add with the
// saved row's company, contract, name and admission date, and
// SincronizarKivAdmissaoAoConfirmar, which sends it once the save commits.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nSincronizaKivDecorrente_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

// A staged admission as the portal's batch takes it.
using payroll::TnAdmissao;
using TnTratarRetornoKivAdmissao = payroll::TnTratarRetornoKiv;
using ITnSincronizaKivAdmissao = payroll::ITnSincronizaKiv<TnAdmissao>;
// A new batch; none (nullptr) while the portal is not configured or no batch was given.
std::unique_ptr<ITnSincronizaKivAdmissao> NovoLoteKivAdmissao();

// A row being posted the portal hears of: a new one, or one whose company,
// contract, name or admission date changed.
bool AdmissaoMudouParaKiv(const fw::TnClientDataSet& ds);
// The row at the cursor as the batch takes it.
TnAdmissao AdmissaoKivDaLinha(const fw::TnClientDataSet& ds);
// Sends the batch once the work in hand commits; false, nothing sent, when
// it holds nothing. The batch is freed after that.
bool SincronizarKivAdmissaoAoConfirmar(std::unique_ptr<ITnSincronizaKivAdmissao> lote);

inline constexpr const char* kMsgSincronizandoKivAdmissao = "Sincronizando Tavirel Kiv (Admissão), Aguarde...";
inline constexpr const char* kMsgRetornoSincronizacaoKivAdmissao = "Sincronização Tavirel Kiv (Admissão).\r\n";
// The return handler: a warning ("OK") only when the reply failed.
void TratarRetornoSincronizacaoKivAdmissao(const std::string& retorno, bool sucesso,
                                           const std::vector<std::string>& mensagens);

}  // namespace corvane
