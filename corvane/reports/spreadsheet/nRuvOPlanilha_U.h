#pragma once
// The payroll cell functions of the workbooks, added to the function
// repository at library load in this order (name, identifier, parameters):
// ruvFunc 2148 (2), ruvEvValor 2149 (4), ruvEvRefer 2150 (5), ruvEvBase
// 2151 (4), ruvRatValor 2152 (6), ruvRatRefer 2153 (6), ruvRatBase 2154 (6),
// ruvRatCentCusto 2155 (6), ruvRatOutEmp 2156 (6), ruvImpCalc 2157 (6),
// ruvOutEmp 2158 (2), ruvProvFer 2159 (4), ruvProvFerRat 2160 (6),
// ruvProv13Sal 2161 (4), ruvProv13SalRat 2162 (6), ruvOrganDescr 2163 (2),
// ruvFuncHistCargo 2164 (2), ruvFuncHistSalario 2165 (2),
// ruvFuncHistSindicato 2166 (2), ruvFuncHistEscala 2167 (2), ruvFuncTotais
// 2168 (1), ruvGPS 2169 (2). Every parameter is an optional single value
// (kind 3) but ruvEvRefer's fifth, an optional array or range (kind 4).
//
// While a payroll spreadsheet runs (its module in the workbook's tag) each
// is answered by the module's lookup (TnRuvDMPlanilha); at any other time it
// gives its placeholder: "Func(" + x1 + ";" + x1 + ")", w + 0.03 (w the
// first argument as a whole number), ... as the table of the unit lists.
#include "platform/report/nRepositorioFuncoesPlanilha_U.h"

namespace corvane {

inline constexpr int kIdPrimeiraFuncaoFolha = 2148;

// Adds the 22 functions to `repositorio`; the unit's start-up adds them to
// the process's repository once.
void RegistrarFuncoesFolha(report::TnRepositorioFuncoesPlanilha& repositorio);

}  // namespace corvane

namespace nRuvOPlanilha_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvOPlanilha_U
