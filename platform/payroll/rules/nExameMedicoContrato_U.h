#pragma once
// The contract's medical examinations (FUNCEXAMEMED, with the complementary
// exams of FUNCEXAMEMEDCOMPLEM) as a contract's save keeps them in step:
// the admission examination belongs to the admission date, so it goes when
// the contract goes or its admission date moves. The kind of an examination
// is the TIPOEXAMEMED of its EXAMEMEDICO row (1 Admissional, 2 Periódico,
// ...). A host without the examination tables passes over every call.
#include <cstdint>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr int kExameMedAdmissional = 1;
// The open screens of the examinations, refreshed by class name after a change.
inline constexpr const char* kClassesExameMedico[] = {"TnRuvDMFuncExameMed", "TnRuvDCFuncExameMed"};

// Removes the contract's examinations of that kind made on that date, their
// complementary exams first; returns how many examinations went.
std::int64_t RemoverExameMedicoPorDataETipo(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData data, int tipo);

}  // namespace payroll
