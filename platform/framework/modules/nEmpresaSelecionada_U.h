#pragma once
// The company the person selected, as the selection publishes it for the
// current context, and the guard of what answers only for it.

namespace fw {

// The active company of the current context: gCodigoEmpresaAtiva, else
// gCodigoEmpresa; 0 when neither is a number.
int PegarEmpresaAtiva();
// What a published method answers only for the company the person selected:
// "Empresa N não é a empresa selecionada." for another.
void ExigirEmpresaSelecionada(int codigoEmpresa);

}  // namespace fw
