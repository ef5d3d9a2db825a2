#pragma once
// The standard pay-item set the system delivers (corvane/payitems/schema/
// oficial_eventos.tbl, ORIGEMDADO 1): the codes of its pay items and of the
// procedures they run, and what those procedures ask of the calculation.
// The catalogue is shared by every company, so the set serves each new
// company as it is.
//
// What the standard procedures ask of the calculation (ITnContextoCalculo),
// besides BsCalcVlr, BsCalcVlrHora, EventoValor and the tax functions of
// nImpostosFolha_U (INSSEmpregado, IRRF, IRRFBase, FGTS, SalarioFamilia):
// the variables, named here without their "v":
//   Salario               monthly salary in force at the end of the period
//                         (an hourly wage times CargaHoraMensal)
//   DiasTrabalhados       days of salary due, in a 30-day month: 30 for the
//                         whole month, less the days before admission, after
//                         dismissal and of unpaid leaves, and the rest days
//                         unjustified absences cost
//   SalarioDoPeriodo      the salary of those days, each salary of the period
//                         for its own days (a salary changed in the month)
//   DiasDSRPerder         the rest days the absences cost
//   CargaHoraMensal       monthly hours of the contract's schedule
//   DiasNormais, DiasDSR  working days and rest days (Sundays, holidays) of
//                         the period
//   BaseDSR               the variable pay calculated so far that the weekly
//                         rest takes in (SinalVariavelDSR below)
//   Avos13                twelfths of the 13th salary due: in a 13th-salary
//                         run the months of the year with 15 days or more of
//                         work (to December, or the competence for type 23);
//                         otherwise the months up to the competence
//   Media13               monthly average of the variable pay of the year's
//                         monthly periods before the 13th's competence
//   Adiantamento13Pago    the 13th's first instalment paid in the year
//   BaseFGTS13Paga        its FGTS base, already deposited
//   BaseINSS13, BaseIRRF13, BaseFGTS13
//                         as BaseINSS..., by the 13th salary's switches
//                         (INSS13, IRRF13, FGTS13)
//   PercentualAdiantamento the salary advance's percentage (0: not due)
//   AdiantamentoPago      the salary advances of the competence, to discount
//   ValorCalculo          VALORCALCULO of the pay item being calculated (the
//                         percentage of an overtime or a night premium)
//   BaseINSS, BaseIRRF, BaseFGTS, BaseSalarioFamilia
//                         the sums of the items calculated so far whose
//                         monthly switch (INSSMENSAL, IRRFMENSAL, FGTSMENSAL,
//                         BASESALFAMILIA) adds or subtracts them
//   DependentesIRRF       dependants deducted from the income tax
//   FilhosSalarioFamilia  children giving right to the family allowance
//   PensaoAlimenticia     alimony calculated so far that the IRRF deducts
//   AliquotaFGTS          FGTS rate of the contract type, a percentage
//   TotalProventos        items below 5000 calculated so far of types 1 and 2
//   TotalOutrosProventos  the same of types 4 and 5
//   TotalDescontos        the same of types 3 and 6
// The vacation of the month (procedures 47, 48 and 56): when a calculated
// vacation receipt is enjoyed in the monthly payroll's window, the engine
// prices pay items 40 and 41 with the competence's share of the receipt's
// vacation (days, averages, paid leave) and one third, and 42 deducts them
// as paid by the receipt; the INSS item withholds the month's tax less the
// receipt's INSS of that month. Without such a receipt 40 and 41 run their
// scripts (an entry of days) and 42 is not calculated.
#include <array>

namespace payroll {

// ---- Procedures (PROCEDIMENTO.CODIGOPROCED) ----
// The numbers the entry rules test keep their meaning: 1 (the days or hours
// of the salary), 3 (a value or reference typed as it is), 36 (absence days),
// 55 (judicial alimony), 18/27/28/55/90 (items no average is added to).
inline constexpr int kProcSalario = 1;
inline constexpr int kProcValorInformado = 3;
inline constexpr int kProcHoraExtra = 4;
inline constexpr int kProcAdicionalNoturno = 8;
inline constexpr int kProcDSRVariaveis = 10;
inline constexpr int kProcFGTS = 18;
inline constexpr int kProcFGTS13 = 19;
inline constexpr int kProcINSS = 27;
inline constexpr int kProcIRRF = 28;
inline constexpr int kProcINSS13 = 29;
inline constexpr int kProcIRRF13 = 30;
inline constexpr int kProcFaltasDias = 36;
inline constexpr int kProcFaltasHoras = 38;
inline constexpr int kProcSalarioFamilia = 43;
inline constexpr int kProcAdiantamento13 = 45;
inline constexpr int kProcDecimoTerceiro = 46;
inline constexpr int kProcFerias = 47;
inline constexpr int kProcTercoFerias = 48;
inline constexpr int kProcAvisoPrevio = 49;
inline constexpr int kProcMedias13 = 50;
inline constexpr int kProcDescontoAdiantamento13 = 51;
inline constexpr int kProcAdiantamentoSalarial = 52;
inline constexpr int kProcDescontoAdiantamentoSalarial = 53;
inline constexpr int kProcPensaoAlimenticia = 55;
inline constexpr int kProcFeriasPagasNoMes = 56;  // the vacation a receipt paid, deducted in the month
inline constexpr int kProcLiquido = 90;
inline constexpr int kProcTotalProventos = 91;
inline constexpr int kProcTotalOutrosProventos = 92;
inline constexpr int kProcTotalDescontos = 94;
// The vacation receipt's items take a procedure of their own code, without
// script (nReciboFerias_U prices them); these carry the taxes' incidences.
inline constexpr int kProcFeriasAdiantamento13 = 161;
inline constexpr int kProcFeriasINSS = 163;
inline constexpr int kProcFeriasIRRF = 164;
inline constexpr int kProcFeriasPensao = 165;
// The intermittent receipt's own items (CLT art. 452-A § 6), without
// script: the engine prices them (nCalculoContrato_U). The pay items that
// run them are the company's (the demo's 240 to 244).
inline constexpr int kProcHorasIntermitente = 81;
inline constexpr int kProcDSRIntermitente = 82;
inline constexpr int kProcFeriasIntermitente = 83;
inline constexpr int kProcTercoFeriasIntermitente = 84;
inline constexpr int kProcDecimo13Intermitente = 85;
// The items a teacher's partial termination pays by itself for the class
// hours given up, without script (nCalculoResilicao_U prices them): the
// standard set's salary balance, proportional vacation and its third (the
// termination's 180, 187 and 188); its 13th salary is the set's 31 (procedure 46).
inline constexpr int kProcSaldoSalario = 180;
inline constexpr int kProcFeriasProporcionais = 187;
inline constexpr int kProcTercoFeriasProporcionais = 188;

// ---- Pay items (EVENTO.CODIGOEVENTO) ----
inline constexpr int kEventoSalario = 1;
inline constexpr int kEventoHoraExtra50 = 10;
inline constexpr int kEventoHoraExtra100 = 11;
inline constexpr int kEventoAdicionalNoturno = 12;
inline constexpr int kEventoDSRVariaveis = 13;
inline constexpr int kEventoSalarioFamilia = 20;
inline constexpr int kEventoAdiantamento13 = 30;
inline constexpr int kEventoDecimoTerceiro = 31;
inline constexpr int kEventoMedias13 = 32;
inline constexpr int kEventoDescontoAdiantamento13 = 33;
inline constexpr int kEventoAdiantamentoSalarial = 35;
inline constexpr int kEventoFerias = 40;
inline constexpr int kEventoTercoFerias = 41;
inline constexpr int kEventoFeriasPagasNoMes = 42;
inline constexpr int kEventoAvisoPrevio = 50;
inline constexpr int kEventoFaltasDias = 60;
inline constexpr int kEventoFaltasHoras = 61;
inline constexpr int kEventoDescontoAdiantamentoSalarial = 65;
inline constexpr int kEventoINSS = 70;
inline constexpr int kEventoIRRF = 71;
inline constexpr int kEventoINSS13 = 72;
inline constexpr int kEventoIRRF13 = 73;
inline constexpr int kEventoPensaoAlimenticia = 75;  // takes the judicial alimonies of the register
// The system's own items (5000 and up: written by the calculation, never
// typed nor shown in the entry grids); the users' items are 1 to 4999.
inline constexpr int kPrimeiroEventoSistema = 5000;
constexpr bool EhEventoSistema(int codigoEvento) { return codigoEvento >= kPrimeiroEventoSistema; }
inline constexpr int kEventoSalarioBase = 5002;    // an intermittent receipt's salary: its base as registered, its value a month's
inline constexpr int kEventoLiquido = 5020;          // net; its base: the IRRF dependants
inline constexpr int kEventoTotalProventos = 5021;   // earnings (types 1, 2)
inline constexpr int kEventoTotalOutrosProventos = 5022;  // other earnings (type 5)
inline constexpr int kEventoTotalDescontos = 5023;   // deductions (types 3, 6)
inline constexpr int kEventoFGTS = 5030;             // the month's FGTS deposit, informative
inline constexpr int kEventoFGTS13 = 5031;           // the 13th salary's FGTS deposit, informative

// The totalisers: calculated after every other pay item.
inline constexpr std::array<int, 4> kEventosTotalizadores{kEventoLiquido, kEventoTotalProventos,
                                                          kEventoTotalOutrosProventos, kEventoTotalDescontos};
bool EhEventoTotalizador(int codigoEvento);

// The tax a procedure calculates, which decides what it must wait for: the
// pay items whose switches of that tax are not "Ignora".
// The 13th salary's taxes are the same taxes (on their own switches).
enum class TnImpostoProcedimento { Nenhum, INSS, IRRF, FGTS, SalarioFamilia };
TnImpostoProcedimento ImpostoDoProcedimento(int codigoProced);

// The weekly paid rest is paid on the variable pay of the month (Lei
// 605/1949 art. 7 a and b, as Lei 7.415/1985 wrote them: the overtime
// habitually worked; TST Súmulas 27 and 172, commissions and overtime; 60 I,
// the night premium). A pay item is variable pay by its own marks: not part
// of the fixed salary (SALFIXO) and marked as overtime (SALHORAEXTRA),
// commission (SALCOMIS) or premium (SALADIC). The answer is the sign its
// value enters the rest's base with: 1 adds, -1 subtracts, 0 none.
int SinalVariavelDSR(int salFixo, int salHoraExtra, int salComis, int salAdic);

}  // namespace payroll
