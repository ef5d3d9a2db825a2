#pragma once
// The correction of a contract's acquisition periods (PERIODOAQUIS) for the
// leaves that settle or lengthen them (CLT art. 133): run after something
// changed the periods under the leaves (a deleted vacation receipt gives its
// period back its standard end and open situation), it applies the
// contract's leaves to its periods again, by the family the leave's
// situation gives (SITUACAO.PERDEFERIAS):
//   1  a benefit of sickness or accident: more than six months (183 days)
//      inside a period settle it (SITPERIODO 5, DIASAFAST the days);
//   2  a paid leave: more than 30 days inside a period settle it
//      (SITPERIODO 6, DIASLICREM the days);
//   3  a leave whose days add to the period (military service): an open
//      period runs on by the leave's days (DATAFINAL and DATALIMPGTO,
//      DIASSERVMILIT the days), unless a later period already starts
//      inside the lengthened span.
// The medical-leave days at a leave's start (DIASLICMEDICA, paid by the
// employer) do not count. A period settled by a leave of family 1 or 2 that
// no longer holds enough days of it is opened again. Periods settled
// otherwise (a receipt, absences, a termination) are left alone. A leave's
// end is DATATERMINO when ENVIARDATATERMINOESOCIAL is "1", DATAPREVTERMINO
// when "2", none otherwise (it runs through the period).
//
// Parameters "pCodigoEmpresa" and "pCodigoFuncContr" (integers). It writes
// on the context's connection in transaction 1 (which nests: run inside a
// save it is part of that save).
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace payroll {

// The families of SITUACAO.PERDEFERIAS the correction applies.
inline constexpr int kPerdeFeriasMaisDe6Meses = 1;
inline constexpr int kPerdeFeriasLicRemMaisDe30Dias = 2;
inline constexpr int kPerdeFeriasProrroga = 3;
// The days of each family beyond which the period is settled.
inline constexpr int kLimiteDiasAfastamento = 183;
inline constexpr int kLimiteDiasLicRem = 30;
// The situations of a period the correction writes.
inline constexpr int kSitPeriodoAquisAberto = 1;
inline constexpr int kSitPeriodoAquisQuitadoAfastamento = 5;
inline constexpr int kSitPeriodoAquisQuitadoLicRem = 6;

// Corrects the contract's periods (what the process runs).
void CorrigirPeriodosAquisSuspensao(int empresa, int contrato);

class TnRuvDPCorrecaoPerAquisSuspensao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace payroll

namespace nRuvDPCorrecaoPerAquisSuspensao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPCorrecaoPerAquisSuspensao_U
