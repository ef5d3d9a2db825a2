#pragma once
// The statements of the payroll spreadsheet (TnRuvDMPlanilha and its cell
// functions), kept by name. Each takes the restriction the module builds
// from the template's defined names in its placeholder(s) "%0:S" ("%1:S",
// "%2:S" where it has more), each restriction a condition joined with
// " and " to the statement's own; the aliases are those the restrictions
// name. The key or break columns come first; the columns a template's
// column argument counts are listed beside each statement (zero-based
// positions in the row) and in the folder's README.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

// The movement: one row per contract and period calculated of the
// company (:CODIGOEMPRESA); the allocated one, one row per allocated line.
inline constexpr const char* kSQLPlanMovimento = "nRuvPlanMovimento";
inline constexpr const char* kSQLPlanMovimentoRateio = "nRuvPlanMovimentoRateio";
// The lookups by key.
inline constexpr const char* kSQLPlanFuncionario = "nRuvPlanFuncionario";
inline constexpr const char* kSQLPlanTotais = "nRuvPlanTotais";
inline constexpr const char* kSQLPlanGPS = "nRuvPlanGPS";
inline constexpr const char* kSQLPlanOutraEmpresa = "nRuvPlanOutraEmpresa";
inline constexpr const char* kSQLPlanOrganograma = "nRuvPlanOrganograma";
// The histories, run at every call (:CODIGOEMPRESA, :CODIGOFUNCCONTR,
// :DATAREFERENCIA): the row in force at the reference date.
inline constexpr const char* kSQLPlanFuncCargo = "nRuvPlanFuncCargo";
inline constexpr const char* kSQLPlanFuncSalario = "nRuvPlanFuncSalario";
inline constexpr const char* kSQLPlanFuncSindicato = "nRuvPlanFuncSindicato";
inline constexpr const char* kSQLPlanFuncEscala = "nRuvPlanFuncEscala";
// The sums over a break key.
inline constexpr const char* kSQLPlanImpostoCalculo = "nRuvPlanImpostoCalculo";
inline constexpr const char* kSQLPlanProvisaoFerias = "nRuvPlanProvisaoFerias";
inline constexpr const char* kSQLPlanProvisaoFeriasRat = "nRuvPlanProvisaoFeriasRat";
inline constexpr const char* kSQLPlanProvisao13Sal = "nRuvPlanProvisao13Sal";
inline constexpr const char* kSQLPlanProvisao13SalRat = "nRuvPlanProvisao13SalRat";
inline constexpr const char* kSQLPlanCalculoEvento = "nRuvPlanCalculoEvento";
inline constexpr const char* kSQLPlanCalculoRateio = "nRuvPlanCalculoRateio";

// The vacation provision per days (PROVISAOFERIASEMDIAS) and per days with
// allocation (PROVISAOFERIASEMDIASRATEIO), the statements used unless the
// host keeps the old provision (both of its switches on). Parameters
// :PCOMPETINI and :PCOMPETFIM; ordered by company and competence.
const std::string& SQLProvisaoFeriasEmDias();
const std::string& SQLProvisaoFeriasEmDiasRateio();

// The statement's text with every "%N:S" replaced by restricoes[N] (an
// empty text where N has none).
std::string FormatarRestricoes(std::string_view texto, const std::vector<std::string>& restricoes);

// The last day of the month of a date expression, as the engine-neutral
// escapes write it: one month after it, less that date's day number.
std::string UltimoDiaDoMesSQL(std::string_view data);

// The named statements the unit registers.
const std::vector<fw::TnSQLDaUnidade>& SQLsPlanilha();

}  // namespace corvane
