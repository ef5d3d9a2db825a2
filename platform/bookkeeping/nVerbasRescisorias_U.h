#pragma once
// The pay of a dismissal as the termination events declare it (S-2299 and
// S-2399 verbasResc): one demonstrative per termination row of the contract
// (RESCISAO, COMPLEMENTAR 1, 2, ...: its RESCISAOEVENTO items) and per
// calculation period of the contract whose pay goes with the termination
// (FUNCPERCALCULO.GERARESOCIAL 2: its CALCULOEVENTO items), each with the
// identifier the S-1210 that pays it names and one ideEstabLot, the
// contract's workplace in force at the dismissal (FUNCLOCAL, its
// establishment and tax workplace), with one detVerbas per item sent to
// eSocial (EVENTO.GERARESOCIAL "1") whose value is not 0 (a collective
// agreement's complementary termination, TIPORESCISAO 5 with its raise, in
// S-2299 under infoPerAnt: the raise's instrument, homologation date and
// description, the dismissal's month as its period), and (S-2299) the
// judicial process over the contract's FGTS in force in the dismissal's
// month (FUNCPROCESSO.ABRANGENCIADECISAO 3) as procCS. An item without
// rubric nature (EVENTO.CODIGOEVENTOESOCIAL) fails the whole event naming
// every such item: never an event without the pay it owes. Also what the
// two termination events share of the termination row: the worker's new CPF
// of a termination by change of CPF, the alimony withheld from the FGTS, the
// labour process's number and whether the dismissal comes before the
// employer's periodic events began.
#include <string>
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nDemonstrativoESocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {

struct TnCFGEmpresa;

// Where the termination event puts its demonstratives' workplace: S-2299
// under infoPerApur with the harmful agent's grade; S-2399 straight under
// dmDev, without it.
enum class TnEventoTermino { Desligamento, TerminoTSV };

// The dismissal's demonstratives, terminations first, then the periods.
std::vector<TnDemonstrativo> LerDemonstrativosRescisao(const TnPedidoEvento& pedido, int codigoFuncContr,
                                                       const fw::TnData& dataResc);

// verbasResc under the termination's group: a dmDev per demonstrative that
// has items; nothing when none has.
void EscreverVerbasResc(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& pedido,
                        const std::vector<TnDemonstrativo>& demonstrativos,
                        TnEventoTermino evento = TnEventoTermino::Desligamento);

// Whether the dismissal comes before the employer's periodic events began
// (the implementation calendar of the company's environment and group,
// ESOCIALFASEAMENTO, periodic kind 3): its pay was never an eSocial
// remuneration, and the layouts take the event without it.
bool AntesDosEventosPeriodicos(const TnPedidoEvento& pedido, const TnCFGEmpresa& cfg, const fw::TnData& data);

// mudancaCPF/novoCPF under the termination's group: the contract's latest
// CPF change (FUNCMUDANCACPF.CPFATUAL), eleven digits other than the old
// CPF; EnGeracaoXML naming FUNCMUDANCACPF.CPFATUAL, and the reason that
// asks for it, otherwise.
void EscreverMudancaCPFTermino(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& pedido, int codigoFuncContr,
                               const std::string& cpfAnterior, const std::string& motivo);

// The contract's calculated alimonies (CALCULOPENSAO) whose beneficiary is
// marked for the termination's field 27, the GRRF and the S-2299
// (PENSAOJUD.IMPRIMIRCAMPO27RESC): their sum, the alimony on the FGTS in
// value; :E the company, :C the contract, the terminations' sequences
// (CP.COMPLEMENTAR) for the caller to add.
inline constexpr const char* kSQLPensaoSobreFGTS =
    "SELECT SUM(CP.VALORPENSAO) FROM CALCULOPENSAO CP JOIN PENSAOJUD PJ ON PJ.CODIGOEMPRESA = CP.CODIGOEMPRESA AND "
    "PJ.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND PJ.CODIGOBENEF = CP.CODIGOBENEF WHERE CP.CODIGOEMPRESA = :E AND "
    "CP.CODIGOFUNCCONTR = :C AND PJ.IMPRIMIRCAMPO27RESC = '1'";

// The alimony on the FGTS in value: the marked beneficiaries' calculated
// alimonies of the dismissal's terminations up to this one (the row's
// CODIGOFUNCCONTR and COMPLEMENTAR), as the GRRF sums them; 0 when none.
fw::TnDecimal PensaoSobreFGTS(const TnPedidoEvento& pedido, const fw::TnClientDataSet& rescisao);

// pensAlim with percAliment from the termination's PERCPENSAOJUD and vrAlim
// from the alimony on the FGTS given (0 none, 1 the percentage, 2 the value,
// 3 both); EnGeracaoXML above 100%.
void EscreverPensaoTermino(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& pedido,
                           const fw::TnClientDataSet& rescisao, const fw::TnDecimal& valorPensaoFGTS = {});

// nrProcTrab from the termination's NUMPROCTRAB, when given: 20 digits,
// else EnGeracaoXML.
void EscreverProcessoTrabalhistaTermino(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& pedido,
                                        const fw::TnClientDataSet& rescisao);

}  // namespace bookkeeping
