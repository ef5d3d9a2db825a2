#pragma once
// Writers of the events of a worker without employment bond after the start
// (S-2300), layout S-1.3:
//   S-2306 evtTSVAltContr  key CODIGOFUNCCONTR and DATAINICIAL: the contract
//                          as it stands at the date (LerVinculoNaData: the
//                          title and function, salary and workplace in
//                          force) with the start's groups (natAtividade,
//                          infoEstagiario), the union leader's, the loaned
//                          worker's and the elected official's social
//                          security regime, and localTrabGeral from an
//                          alteration of 22/01/2024 on;
//   S-2399 evtTSVTermino   key CODIGOFUNCCONTR and COMPLEMENTAR: the
//                          termination row (RESCISAO) with its cause's
//                          reason for a worker without bond
//                          (CAUSADEMISSAO.CODIGOMOTIVODESLIGTSV), alimony
//                          (the percentage and, with FGTS, the value),
//                          labour process, new CPF (reason 07), the
//                          termination's pay of a director with FGTS (721;
//                          nVerbasRescisorias_U.h) and the pay after the end.
// A contract whose type has employment bond (TIPOCONTRATO.VINCULO 1) is
// refused: its events are the S-2206 and the S-2299. A value the layout needs
// that the rows lack is an EnGeracaoXML naming company, event and
// table.column. They register with TnRegistroEscritoresEvento when the
// library loads.
#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

inline constexpr const char* kEventoAlteracaoSemVinculo = "S-2306";
inline constexpr const char* kEventoTerminoSemVinculo = "S-2399";

TnEventoGerado EscreverS2306(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS2399(const TnPedidoEvento& pedido);

}  // namespace bookkeeping
