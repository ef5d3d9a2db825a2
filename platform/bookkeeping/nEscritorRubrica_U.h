#pragma once
// The rubric table event S-1010 (evtTabRubrica), layout S-1.3, key
// CODIGOEVENTO / CODIGOSERVICO / IDETABRUBREXTERIOR of ESOCIALDADOSS1010.
// A pay item is read from its dated version (EVENTOHISTORICO in force at the
// transaction's validity, else the latest; EVENTO where it has none), a
// third-party service from SERVICOTERC and SERVICOTERCEMPRESA; the suspended
// incidences from the company's processes on pay items (EVENTOPROCESSO /
// EVENTOPROCESSODET). Registers with TnRegistroEscritoresEvento when the
// library loads.
#include <string>

#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1010(const TnPedidoEvento& pedido);

// tpRubr from a pay item's TIPOEVENTO: 1 Provento, 2 Vantagem and 5 Outros
// Proventos are 1 (vencimento); 3 Desconto and 6 Outros Descontos 2
// (desconto); 4 Outros and 7 Bases Remunerações Rescisão 3 (informativa).
// The nature 9253 is always 2. 0 for an unknown type.
int TipoRubrica(int tipoEvento, int naturezaRubrica);

// The incidence code of codIncIRRF: two digits below 10 ("00", "09"), the
// number as it is above.
std::string IncidenciaIRRF(int codigo);

}  // namespace bookkeeping
