#pragma once
// Writers of the EFD-Reinf table events, on the EFD-Reinf writers' base:
// R-1000 evtInfoContri (the taxpayer: the configuration in force, its
// EFD-Reinf indicators and contact), R-1050 evtTabLig (a linked entity of
// ENTIDADELIGADA, keyed by its INSCRFEDERAL) and R-1070 evtTabProcesso (a
// tax-matter process of PROCESSOJUDADM with its suspensions, read as the
// S-1070 reads them). They register with TnRegistroEscritoresEvento when the
// library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverR1000(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR1050(const TnPedidoEvento& pedido);
TnEventoGerado EscreverR1070(const TnPedidoEvento& pedido);

// The suspension indicator the EFD-Reinf does not take (eSocial only).
inline constexpr const char* kIndSuspSomenteESocial = "14";
// R-1070 takes at most 50 suspensions per process.
inline constexpr int kMaxSuspensoesR1070 = 50;

}  // namespace bookkeeping
