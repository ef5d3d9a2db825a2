#pragma once
// The dates of a vacation acquisition period (CLT arts. 130, 133, 134, 137):
// the period runs twelve months from its start, lengthened by the days a
// leave adds to it; the vacation must be granted within the twelve months
// that follow (the concession period), and the days that fall after it are
// paid double. The limit date is the last day the vacation may start so that
// every day still owed falls inside the concession period.
//
//   TnRuvUtilFeriasDataLimite calc;
//   calc.DataInicio = admissao;
//   calc.CalcularDatasPeriodoAquisitivo();
//   calc.DataLimite();   // start + 12 months - 1 day + 12 months - 30 days + 1
//
// Nothing is read from the database unless the next period of a contract
// is asked for (ProximoPeriodo): the caller gives the period and its day
// counts.
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

// Days of vacation right by the absences of the period (CLT art. 130).
int DiasDireitoFeriasPorFaltas(int diasFaltas);

class TnRuvUtilFeriasDataLimite {
 public:
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  // Days of the period already taken or paid (vacation receipts).
  fw::TnDecimal DiasFerias;
  // Days sold back as cash allowance (art. 143): not taken as rest.
  int DiasAbono = 0;
  // Unjustified absences in the period (art. 130).
  int DiasFaltas = 0;
  // Days a leave (military service, sick leave) adds to the period.
  int DiasServMilitar = 0;
  // The period's start; its end when known (zero: twelve months from the start).
  fw::TnData DataInicio;
  fw::TnData DataFinal;
  // On: the absences reduce the days of right as art. 130 says; off: the
  // full 30 days are owed whatever the absences.
  bool ConsiderarFaltas = true;
  // Off: the period is paid (closed) and nothing is owed any more.
  bool PeriodoAberto = true;
  // The period's end as the screen holds it; used when DataFinal is zero.
  fw::TnData DataReferencia;
  // The proposal of the contract's next period (CodigoEmpresa and
  // CodigoFuncContr given), read from the database: without DataInicio it
  // starts the day after the latest period's end (PERIODOAQUIS), or at the
  // admission; without an end it ends twelve months on, lengthened by the
  // days the leaves in it add to the period (DiasAfastamento) besides
  // DiasServMilitar.
  bool ProximoPeriodo = false;

  // Fills the period's start and end, the days still owed and the limit
  // date. A period without start (nor a contract to propose one for), or
  // ending before it starts, is refused (std::invalid_argument).
  void CalcularDatasPeriodoAquisitivo();

  fw::TnData DataInicialPeriodo() const { return dataInicio_; }
  fw::TnData DataFinalPeriodo() const { return dataFinal_; }
  // The last day of the concession period.
  fw::TnData DataFimConcessao() const { return fimConcessao_; }
  // Latest start without paying any day double.
  fw::TnData DataLimite() const { return dataLimite_; }
  // Days of right minus allowance and days already taken (0 at least).
  int DiasDevidos() const { return diasDevidos_; }

 private:
  fw::TnData dataInicio_, dataFinal_, fimConcessao_, dataLimite_;
  int diasDevidos_ = 0;
};

}  // namespace payroll
