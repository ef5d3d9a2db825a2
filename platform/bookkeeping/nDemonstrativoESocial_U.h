#pragma once
// The payment demonstratives of a worker as the remuneration events declare
// them (S-1200 dmDev; the terminations' verbasResc take the same routine):
// one per calculation receipt of the worker's CPF in the company. Reads the
// contracts of the CPF (FUNCCONTRATO, FUNCPESSOA, TIPOCONTRATO), the
// competence's periods (PERIODOCALCULO, FUNCPERCALCULO with GERARESOCIAL 1),
// the previous system's identifiers (ESOCIALIDEDMDEVS1210), the items
// (CALCULOEVENTO with EVENTO.GERARESOCIAL "1"), their apportionment
// (CALCULORATEIO) over the receipt's tax rows (IMPOSTOCALCULO), the grouped
// periods of earlier competences with the instrument that pays them
// (SINDDISSIDIO, PERIODOCALCULOOUTINF), and answers the demonstratives and
// their XML; EnGeracaoXML naming table.column for what the layout cannot take.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nRendimentosAcumulados_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace bookkeeping {

struct TnCFGEmpresa;

// ---- ideDmDev: stable across retifications, unique per worker within the
// period, at most 30 characters, never starting "eSocial".
// The monthly period of the competence: "FP" + AAAAMM + "-" + registration;
// another period adds "-" + the period's code.
std::string IdeDmDevPeriodo(const fw::TnData& compet, std::string_view matricula, int codigoPerCalculo,
                            bool periodoMensal);
// A vacation receipt: "FE" + start AAAAMMDD + the receipt's sequence + "-" + registration.
std::string IdeDmDevFerias(const fw::TnData& inicioFerias, int seqRecibo, std::string_view matricula);
// A termination: "RS" + COMPLEMENTAR + "-" + registration.
std::string IdeDmDevRescisao(int complementar, std::string_view matricula);
// An intermittent receipt: "IN" + convocation + "-" + the receipt's sequence.
std::string IdeDmDevIntermitente(int convocacao, int seqRecibo);
// A payment to a third party: "TP" + COMPET AAAAMM + "-" + SEQ.
std::string IdeDmDevTerceiro(const fw::TnData& compet, int seq);
// The identifier as the layout takes it; EnGeracaoXML naming the table and
// column it came from when it is empty, longer than 30 characters or starts
// with "eSocial".
std::string ConferirIdeDmDev(const TnPedidoEvento& pedido, std::string ideDmDev, const char* tabela, const char* campo);

// The identifier of a contract's calculation period receipt: the previous
// system's (IDEDMDEVMENSAL), else the period's form.
std::string IdeDmDevDoPeriodo(const TnPedidoEvento& pedido, int codigoFuncContr, int codigoPerCalculo);
// The identifier of a vacation receipt: the previous system's
// (IDEDMDEVFERIAS), else the receipt's form.
std::string IdeDmDevDoReciboFerias(const TnPedidoEvento& pedido, int codigoFuncContr, const fw::TnData& inicioPeriodo,
                                   const fw::TnData& inicioFerias, int seq);

// ---- The items.
struct TnItemDemonstrativo {
  int codigoEvento = 0;
  int codigoServico = 0;          // a third party's service line
  int tipoReferencia = 0;         // EVENTO.REFEREVENTO: 1 hours ... 7 tax
  std::string descricao;
  fw::TnDecimal referencia;       // hours in minutes
  fw::TnDecimal valor;
};
// One establishment and workplace the receipt's taxes were split into.
struct TnEstabLotacaoDemonstrativo {
  int tpInsc = 0;
  std::string nrInsc;
  std::string codLotacao;
  int tipoLotacao = 0;
  int atividadeSimples = 0;       // 0: not kept
  std::vector<TnItemDemonstrativo> itens;
};
// The earlier competence a grouped period pays differences of.
struct TnPeriodoAnterior {
  fw::TnData compet;
  std::vector<TnEstabLotacaoDemonstrativo> estabelecimentos;
};
// The instrument of the differences (ideADC).
struct TnAcordoDemonstrativo {
  std::string tpAcConv;           // "A" .. "E"
  std::optional<fw::TnData> dtAcConv;
  std::string dsc;
  std::vector<TnPeriodoAnterior> periodos;
};

enum class TnOrigemDemonstrativo { Periodo, Ferias, Intermitente, Rescisao, Terceiro };

struct TnDemonstrativo {
  TnOrigemDemonstrativo origem = TnOrigemDemonstrativo::Periodo;
  int codigoFuncContr = 0;
  int codigoPerCalculo = 0;
  std::string matricula;          // empty: a worker without S-2200/S-2300
  std::string codCBO;             // set for a contract without S-2300 (nTrabalhadorSemCadastro_U): infoComplCont
  int codCateg = 0;
  std::string ideDmDev;
  fw::TnData compet;              // the competence it belongs to
  fw::TnData dataPagamento;
  int indMV = 0;                  // FUNCPERCALCULO.INDMV; 0: none
  std::vector<TnEstabLotacaoDemonstrativo> estabelecimentos;  // infoPerApur
  std::optional<TnAcordoDemonstrativo> acordo;                // infoPerAnt
  std::optional<TnInfoRRA> rra;                               // indRRA / infoRRA: accumulated income
};

// An establishment's inscription and the workplace in force at the
// competence of one of its units; EnGeracaoXML naming tabela.CODIGOESTAB
// for an establishment not registered, tabela.CLASSIFORGAN for a unit
// without a workplace in force.
TnEstabLotacaoDemonstrativo EstabLotacaoDaUnidade(const TnPedidoEvento& pedido, const char* tabela, int codigoEstab,
                                                  const std::string& classifOrgan, const fw::TnData& compet);

// The contract's categoria: its CATEGESOCIAL, else its contract type's;
// EnGeracaoXML naming FUNCCONTRATO.CATEGESOCIAL when neither has one.
int CategoriaDoContrato(const TnPedidoEvento& pedido, int codigoFuncContr);

// The demonstratives of the CPF (digits) in the period: monthly, the
// competence's month; annual, the year's 13th salary periods (types 20 and
// 21). Ordered by contract and period.
std::vector<TnDemonstrativo> LerDemonstrativos(const TnPedidoEvento& pedido, std::string_view cpf,
                                               const fw::TnData& compet, int indApuracao);

// dmDev under the event, with the company's tax classification (the
// instrument kinds E, H and I are refused for 04 and 22) and the perApur it
// is declared in (a perRef after it is refused).
void EscreverDmDev(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido, const TnDemonstrativo& demonstrativo,
                   int classifTrib, std::string_view perApur);

// One element per item (S-1200 itensRemun, the terminations' detVerbas):
// codRubr, ideTabRubr, qtdRubr, fatorRubr, vrRubr, indApurIR.
void EscreverItensRubrica(TnDocumentoXMLEvento::TnNo pai, const char* elemento, const TnPedidoEvento& pedido,
                          const TnCFGEmpresa& cfg, const std::vector<TnItemDemonstrativo>& itens);
// The categories whose remuneration carries the grade of exposure
// (infoAgNocivo): 1XX to 3XX, 731, 734, 738.
bool CategoriaComAgenteNocivo(int categoria);
// The identifier of a termination's demonstrative (S-2299, S-2399 and the
// S-1210 that pays it): the previous system's (IDEDMDEVRESCISAO, for the
// first termination), else "RS" + COMPLEMENTAR + "-" + registration.
std::string IdeDmDevDaRescisao(const TnPedidoEvento& pedido, int codigoFuncContr, int complementar);

// The qtdRubr of an item by its reference kind (hours: the minutes over 60;
// days and units as kept); empty for the kinds that take none or a zero.
std::string QuantidadeRubrica(const TnItemDemonstrativo& item);
// The fatorRubr of a percentage item; empty otherwise.
std::string FatorRubrica(const TnItemDemonstrativo& item);

}  // namespace bookkeeping
