#pragma once
// The writer of an employee's termination, layout S-1.3: S-2299 (evtDeslig),
// key CODIGOFUNCCONTR and COMPLEMENTAR, from the termination row
// (RESCISAO), its cause's eSocial dismissal reason
// (CAUSADEMISSAO.CODIGOMOTIVODESLIG, table 19) and the contract with its
// person (FUNCCONTRATO, FUNCPESSOA). What the row gives goes out:
//   ideVinculo           cpfTrab and the contract's eSocial registration
//   mtvDeslig, dtDeslig  the reason (two digits) and DATARESC
//   dtAvPrv              DATAAVPREVIO, when given (not after DATARESC)
//   indPagtoAPI          S with dtProjFimAPI while DIASAVINDEN is above 0
//   pensAlim             for a CLT contract: percAliment from PERCPENSAOJUD
//                        above 0, vrAlim from the calculated alimonies
//                        (CALCULOPENSAO) of the dismissal's terminations
//                        whose beneficiary is marked for the S-2299
//                        (PENSAOJUD.IMPRIMIRCAMPO27RESC): 1, 2 or 3 for
//                        either or both, else 0
//   nrProcTrab           NUMPROCTRAB (20 digits), when given
//   indPDV               S when INDPDV is '1' and the reason is one a
//                        voluntary-dismissal programme ends a contract with
//   infoInterm           for an intermittent worker (category 111): one dia
//                        per day worked in the dismissal's month up to the
//                        dismissal (DIATRABINTERMITENTEDET of his
//                        intermittent receipts), with hrsTrab for the tax
//                        classification 22; dia 0 for a month without work
//   observacoes          OBSERVACAO, when given
//   sucessaoVinc         TPINSCSUC, CNPJSUCESSOR for the reasons of a
//                        succession (11, 12, 13, 28, 29, 37, 43)
//   transfTit            CPFSUBSTITUTO, DATANASCSUBSTITUTO for 34
//   remunAposDeslig      REMUNAPOSDESLIG (1 to 3) with DTFIMREMUN
//   consigFGTS           MATRICULACONSIGNATARIAFGTS and
//                        NUMEROCONTRATOEMPRESTIMOFGTS when
//                        EMPRESTIMOGARANTIAFGTS is '1'
//   mudancaCPF           FUNCMUDANCACPF.CPFATUAL for reason 36
//   verbasResc           the termination's pay (nVerbasRescisorias_U.h), but
//                        for the reasons the layout takes without it and a
//                        dismissal before the employer's periodic events
// A value the layout needs that the row lacks is an EnGeracaoXML
// naming company, event and table.column. Registered with
// TnRegistroEscritoresEvento at the library's start-up, removed at its
// shut-down.
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nVerbasRescisorias_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kEventoDesligamento = "S-2299";

// The alimony on the FGTS statement, shared with the S-2399 writer.
using bookkeeping::kSQLPensaoSobreFGTS;

bookkeeping::TnEventoGerado EscreverS2299(const bookkeeping::TnPedidoEvento& pedido);

// The projected end of an indemnified notice: the termination date plus the
// indemnified days, the termination day left out of the count and the last
// day counted (CLT art. 487 §1, TST Súmula 380).
fw::TnData FimProjetadoAvisoIndenizado(const fw::TnData& dataResc, int diasIndenizados);

}  // namespace corvane

namespace nEscritorDesligamento_U {
void Inicializar();
void Finalizar();
}  // namespace nEscritorDesligamento_U
