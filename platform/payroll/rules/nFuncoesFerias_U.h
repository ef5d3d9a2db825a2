#pragma once
// Field-expression functions of the vacation screens, which their
// expressions call through EXTERNO / EXTERNOSEMCACHE (arguments as texts,
// dates "dd/mm/yyyy"):
//   DATENOW()                                          today
//   PEGARSALARIOCONTRATUAL(company, contract, date)    the salary in force then
//   PEGARPROXIMADATAESCALA(company, contract, start)   the payment date: 2 days
//       before the vacation (3 with gDiaPgtoFerias "1"), back to a working day
//   PEGARDATAFINALABONO(start, days enjoyed)           the first sold day when
//       the abono comes at the end
//   CONCESSAODOABONO(sold days)                        0 start, 1 end, 2 none
//   DATARETORNOFERIAS(company, contract, start, end, first sold day, sold days)
//   PREMIOASSIDUIDADE(company, contract, start)        the attendance bonus
//   OLDERPERIODOAQUIS(company, contract)               the earliest open period's start
//   FUNCTIMESTAMPADD(kind, amount, date)               kind 4: the date + days
//   HABILITARDESCONTCONTRSINDICAL(start, days)         true for a start on day
//       1 to 15 and more than 20 days
//   VERIFICAPERIODOAQUISITIVO(company, contract, ...)  the earliest open
//       period's start; 0 without one; without arguments false in cloud mode, 1
//       otherwise
// A missing date answers the empty value. The units whose screens use them
// call the registration at start-up.
namespace payroll {

// (company, contract) the contract's open acquisition periods by start; the
// acquisition-period unit registers it.
inline constexpr const char* kSQLPeriodoAquis01 = "PeriodoAquis01";
inline constexpr const char* kTextoPeriodoAquis01 =
    "SELECT T.DATAINICIAL, T.DATAFINAL, T.DATALIMPGTO FROM PERIODOAQUIS T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND T.SITPERIODO = 1 ORDER BY T.DATAINICIAL";

void RegistrarFuncoesFerias();

}  // namespace payroll
