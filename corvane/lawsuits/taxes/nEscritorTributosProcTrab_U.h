#pragma once
// The writer of the taxes of a labour lawsuit, layout S-1.3: S-2501
// (evtContProc), key NRPROCTRAB, IDESEQTRAB and DATAPGTO, from one payment
// row (FUNCPROCESSOTRABTRIB) and the rows below it. Most values are
// attributes:
//   ideEmpregador  the head office
//   ideProc        nrProcTrab, perApurPgto (DATAPGTO as AAAA-MM), ideSeqProc, obs
//   ideTrab        one per worker (cpfTrab as digits), holding
//     calcTrib       one per competence: perRef, vrBcCpMensal, vrBcCp13 and its
//                    infoCRContrib per revenue code (tpCR as six digits, vrCR)
//     infoCRIRRF     one per IRRF row: tpCR (six digits), vrCR, vrCR13; infoIR
//                    (the incomes, rendIsen0561 under 056152), infoRRA (under
//                    188951: descRRA, qtdMesesRRA, despProcJud, ideAdv),
//                    dedDepen, penAlim and infoProcRet -> infoValores ->
//                    dedSusp -> benefPen
//     infoIRComplem  dtLaudo and the unregistered dependants (infoDep)
// The IRRF bases of a competence (VRRENDIRRF, VRRENDIRRF13) belong to S-1.1
// and are not written. A payment without workers is an EnGeracaoXML.
// Registered with TnRegistroEscritoresEvento at the library's start-up.
#include "platform/bookkeeping/nControleXMLeSocial_U.h"

namespace corvane {

inline constexpr const char* kEventoTributosProcessoTrabalhista = "S-2501";

bookkeeping::TnEventoGerado EscreverS2501(const bookkeeping::TnPedidoEvento& pedido);

}  // namespace corvane

namespace nEscritorTributosProcTrab_U {
void Inicializar();
void Finalizar();
}  // namespace nEscritorTributosProcTrab_U
