#pragma once
// The companion-portal send of saved terminations and notices. The portal's
// unit lies in a later folder, so it installs the batch factory of
// platform/payroll at start-up (DefinirFabricaSincronizaKiv). While no portal is
// configured for the installation (TemConfigNaoVanta false), or no batch was
// given, NovoLoteKivRescisao answers none: nothing is queued, nothing sent.
//
// The module, after a termination is saved: a batch from NovoLoteKivRescisao
// (kept for the save), Add with the five values of the saved row, and once
// the save is committed PodeSincronizar then Sincronizar with
// TratarRetornoSincronizacaoKivRescisao; the batch is freed after that.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nSincronizaKivDecorrente_U.h"

namespace fw {
class TnClientDataSet;
class TnDMClientDataSet;
}  // namespace fw

namespace corvane {

using fw::TnData;

// A saved termination (or notice) as the portal's batch takes it.
using payroll::TnRescisao;
using TnTratarRetornoKivRescisao = payroll::TnTratarRetornoKiv;
using ITnSincronizaKivRescisao = payroll::ITnSincronizaKiv<TnRescisao>;

// A new batch; none (nullptr) while the portal is not configured or no
// batch was given.
std::unique_ptr<ITnSincronizaKivRescisao> NovoLoteKivRescisao();

// A row being saved the portal hears of: a new one, or one whose company,
// contract or dates changed.
bool RescisaoMudouParaKiv(const fw::TnClientDataSet& ds);
// The row at the module's cursor as the batch takes it, the worker's name
// from the contract field's lookup, else from the contract itself.
TnRescisao RescisaoKivDoModulo(fw::TnDMClientDataSet& dm);
// Sends the batch once the work in hand really commits (a save rolled back
// sends nothing), under a progress of two steps; the batch is freed after
// that. False, and nothing sent, when it holds nothing.
bool SincronizarKivAoConfirmar(std::unique_ptr<ITnSincronizaKivRescisao> lote);

// What the portal batches of saved rows share: the send run once the work
// in hand really commits, under a progress of two steps captioned
// `progresso` (nothing, and false, when `enviar` is empty); and a failed
// reply's warning, the heading, the reply text, then each message after "\r\n".
bool SincronizarKivDecorrenteAoConfirmar(std::function<void()> enviar, const char* progresso);
std::string TextoFalhaSincronizacaoKiv(const char* cabecalho, const std::string& retorno,
                                       const std::vector<std::string>& mensagens);

inline constexpr const char* kMsgSincronizandoKivRescisao = "Sincronizando Tavirel Kiv (Rescisão), Aguarde...";
inline constexpr const char* kMsgRetornoSincronizacaoKivRescisao = "Sincronização Tavirel Kiv (Rescisão).\r\n";
// The warning a failed reply gives: kMsgRetornoSincronizacaoKivRescisao, the
// reply text, then each message after "\r\n".
std::string TextoFalhaSincronizacaoKivRescisao(const std::string& retorno, const std::vector<std::string>& mensagens);
// The return handler: a warning ("OK") only when the reply failed.
void TratarRetornoSincronizacaoKivRescisao(const std::string& retorno, bool sucesso,
                                           const std::vector<std::string>& mensagens);

}  // namespace corvane
