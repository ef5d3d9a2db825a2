#pragma once
// The tax workplace table event S-1020 (evtTabLotacao), layout S-1.3, key
// CODIGOLOTACAO (with TIPOLOTACAO, CODIGOTABGPS, CODIGOOUTEMP) of
// ESOCIALDADOSS1020. The workplace comes from the company's tax workplaces
// (LOTACAOEMPRESA, picked from LOTACAOTRIBUTARIA) when the company has any,
// else from its own workplaces (LOTACAO); its type, FPAS, unit or other
// company from the rows that place it (ORGANOGRAMALOTACAO,
// OUTRAEMPEMPLOTACAO); FPAS and third parties from the GPS table in force
// (the key's, the other company's OUTRAEMPEMP, the unit's ORGANOGRAMA, the
// establishment's CFGESTABRUV). Registers with TnRegistroEscritoresEvento
// when the library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1020(const TnPedidoEvento& pedido);

// Whether a workplace type carries the inscription of whom it serves
// (tpInsc/nrInsc): every type but 01, 10, 21, 24, 90, 91 and 92.
bool LotacaoTemInscricao(int tipoLotacao);

}  // namespace bookkeeping
