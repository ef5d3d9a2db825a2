#pragma once
// The vacation provision counted in days (PROVISAOFERIASEMDIAS and its
// apportionment PROVISAOFERIASEMDIASRATEIO): what a contract's open
// acquisition period owes at the end of a competence.
//
// Per contract and acquisition period still owed at the competence (open, or
// settled by a receipt paid in it or later):
//   - twelfths, days of right and absences as the receipt's summary counts
//     them (CalcularDiasPeriodoAquisAberto) up to the competence's end; the
//     days acquired in the competence are the right at its end less the
//     right at the previous month's end (30/12 = 2,5 a full month);
//   - days paid and sold: the receipts of the period paid before the
//     competence and in it (DATAPGTO; the vacation start when it is empty);
//   - the remuneration a vacation would take at the competence's end: salary,
//     additional fixed entries and the averages of variable pay (hours and
//     values), as the vacation receipt takes them; a day is a thirtieth;
//   - the month's provision of remuneration (a day's pay x days acquired),
//     one third of it, and the employer's charges on both: INSS at the GPS
//     table's rates (employer, financial entity, RAT x FAP, third parties),
//     FGTS at the contract type's rate, PIS at the company's payroll rate
//     (CFGEMPRESARUV.PERCPIS) where the contract type pays it;
//   - the balances of each amount: previous (the previous competence's final
//     balance; without a row there, the balance accrued until the previous
//     month at today's remuneration, so that a first competence does not
//     book the whole period as its adjustment), month, paid (the days paid in
//     the competence at the provision's day value), payment difference (what
//     the competence's calculated receipts paid beyond that), transfer between
//     establishments (the previous balance, when the previous row is another
//     establishment's), adjustment (what reconciles them with the final
//     balance: salary changes, lost days) and final (a day's pay x the days
//     of balance, with its third and charges).
// A run replaces every row of the company's competence (of the contracts it
// names) and writes the apportionment rows by the contract's apportionment in
// force at the competence (FUNCRATEIO of its latest FUNCRATEIOMESTRE), the
// last share taking what rounding left.
#include <array>
#include <string>
#include <vector>

#include "platform/payroll/legal/nEncargosEmpresa_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// ---- STATUS (STATUSPROVISAOFERIASEMDIAS) ----
inline constexpr int kStatusProvisaoEmAquisicao = 1;  // the period is not complete at the competence's end
inline constexpr int kStatusProvisaoVencido = 2;      // complete, days still owed
inline constexpr int kStatusProvisaoQuitado = 3;      // nothing owed any more

// The five amounts and the seven stages of a balance; the table's columns
// are stage + amount (SALDOANTERIORREMUNERACAO ... SALDOFINALPIS).
enum TnValorProvisao { kProvRemuneracao, kProvTerco, kProvINSS, kProvFGTS, kProvPIS, kQtdValoresProvisao };
inline constexpr std::array<const char*, kQtdValoresProvisao> kColunasValorProvisao = {"REMUNERACAO", "TERCOFERIAS",
                                                                                     "INSS", "FGTS", "PIS"};
inline constexpr std::array<const char*, 7> kColunasEstagioProvisao = {
    "SALDOANTERIOR", "PROVISAOMES", "PAGO", "AJUSTE", "DIFERENCAPAGAMENTO", "TRANSFERENCIAFILIAL", "SALDOFINAL"};

struct TnEstagiosProvisao {
  fw::TnDecimal anterior, mes, pago, ajuste, diferenca, transferencia, final;
};

// The charges a contract pays on its vacation pay.
struct TnEncargosProvisao {
  bool inss = true;
  TnAliquotasEmpresa aliquotas;  // definidas false: no INSS
  bool fgts = true;
  fw::TnDecimal percFGTS = fw::TnDecimal(8);
  fw::TnDecimal percPIS;  // 0: the company pays no PIS on the payroll
};

struct TnEntradaProvisaoFerias {
  fw::TnDecimal salarioBase, adicional, mediaHoraExtra, mediaValorVariavel;
  fw::TnDecimal diasDireito, diasDireitoAnterior;  // right at the competence's end, at the previous month's
  fw::TnDecimal diasPagosAnteriores, abonoAnteriores, diasPagosCompet, abonoCompet;
  // What the competence's calculated receipts of the period paid; only with
  // `pagamentoCalculado` (else the payment is taken at the provision's value).
  bool pagamentoCalculado = false;
  fw::TnDecimal pagoRemuneracao, pagoTerco;
  TnEncargosProvisao encargos;
  // The previous competence's final balances, when it has a row.
  bool temAnterior = false;
  bool anteriorOutraFilial = false;  // that row is another establishment's: it is transferred
  std::array<fw::TnDecimal, kQtdValoresProvisao> saldoAnterior{};
};

// A base of the month's provision, of the remuneration and of its third.
struct TnBasesProvisao {
  fw::TnDecimal remuneracao, terco;
};

struct TnProvisaoFerias {
  fw::TnDecimal remuneracao;       // PROVISAOREMUNERACAO: salary, additional and averages, a month
  fw::TnDecimal remuneracaoTerco;  // PROVISAOREMUNERACAOBASETERCO: its third
  fw::TnDecimal diasAdquiridos, diasSaldo;
  TnBasesProvisao baseINSS, baseFGTS, basePIS;  // of the month's provision
  fw::TnDecimal percEmpresa, percEntidadeFinanceira, percRatFap, percTerceiros;
  std::array<TnEstagiosProvisao, kQtdValoresProvisao> valores{};
};

TnProvisaoFerias CalcularProvisaoFerias(const TnEntradaProvisaoFerias& entrada);

// The INSS the employer pays on `base` at the table's rates (0 without them).
fw::TnDecimal EncargoINSSProvisao(const TnAliquotasEmpresa& aliquotas, const fw::TnDecimal& base);

// One share of an apportionment (FUNCRATEIO) and the month's movements it
// takes: month, paid, adjustment and payment difference of each amount.
struct TnParteRateioProvisao {
  int seq = 0;
  std::int64_t outraEmpresa = 0;  // 0: none
  std::int64_t centroCusto = 0;   // 0: none
  fw::TnDecimal percentual;
  std::array<fw::TnDecimal, kQtdValoresProvisao> mes{}, pago{}, ajuste{}, diferenca{};
};
// Splits the provision's movements by the shares' percentages, rounded to
// cents, the last share taking what the others leave.
void RatearProvisaoFerias(const TnProvisaoFerias& provisao, std::vector<TnParteRateioProvisao>& partes);

// ---- the run over a company's competence ----

struct TnResultadoProvisaoFerias {
  int linhas = 0, linhasRateio = 0, apagadas = 0;
  std::vector<std::string> informacoes;  // one line per contract and period
  std::vector<std::string> erros;        // a contract that could not be provisioned
};

// Replaces the rows of the company's competence (the first day of its month
// counts) for the contracts of `contratos` (an interval text; empty: all)
// and writes them again. Runs on the caller's transaction; reads the
// current context's connection for the acquisition-period rules. A contract
// that fails is an error line and keeps no row of the competence.
TnResultadoProvisaoFerias CalcularProvisaoFeriasEmDias(fw::TnDMConexao& conexao, int empresa, fw::TnData competencia,
                                                       const std::string& contratos);

}  // namespace payroll
