#pragma once
// A worker's other contracts whose bases count with this one
// (FUNCOUTROCONTR): in this system, whose payroll runs in a calculation
// order among the companies, or outside it.
namespace payroll {

// The sequence (SEQ) of the company's and contract's other-contract row that
// holds the calculation order; -2 when none holds it. Read on the current
// context's connection.
inline constexpr int kSemOutroContratoNaOrdem = -2;
int PegarSeqOrdemCalculo(int codigoEmpresa, int codigoFuncContr, int ordemCalculo);

}  // namespace payroll
