#pragma once
// Writers of the employer's table events, layout S-1.3: S-1000 (employer
// information, from the head office ESTAB 1, the company's eSocial
// configuration in force (PegarCFGEmpresa) and CFGEMPRESARUV) and S-1005
// (establishments, key CODIGOESTAB). They register with
// TnRegistroEscritoresEvento when the library loads; what they share is the
// writer base's (nEscritorBase_U.h).
#include "nControleXMLeSocial_U.h"
#include "nEscritorBase_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1000(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS1005(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
