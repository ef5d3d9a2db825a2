#pragma once
// The writer of a labour lawsuit, layout S-1.3: S-2500 (evtProcTrab), key
// NRPROCTRAB, CPFTRAB and IDESEQTRAB, from the header row (ESOCIALPROCTRAB)
// and its contracts (PROCTRABINFOCONTRATO):
//   ideEmpregador   the head office, with ideResp for an indirect
//                   responsibility (RESPINDIRETA '1': TPINSC 1 CPF / 2 CNPJ,
//                   NRINSC as digits, DTADMRESPDIR, MATRESPDIR)
//   infoProcesso    origem, nrProcTrab, obsProcTrab and dadosCompl: infoProcJud
//                   (dtSent, ufVara, the municipality's national code
//                   MUNICIPIO.CODIGOFEDERAL, idVara) for origin 1, infoCCP
//                   (dtCCP, tpCCP, cnpjCCP as digits) for origin 2
//   ideTrab         cpfTrab as digits, nmTrab, dtNascto, ideSeqTrab
//   infoContr       one per contract: its kind and yes/no columns as S/N,
//                   matricula, codCateg, dtInicio; infoCompl with the job
//                   title's CBO, natAtividade and infoVinc (regimes, admission,
//                   part time, duration, succession and termination: the
//                   cause's eSocial reason CAUSADEMISSAO.CODIGOMOTIVODESLIG) or
//                   infoTerm for a worker without employment link (7xx, 9xx:
//                   DTDESLIG, MTVDESLIGTSV); ideEstab with the establishment's
//                   inscription and infoVlr (compIni, compFim as AAAA-MM,
//                   indReperc, indenSD, indenAbono).
// A value the layout needs that the rows lack is an EnGeracaoXML naming
// company, event and table.column. Registered with TnRegistroEscritoresEvento
// at the library's start-up, removed at its shut-down.
#include "platform/bookkeeping/nControleXMLeSocial_U.h"

namespace corvane {

inline constexpr const char* kEventoProcessoTrabalhista = "S-2500";

bookkeeping::TnEventoGerado EscreverS2500(const bookkeeping::TnPedidoEvento& pedido);

}  // namespace corvane

namespace nEscritorProcTrab_U {
void Inicializar();
void Finalizar();
}  // namespace nEscritorProcTrab_U
