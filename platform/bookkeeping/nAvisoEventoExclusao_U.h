#pragma once
// The notice a history's deletion gives when the row's data already went
// out to eSocial in a contract alteration event (S-2206 of the contract on
// the row's date, sent or processed): deleting the row gives rise to the
// exclusion event.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

inline constexpr const char* kMsgEventoExclusao =
    "Os dados deste histórico já foram enviados ao eSocial.\n"
    "A exclusão dará origem ao evento de exclusão (S-3000) do evento enviado.";

namespace TneSocialUtil {
// Whether an alteration event of the contract on `data` was sent (status
// 7 sent, 8 processed, 15 processed with warnings).
bool HouveEventoEnviado(int codigoEmpresa, int codigoFuncContr, fw::TnData data);
// The information message when HouveEventoEnviado; silent otherwise.
void MostrarMensagemEventoEventoExclusao(int codigoEmpresa, int codigoFuncContr, fw::TnData data);
}  // namespace TneSocialUtil

}  // namespace bookkeeping
