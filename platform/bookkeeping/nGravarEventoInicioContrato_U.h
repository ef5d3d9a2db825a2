#pragma once
// The start events of a contract that every later event of the worker needs
// in the eSocial environment first: S-2200 (admission of an employee) and
// S-2300 (start of a worker without an employment contract). A module that
// records a worker's event (a leave, a termination) asks whether the start
// exists and, when it does not, records it as an inclusion of the contract,
// the one way the layer records a saved row, in the caller's transaction.
#include <string_view>

#include "nCamadaESocial_U.h"

namespace bookkeeping {

inline constexpr const char* kEventoAdmissao = "S-2200";
inline constexpr const char* kEventoInicioTSV = "S-2300";

// Records the contract's start event (evento: kEventoAdmissao or
// kEventoInicioTSV) beside `origem` (its company, module and description)
// when the contract has none that counts; nothing for a contract code below 1.
void GravarEventoInicioSeFaltar(fw::TnContextoHost& contexto, const TnOperacaoESocial& origem, int codigoFuncContr,
                                std::string_view evento);

namespace TnRuveSocialGravarEventoS2200 {
// Whether an S-2200 transaction of the contract stands (neither rescheduled,
// substituted nor excluded), on the current context's connection.
bool JaExisteTransacaoS2200Gerada(int codigoEmpresa, int codigoFuncContr);
// The contract's S-2200 inclusion, beside `origem`.
void GravarEventoS2200(fw::TnContextoHost& contexto, const TnOperacaoESocial& origem, int codigoFuncContr);
}  // namespace TnRuveSocialGravarEventoS2200

namespace TnRuveSocialGravarEventoS2300 {
bool JaExisteTransacaoS2300Gerada(int codigoEmpresa, int codigoFuncContr);
void GravarEventoS2300(fw::TnContextoHost& contexto, const TnOperacaoESocial& origem, int codigoFuncContr);
}  // namespace TnRuveSocialGravarEventoS2300

}  // namespace bookkeeping
