#pragma once
// The monetary correction of INSS credits compensated in GPS debts: the
// monthly SELIC rate of the federal taxes (table SELICMENSAL) and the month
// counts the correction is measured in. The amount compensated is corrected
// by the SELIC accumulated monthly from the month after the undue payment to
// the month before the compensation, plus 1% for the month of the
// compensation (Lei 8.212/91 art. 89 §4).
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

// The credit's correction forms (INSSCOMP.FORMACORRECAO).
inline constexpr int kFormaCorrecaoSelic = 0;             // "Selic meses intermediários"
inline constexpr int kFormaCorrecaoUmPorCentoSelic = 1;   // "1% + Selic meses intermediários"
inline constexpr int kFormaCorrecaoDoisPorCentoSelic = 2; // "2% + Selic meses intermediários"
inline constexpr int kFormaCorrecaoNaoCorrigir = 3;       // "Não Corrigir"
inline constexpr int kFormaCorrecaoSelicSaldo = 4;        // "Selic Mês Anterior Somente no Saldo"

// Calendar months from one date to another, the days ignored (01/2025 to
// 05/2025 is 4; negative when `ate` is earlier).
int MesesEntre(fw::TnData de, fw::TnData ate);

// The SELIC rate of the month of `mes`, in percent; 0 for a credit that is
// not corrected (form 3). A month the table lacks raises "Taxa Selic de
// mm/yyyy não cadastrada.", so that no credit is ever corrected by a missing
// rate taken as 0.
fw::TnDecimal PegarCotacao(fw::TnData mes, int formaCorrecao);

// The month's correction index of a credit's balance, in percent: the
// previous month's SELIC rate for every month after the credit's correction
// start (`competCorrecao`), 0 up to that month and for form 3. `tipoGPS` is
// the caller's and does not change the answer.
fw::TnDecimal PegarCorrecaoSelic(int tipoGPS, int formaCorrecao, fw::TnData dataInicial, fw::TnData competCorrecao);

}  // namespace payroll
