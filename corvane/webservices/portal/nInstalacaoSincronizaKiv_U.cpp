/*
 * Pairs each kind of item with the batch class that sends it and registers the pairs as factories
 * in platform/payroll. The saving modules then ask for a batch by item type and never name the
 * portal's classes.
 */
#include "nInstalacaoSincronizaKiv_U.h"

#include <memory>

#include "corvane/webservices/nRuvSincronizaKivAdmissao_U.h"
#include "corvane/webservices/nRuvSincronizaKivFerias_U.h"
#include "corvane/webservices/nRuvSincronizaKivRPA_U.h"
#include "corvane/webservices/nRuvSincronizaKivRescisao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace nInstalacaoSincronizaKiv_U {
namespace {

// T is the item the caller saves, TLote the batch that sends it. The factory builds a new batch on
// each call, so no two callers share a queue.
template <class T, class TLote>
void Instalar() {
  payroll::DefinirFabricaSincronizaKiv<T>([]() -> std::unique_ptr<payroll::ITnSincronizaKiv<T>> {
    return std::make_unique<TLote>();
  });
}

void AoIniciar() {
  Instalar<payroll::TnRescisao, corvane::TnRuvSincronizaKivRescisao>();
  Instalar<payroll::TnFerias, corvane::TnRuvSincronizaKivFerias>();
  Instalar<payroll::TnAdmissao, corvane::TnRuvSincronizaKivAdmissao>();
  Instalar<payroll::TnRPA, corvane::TnRuvSincronizaKivRPA>();
}

// Must clear each kind that AoIniciar installs; a new kind needs a line in both.
void AoFinalizar() {
  payroll::DefinirFabricaSincronizaKiv<payroll::TnRescisao>(nullptr);
  payroll::DefinirFabricaSincronizaKiv<payroll::TnFerias>(nullptr);
  payroll::DefinirFabricaSincronizaKiv<payroll::TnAdmissao>(nullptr);
  payroll::DefinirFabricaSincronizaKiv<payroll::TnRPA>(nullptr);
}

const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nInstalacaoSincronizaKiv_U
