/*
 * Start-up and shut-down hooks install and clear the factory from which the vacation schedule gets
 * its batches; the receipt's NovoLoteKivFeriasRecibo serves both modules, so a change there
 * affects the schedule too.
 */
#include "nRuvSincronizaKivFeriasProg_U.h"

#include "nRuvSincronizaKivFeriasRecibo_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/vacations/nRuvDMProgFerias_U.h"

namespace nRuvSincronizaKivFeriasProg_U {
namespace {
void AoIniciar() { corvane::DefinirFabricaSincronizaKivProgFerias(corvane::NovoLoteKivFeriasRecibo); }
void AoFinalizar() { corvane::DefinirFabricaSincronizaKivProgFerias(nullptr); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvSincronizaKivFeriasProg_U
