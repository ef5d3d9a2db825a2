#pragma once
// The lot's checks on the command line:
//   `tavirel esocial lote --company C --file E.xml [--file ...]` prints the
//   validated envelope of the given signed events (nothing is stored);
//   `tavirel esocial retorno --file R.xml` reads a send or a processing
//   return and prints what it says, one item a line (nothing is written,
//   no database is opened).
#include <iosfwd>
#include <string_view>

namespace bookkeeping {

// "protocolo: P", "cdResposta: N", "status do lote: N", one "ocorrência:
// código - descrição" per lot occurrence and, for a processing return, one
// "evento <Id>: cdResposta N, recibo R, status S" per event (S by the
// response alone: 8, 15, else 3). Raises EnXmlRetorno for an answer that is
// neither.
void EscreverRetornoLote(std::ostream& saida, std::string_view xml);

}  // namespace bookkeeping
