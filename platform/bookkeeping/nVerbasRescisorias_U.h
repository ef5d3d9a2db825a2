#pragma once
// The pay of a dismissal as the termination events declare it (S-2299 and
// S-2399 verbasResc): one demonstrative per termination row of the contract
// (RESCISAO, COMPLEMENTAR 1, 2, ...: its RESCISAOEVENTO items) and per
// calculation period of the contract whose pay goes with the termination
// (FUNCPERCALCULO.GERARESOCIAL 2: its CALCULOEVENTO items), each with the
// identifier the S-1210 that pays it names and one ideEstabLot, the
// contract's workplace in force at the dismissal (FUNCLOCAL, its
// establishment and tax workplace), with one detVerbas per item sent to
// eSocial (EVENTO.GERARESOCIAL "1") whose value is not 0. An item without
// rubric nature (EVENTO.CODIGOEVENTOESOCIAL) fails the whole event naming
// every such item: never an event without the pay it owes.
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nDemonstrativoESocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// The dismissal's demonstratives, terminations first, then the periods.
std::vector<TnDemonstrativo> LerDemonstrativosRescisao(const TnPedidoEvento& pedido, int codigoFuncContr,
                                                       const fw::TnData& dataResc);

// verbasResc under the termination's group: a dmDev per demonstrative that
// has items; nothing when none has.
void EscreverVerbasResc(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& pedido,
                        const std::vector<TnDemonstrativo>& demonstrativos);

}  // namespace bookkeeping
