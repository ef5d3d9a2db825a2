#pragma once
// Writer of the payment event (S-1210, layout S-1.3 evtPgtos) of a
// beneficiary's CPF in a payment month (key COMPET, CPFFUNC of
// ESOCIALDADOSS1210): one infoPgto per demonstrative the month pays. A
// calculation period's receipt (FUNCPERCALCULO with GERARESOCIAL 1) pays on
// the contract's DATAPGTOFOLHA, or on each instalment's date
// (FUNCPERCALCULOPGTO, the month's instalments summed on its latest date),
// with perRef its S-1200's perApur; a vacation receipt a period integrates
// (RECIBOFERIAS, FERIASEVDCTO) on its DATAPGTO with perRef that period's
// competence; a termination (RESCISAO) on its
// DATAPGTORESC, tpPgto 2 (3 for a worker without employment link) with
// perRef the month of the dismissal. vrLiq is the receipt's net (item 5020
// "Líquido"), 0 for a receipt that nets a debt. The income-tax groups of
// layout S-1.3 (infoIRComplem, nInformacoesIRRF_U) come from the receipts'
// IRRF details (CALCULOIRRF, RECIBOFERIASIRRF, RESCISAOIRRF of the month):
// the dependants' deductions, the alimonies and the complementary pensions
// (previdCompl, under the plan nPlanosIRRFPagamento_U chooses), those of
// accumulated income (INDRRA "S") under its own revenue code; the
// processes that suspended the withholding (infoProcRet) from the payment
// dates' IRRFFOLHAINFOPROCRET chain; the health plans (planSaude) from the
// receipts' CALCULOFUNCPLANOSAUDE amounts. A receipt paying an alimony or a
// complementary pension without its rows in the details is refused naming
// the details; one paying a suspended amount (9XXX but 9067) without a
// process on its payment date is refused naming the process table; one
// paying a health plan (67, 9067, nature 9219) without its health-plan
// amounts is refused naming CALCULOFUNCPLANOSAUDE. The CPF is in the
// statements: a worker's event reads its own rows.
// The payments to a third party of the CPF paid in the month go with them
// (nDemonstrativoTerceiro_U.h).
// Registers with TnRegistroEscritoresEvento when the library loads.
#include <string>
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nInformacoesIRRF_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1210(const TnPedidoEvento& pedido);

// One payment of a demonstrative in the month.
struct TnPagamentoDemonstrativo {
  fw::TnData dtPgto;
  int tpPgto = 1;            // 1 S-1200, 2 S-2299, 3 S-2399
  std::string perRef;        // "AAAA-MM" (or "AAAA")
  std::string ideDmDev;
  fw::TnDecimal vrLiq;
  int codigoFuncContr = 0;
  int codigoPerCalculo = 0;  // 0: a termination
  std::vector<TnDetalheIRRFPagamento> detalhesIRRF;  // the receipt's IRRF details of the month
  TnPlanosSaudeIRRF planosSaude;                     // the receipt's health-plan amounts of the month
};
// The CPF's payments in the month (any day of it), by date.
std::vector<TnPagamentoDemonstrativo> LerPagamentosDoMes(const TnPedidoEvento& pedido, const std::string& cpf,
                                                         const fw::TnData& mesPagamento);

}  // namespace bookkeeping
