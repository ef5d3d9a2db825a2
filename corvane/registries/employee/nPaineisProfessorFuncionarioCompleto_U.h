#pragma once
// The teacher panels of the complete registration (TnRuvDMFuncionarioINS):
// a new teacher's rows per class type (TnRuvDMFuncContratoProfINS, "Contrato
// Professores") and weekly schedule lines (TnRuvDMFuncEscalaProfDetINS,
// "Escala de Professores Detalhamento"), typed on the registration's row and
// linked to its company, contract and admission date. They show only where
// the company calculates teachers (gUTILCALCPROF) for a contract calculated
// as a teacher's or both (FORMACALCULO 2 or 3); otherwise they are hidden
// and their modules freed.
//
// The save copies every typed row into a writing instance ("_Grava") of
// TnRuvDMFuncContratoProf / TnRuvDMFuncEscalaProfDet, which is posted and
// applied inside the registration's transaction (so a contract row writes
// its salary and class value), writes the schedule (FUNCESCALAPROF) the
// lines belong to when the contract has none of that date, and then empties
// the panels.
//
// The teacher modules are reached by class name: they live in a later
// folder of the library.
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseContratoProfINS = "TnRuvDMFuncContratoProfINS";
inline constexpr const char* kClasseEscalaProfDetINS = "TnRuvDMFuncEscalaProfDetINS";
inline constexpr const char* kSufixoPainelProfessor = "_Ins";

// Declares the two panels as details of the registration (those whose class
// is registered).
void DeclararPaineisProfessor(fw::TnDMClientDataSet& registro);
bool EhPainelProfessor(const fw::TnInfoDetalhe& info);
// Whether the panels show for the registration's row now.
bool PaineisProfessorVisiveis(const fw::TnDMClientDataSet& registro);
// The contract panel keeps its end date hidden and only inserts, deletes,
// edits, cancels and posts.
void PrepararPainelProfessor(fw::TnDMClientDataSet& painel);
// Frees the panels' modules when they no longer show.
void LiberarPaineisProfessorOcultos(fw::TnDMClientDataSet& registro);
// The typed rows written for the saved contract, inside the open
// transaction; the panels empty afterwards.
void GravarPaineisProfessor(fw::TnDMClientDataSet& registro, int codigoEmpresa, int codigoFuncContr);
// After the commit: the open teacher modules of the company read again.
void AtualizarModulosProfessor(int codigoEmpresa);

}  // namespace corvane
