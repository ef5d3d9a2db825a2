#pragma once
// The plans behind a payment's income-tax deductions, for the S-1210's
// infoIRComplem: the complementary-pension plan that takes a contract's
// contributions on a payment date (the plans it takes part in,
// FUNCPREVIDCOMPL, with the entity of PREVPRIVADA; the contract's plan of
// FUNCPREVPRIVADA, through its company configuration CFGPREVPRIVADA) and
// the health-plan amounts of a receipt (CALCULOFUNCPLANOSAUDE of the
// payment, per operator of OUTRAEMPRESA, the holder's and each dependant's
// by the dependant registry's CPF). Answers EnGeracaoXML naming the
// table.column a declaration cannot go without. Bound parameters only.
#include <optional>
#include <string>
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nInformacoesIRRF_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// A complementary-pension plan of the registry.
struct TnPlanoPrevidencia {
  int codigo = 0;  // PREVPRIVADA.CODIGOPREVPRIVADA
  int tipo = 0;    // TPPREV: 1 private, 2 FAPI
  std::string cnpj;
  bool operator==(const TnPlanoPrevidencia&) const = default;
};

// The plan that takes a payment's contributions (pure): the one plan of
// FUNCPREVIDCOMPL in force on the date; of several in force, the contract's
// plan of FUNCPREVPRIVADA when it is one of them (the plan the calculation
// contributes to); with none in force, the contract's plan. Empty when the
// rule finds none, or several with none of them the contract's.
std::optional<TnPlanoPrevidencia> EscolherPlanoPrevidencia(const std::vector<TnPlanoPrevidencia>& emVigor,
                                                           const std::optional<TnPlanoPrevidencia>& doContrato);

// The payment's complementary-pension deductions: nothing when its details
// (the worker's CPF) hold no amount of the pension incidences; else the
// amounts under the plan the rule chooses, refused naming FUNCPREVIDCOMPL
// when there is none or the choice is ambiguous, PREVPRIVADA.INSCRFEDERAL
// for an entity without CNPJ and PREVPRIVADA.TPPREV for a plan whose kind
// is not the incidence's.
void PrevidenciaDoPagamento(const TnPedidoEvento& pedido, int codigoFuncContr, const fw::TnData& dtPgto,
                            const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador,
                            TnPrevidenciasIRRF& previdencias);

// The receipt's health-plan amounts (CALCULOFUNCPLANOSAUDE rows of the
// contract paid within :D1 and :D2, the month, under `condicao`, the
// receipt's columns, with `parametros`), added per operator; the
// reimbursements (expense kinds 4 and 5, the layout's infoReembMed) are not
// deductions and stay out. Answers whether the receipt has any row.
// Refused naming OUTRAEMPRESA.INSCRFEDERAL for an operator without CNPJ,
// DEPENDENTE.CPFDEPEND for a dependant without CPF.
bool PlanosSaudeDoRecibo(const TnPedidoEvento& pedido, const std::string& condicao,
                         const fw::TnParametros& parametros, TnPlanosSaudeIRRF& planos);

}  // namespace bookkeeping
