#pragma once
// The calculation period as the active one of the person's context. Reads
// the period module's rows and the context's selection (gCodigoEmpresa,
// gCodigoempresa, gCodigoPerCalculo); writes the active period into the
// selection, the context's variables (pCodigoPerCalculo, CodigoPerCalculo,
// gCodigoPerCalculo, gPodeCalcular) and the company's selected period
// (SelecionarPerCalculo), and reads again the open modules that select by
// the period.
#include <string>

namespace corvane {

class TnRuvDMPeriodoCalculo;

namespace selecaoperiodocalculo {

// Makes the period the active one of the user's context, or with
// `soMarcar` only records it as the company's selected period. Nothing in
// the web modes (the web user picks the period in the selection).
void SelecionarPeriodo(TnRuvDMPeriodoCalculo& dm, int empresa, int periodo, bool soMarcar);
// The row of the selection's company and period becomes the current one;
// false when none matches or a row is being typed.
bool PosicionarNaSelecao(TnRuvDMPeriodoCalculo& dm);
// The period list's filter restricted to the selected company
// (gCodigoempresa), unless it already names a CodigoEmpresa.
void RestringirListaEmpresa(const TnRuvDMPeriodoCalculo& dm, std::string& filtro);

}  // namespace selecaoperiodocalculo
}  // namespace corvane
