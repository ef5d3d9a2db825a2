#pragma once
// What saving a lawsuit contract prepares in its details: the contract's
// salary history copied once from the payroll's (FUNCSALARIO into
// PROCTRABFUNCSALARIO, through the salary module in import mode), and one
// row per competence of the period in the bases of calculation and, for an
// intermittent contract (category 111), in the intermittent days. The rows
// are made once (a contract that has some keeps them whatever its period
// becomes) while the decision has repercussion 1 (or 5 from layout version
// 12), and removed when it has another; the intermittent rows also when the
// category is no longer 111. Each kind is written or removed in one
// transaction 1, its values bound; a failure rolls it back and goes on to
// the caller. The open instances of the kind's module are refreshed.
//
// The salary rows are read on their own, one per DATAINICIAL of the payroll
// contract's history: a contract with several termination rows copies each
// salary row once.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace corvane {

// The kinds of competence rows.
enum class TTipoCompet { tcBaseCalculo = 0, tcIntermitente = 1 };

// The contract a lawsuit's competence rows belong to; the CPF is masked on use.
struct TnContratoProcTrab {
  int codigoEmpresa;
  std::string nrProcTrab;
  std::string cpfTrab;
  int ideSeqTrab;
  int sequencia;
};

// True when salary rows were written: none when the lawsuit contract has
// some already, or the payroll contract has no salary history.
bool CarregarFuncSalarioProcTrab(int codigoFuncContr, const TnContratoProcTrab& contrato);
// Makes or removes both kinds of rows as the repercussion and the category
// say; always false.
bool ValidaCompetenciasProcTrab(const TnContratoProcTrab& contrato, fw::TnData inicial, fw::TnData final,
                                int indReperc, int codCateg);
// One row per month from the initial to the final competence, both included,
// unless the contract has rows of the kind; always false.
bool InserirCompetenciasProcTrab(TTipoCompet tipo, const TnContratoProcTrab& contrato, fw::TnData inicial,
                                 fw::TnData final);
void ExcluirCompetenciasProcTrab(TTipoCompet tipo, const TnContratoProcTrab& contrato);

}  // namespace corvane
