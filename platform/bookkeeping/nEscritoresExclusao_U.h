#pragma once
// Writers of the exclusion events: S-3000 (layout S-1.3 evtExclusao) from
// its key row in ESOCIALDADOSS3000, and R-9000 (EFD-Reinf evtExclusao) from
// the excluded transaction its generic key rows name
// (CODIGOESOCIALTRANSACAOEVENTO). Each names the excluded event's receipt.
// They register with TnRegistroEscritoresEvento when the library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS3000(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR9000(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
