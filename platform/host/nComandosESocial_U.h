#pragma once
// `tavirel esocial events`: every eSocial and EFD-Reinf event the layer
// knows, one a line (code, mark, title), marked "X" when an XML writer is
// registered for it.
#include <iosfwd>

namespace host {

class TnTabelaComandos;

void AdicionarComandosESocial(TnTabelaComandos& tabela);
// The listing itself, for the command and its tests.
void EscreverEventosESocial(std::ostream& saida);

}  // namespace host
