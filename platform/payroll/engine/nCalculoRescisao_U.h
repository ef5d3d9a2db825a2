#pragma once
// What a termination pays, as pure arithmetic over data already read
// (nDadosRescisao_U reads the termination and writes what this gives):
//   - the salary balance, SALFINAL / 30 per day worked in the month, and the
//     stability and bonus days the cause pays at the same daily rate; the
//     early end of a fixed-term contract paid (CLT art. 479: half the days
//     left) or deducted (art. 480) as the cause says;
//   - the indemnified notice (its days at the daily rate, CLT art. 487 §1)
//     with the proportional days the registry proposes apart (DIASAVPROP,
//     Lei 12.506/2011: 3 per full year of service, at most 90 in all), both
//     paid and projected, and the notice taken back deducted (art. 487 §2);
//   - the 13th salary of the year's twelfths up to the termination, a month
//     of 15 days or more counting (Lei 4.090/1962 art. 1 §2, art. 3), and the
//     twelfths the indemnified notice adds apart (to the date the notice
//     with its proportional days projects), less the first instalment
//     already paid in the year (Lei 4.749/1965 art. 3);
//   - the vacation of the termination's receipts: each due period's days with
//     one third (Constitution art. 7 XVII), double days doubled (CLT
//     art. 137); the proportional period with the notice's twelfths apart;
//   - the family allowance of the days of the month;
//   - INSS once per worker and month (the month's other results in its base,
//     one ceiling), the 13th apart on its own base (Lei 8.212/1991 art. 28
//     §7); none on indemnified vacations, their third (art. 28 §9 d) nor the
//     indemnified notice (STJ REsp 1.230.957/RS, theme 478);
//   - IRRF of the month by the table in force at the payment date, on all
//     the taxable income paid in the payment's month, the earlier payments'
//     withholding deducted (Lei 7.713/1988 art. 7 §1), the 13th in exclusive
//     taxation (Lei 7.713/1988 art. 26); the indemnified notice
//     (art. 6 V), indemnified vacations and their third (STJ Súmulas 125 and
//     386) exempt;
//   - the FGTS of the termination (8%, Lei 8.036/1990 art. 15; TST Súmula 305
//     for the notice), each part rounded once as its item shows it, the
//     13th's on what had no deposit yet (the first instalment's base was
//     deposited when it was paid), and the fine on the balance (Lei 8.036/1990 art. 18 §1; CLT art. 484-A I b for
//     an agreement; the additional of LC 110/2001 up to the cause's date).
// Every item is rounded half up to cents; a third is taken on the rounded
// item it is the third of; each tax is rounded once, at its end.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nComplementarRescisao_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

// ---- the termination's own pay items (corvane/payitems/schema/oficial_eventos.tbl) ----
// Items of the standard set a termination also pays: the salary balance is
// its own item, the notice is item 50, the 13th salary items 31/32, the due
// vacation items 170 to 174, family allowance 20, the 13th advance discount
// 33, alimony 75, INSS 70/72 and IRRF 71/73.
inline constexpr int kEventoSaldoSalario = 180;            // structure 05.01.01
inline constexpr int kEventoIndenizacaoEstabilidade = 181;  // 05.02.02.01
inline constexpr int kEventoGratificacaoRescisoria = 182;   // 05.02.03.01
inline constexpr int kEventoIndenizacaoArt479 = 183;        // 05.02.04.01
inline constexpr int kEventoDescontoArt480 = 184;           // 05.30.01
inline constexpr int kEventoAvisoReavido = 185;             // 05.30.02
inline constexpr int kEvento13Indenizado = 186;             // 05.13.01: the notice's twelfths
inline constexpr int kEventoFeriasProporcionais = 187;      // 05.10.01
inline constexpr int kEventoFeriasProporcionaisTerco = 188;  // 05.10.02
inline constexpr int kEventoFeriasAviso = 189;              // 05.10.03: the notice's twelfths
inline constexpr int kEventoFeriasAvisoTerco = 190;         // 05.10.04
// The legal deductions of the IRRF bases (the simplified discount when it
// won): the totals subtract them from the bases of items 71 and 73.
inline constexpr int kEventoDeducaoIRRF = 191;    // 98.06.01
inline constexpr int kEventoDeducaoIRRF13 = 192;  // 98.06.02
// The termination's FGTS, informative (its base the remuneration, its value
// the deposit): the notice's and its 13th's, and the fine.
inline constexpr int kEventoFGTSAviso = 5032;    // 98.01.08
inline constexpr int kEventoFGTSAviso13 = 5033;  // 98.01.09
inline constexpr int kEventoMultaFGTS = 5034;    // 98.01.07

// The cause's flags (CAUSADEMISSAO), already taken from the column of each
// pair that matches the contract's service length (up to a year / more).
struct TnCausaRescisao {
  bool saldoSalario = true, avisoIndenizado = false, avisoReavido = false;
  bool decimo13Proporcional = false, decimo13Indenizado = false;
  bool feriasVencidas = false, feriasProporcionais = false;
  bool estabilidade = false, gratificacao = false;
  bool fimAntecipadoEmpregador = false, fimAntecipadoEmpregado = false;
  fw::TnDecimal percMulta, percAdicMulta;
  fw::TnData limiteAdicMulta;
};

// One termination receipt (RECIBOFERIAS of type 3) of an acquisition period.
struct TnFeriasRescisao {
  fw::TnData inicioPeriodo;
  fw::TnDecimal dias, diasDobro;
  bool proporcional = false;  // the period the termination falls in
};

// A typed movement (RESCISAOMOVIM) with its pay item's switches (1 adds, -1 subtracts).
struct TnMovimentoRescisao {
  int codigoEvento = 0;
  int tipoEvento = tpProvento;
  fw::TnDecimal referencia, valor;  // a reference typed alone is priced when read
  int incideINSS = 0, incideIRRF = 0, incideFGTS = 0;
  int incideINSS13 = 0, incideIRRF13 = 0, incideFGTS13 = 0;
};

struct TnEntradaRescisao {
  fw::TnData admissao, dataRescisao, dataPagamento;
  int avisoPrevio = 1;  // 1 worked, 2 indemnified, 3 absence/dispensed, 4 worked in part
  fw::TnDecimal salario;    // SALFINAL, a month's figure
  fw::TnDecimal mediaVariaveis;  // the month's average of variable pay (13th, notice, vacations)
  fw::TnDecimal salarioHora;     // SALFINAL by the contract's monthly hours: the hour movements' base
  int diasTrabalhados = 0, diasAvisoIndenizado = 0, diasAvisoReavido = 0;
  // DIASAVPROP: the proportional notice paid apart (joins the indemnified
  // notice's days); AVISOPREPROP13 "0" keeps it out of the 13th's twelfths.
  int diasAvisoProporcional = 0;
  bool avisoProporcionalNo13 = true;
  int diasEstabilidade = 0, diasGratificacao = 0;
  int diasRestantesContratoPrazo = 0;  // days left of a fixed-term contract ended early
  int avosFeriasProporcionais = 0, avosFeriasAviso = 0;  // AVOSFERIASPROP, AVOSFERIASIND
  TnCausaRescisao causa;
  std::vector<TnFeriasRescisao> ferias;
  std::vector<TnMovimentoRescisao> movimentos;
  // The 13th's first instalment paid in the year (with a vacation or in its
  // own run) and the FGTS base deposited with it.
  fw::TnDecimal adiantamento13Pago, baseFGTS13Paga;
  // The month's other results of the contract (other calculations of the
  // termination's month): their INSS base and the INSS they withheld.
  fw::TnDecimal outrosBaseINSS, outrosINSS;
  int dependentesIRRF = 0;
  fw::TnDecimal percentualPensao;  // PERCPENSAOJUD: of the earnings less INSS
  int filhosSalarioFamilia = 0;
  // FGTS: the balance for termination purposes, the contract type's rate,
  // and the previous month's remuneration when it is deposited with the
  // termination (FGTSMESANT 2).
  fw::TnDecimal saldoFGTS, aliquotaFGTS = fw::TnDecimal(8);
  bool fgtsMesAnteriorNaRescisao = false;
  fw::TnDecimal remMesAnterior, remMesAnterior13;
  // Tables: INSS of the termination's competence; IRRF at the payment date.
  const TnTabelaINSS* tabelaINSS = nullptr;
  TnSeguradoINSS seguradoINSS = TnSeguradoINSS::Empregado;  // the contract's (TnDadosContrato)
  const TnTabelaIRRF* tabelaIRRF = nullptr;
  std::span<const TnFaixaReducaoIRRF> reducoesIRRF;
  std::span<const TnFaixaSalFamilia> salarioFamilia;
  // A complementary termination (nComplementarRescisao_U): its movements
  // only, already the differences, taxed over what the month withheld.
  // `anteriores.irrf` also holds the month's earlier payments of the
  // contract (nPagosAntesRescisao_U), for every termination.
  bool complementar = false;
  TnImpostosAnterioresRescisao anteriores;
  // A complementary termination of a raise (type 5): the items the normal
  // termination derived from the salary (salary balance, notice, 13th
  // salary, vacations) are calculated again with `salario` raised, and pay
  // what they add to what the earlier sequences paid (pay item -> value).
  bool diferencasDissidio = false;
  std::map<int, fw::TnDecimal> pagoAnteriores;
};

struct TnItemRescisao {
  int codigoEvento = 0;
  fw::TnDecimal base, referencia, valor;
  int tipoEvento = tpProvento;
};

// The RESCISAO columns the calculation fills.
struct TnFGTSRescisao {
  fw::TnDecimal remMesAnt, remMesAnt13, valorMesAnt;
  fw::TnDecimal remMes, remMes13, valorMes;
  fw::TnDecimal remInden, remInden13, valorInden;
  fw::TnDecimal remMulta, valorMulta;
};

struct TnResultadoRescisao {
  std::vector<TnItemRescisao> itens;  // in the order calculated, totals last
  TnFGTSRescisao fgts;
  fw::TnDecimal baseINSS, valorINSS, baseINSS13, valorINSS13;
  fw::TnDecimal baseIRRF, valorIRRF, baseIRRF13, valorIRRF13;
  fw::TnDecimal deducaoIRRF, salarioFamilia, remuneracaoRescisao;
  // Each dependant's deduction counted in the month's tax and in the 13th
  // salary's (none under the simplified discount or without the tax).
  fw::TnDecimal deducaoDependenteIRRF, deducaoDependenteIRRF13;
  fw::TnDecimal proventos, outrosProventos, descontos, liquido;
  int avos13 = 0, avos13Aviso = 0;
  fw::TnData dataProjetada;
  const TnItemRescisao* Item(int codigo) const;
  fw::TnDecimal Valor(int codigo) const;
};

// The 13th salary's twelfths from January of the year of `ate` (or the
// admission) to `ate`: a month counts when 15 days or more of it are in.
int Avos13NoAno(fw::TnData admissao, fw::TnData ate);
// The twelfths of `de` (exclusive) to `ate`, across a year's end: those the
// indemnified notice adds to the 13th salary.
int Avos13Projetados(fw::TnData admissao, fw::TnData rescisao, fw::TnData projetada);

TnResultadoRescisao CalcularVerbasRescisao(const TnEntradaRescisao& e);

}  // namespace payroll
