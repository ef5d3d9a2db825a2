#pragma once
// The general cell functions of the workbooks, added to the function
// repository at library load, in this order:
//   gerEMP (2054, 2)           the running module's company field named by x1
//                              (EmpresaFuncao); without a module "Emp(" + x1 + ")"
//   gerPAG (2059, 0)           the running module's page (PaginaFuncao);
//                              without a module "Pag()"
//   FORMATARDATAHORA (2060, 2) x1 read as a date-time, written with the mask x2
//   FMTNUM (2075, 2)           x1 read as a number, written with the number
//                              mask x2 after every "9" of it became "#"
//   REPT (2061, 2)             the text x1 repeated whole x2 times; empty without x2
// Every parameter is an optional single value. A placeholder that cannot be
// built, or an argument that is no date or number, gives the value error.
#include "nRepositorioFuncoesPlanilha_U.h"

namespace report {

inline constexpr int kIdGerEmp = 2054;
inline constexpr int kIdGerPag = 2059;
inline constexpr int kIdFormatarDataHora = 2060;
inline constexpr int kIdFmtNum = 2075;
inline constexpr int kIdRept = 2061;

// Adds the five functions to `repositorio`; the unit's start-up adds them to
// the process's repository once.
void RegistrarFuncoesGerais(TnRepositorioFuncoesPlanilha& repositorio);

}  // namespace report

namespace nOPlanilha_U {
void Inicializar();
void Finalizar();
}  // namespace nOPlanilha_U
