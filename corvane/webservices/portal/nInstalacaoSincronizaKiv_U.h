#pragma once
// Hands the saving modules of the earlier folders the portal's batches: at
// start-up each kind of item gets its factory in platform/payroll
// (terminations and notices, vacation receipts and schedules, admissions,
// RPA payments); at shut-down none again.

namespace nInstalacaoSincronizaKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nInstalacaoSincronizaKiv_U
