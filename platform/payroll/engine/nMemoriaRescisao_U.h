#pragma once
// The calculation memory of a termination run (MEMORIACALCULO rows with the
// termination's sequence in COMPLEMENTAR): each calculated item with its
// base, reference, value and the rule that gave it; the INSS of the month
// and of the 13th salary bracket by bracket and the IRRF of both with their
// deductions, in the lines the monthly run writes (nMemoriaCalculo_U).
// Written when the run's memory is asked for; a simulation with memory
// writes only its memory.
#include <string_view>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nCalculoRescisao_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnRescisaoLida;

// The memory of a calculated termination, item by item in the order
// calculated, each tax's lines after its item.
std::vector<TnLinhaMemoria> MemoriaRescisao(const TnEntradaRescisao& entrada, const TnResultadoRescisao& resultado);

// The termination's earlier memory removed and `linhas` written in its
// place (none: the memory is only cleared); inside the caller's transaction.
void GravarMemoriaRescisao(fw::TnDMConexao& conexao, const TnRescisaoLida& lida, const std::vector<TnLinhaMemoria>& linhas);

// What the web executable's row asks: USAMEMCALC "1" or empty gives the
// memory, "0" none.
bool MemoriaPedidaNaRescisao(std::string_view usaMemCalc);

}  // namespace payroll
