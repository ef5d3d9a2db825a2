#pragma once
// A complementary termination (sequence 2 onwards, TIPORESCISAO 2 to 5) pays
// only what its movements add to what the earlier sequences of the contract
// paid; nothing the normal termination calculated by itself (salary balance,
// notice, 13th salary, vacations, family allowance) is paid again.
//   - a movement "Incluir ou Alterar" (BUSCARULTVALORCALC "0") pays the
//     difference between its amount and what the earlier sequences paid for
//     its pay item; no difference, no item. "Zerar ou não calcular
//     diferença" ("1") is left out when the movements are read;
//   - the taxes are those of a month, over what was already withheld in it:
//     a termination's INSS is one contribution per worker and competence
//     (one ceiling), its IRRF one per month of payment, the 13th salary's
//     apart. Type 2 (paid in the termination's month) belongs to the
//     termination's competence; types 3 to 5 to the month they are paid in,
//     with the contract's other results of that month (their own tables);
//   - type 5 pays the differences of a collective agreement: the row names
//     one of the company's agreements (CODIGOSINDDISSIDIOEMP), else it is
//     not calculated;
//   - its FGTS is that of its own remuneration; the previous month's deposit
//     went with the normal termination.
#include <span>

#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnRescisaoLida;

// TIPORESCISAO of the complementary kinds the month of the taxes depends on.
inline constexpr int kTipoRescisaoComplementarNoMes = 2;
inline constexpr int kTipoRescisaoComplementarDissidio = 5;

// What the earlier results of the month gave of one IRRF: the taxable
// income, the INSS and alimony it deducted, its deductions and the tax.
struct TnIRRFAnterior {
  fw::TnDecimal base, inss, pensao, deducoes, imposto;
};

// The taxes the earlier sequences of the contract already withheld in the
// month of this one (the 13th salary's apart); zero for a normal termination.
struct TnImpostosAnterioresRescisao {
  fw::TnDecimal baseINSS13, inss13;
  TnIRRFAnterior irrf, irrf13;
};

// The competence of a termination's INSS: the termination's month for the
// normal one and type 2, the payment's month for the others.
fw::TnData CompetenciaImpostosRescisao(int tipoRescisao, fw::TnData dataRescisao, fw::TnData dataPagamento);

// INSS of the month on `base` joined with what was already contributed in
// it (`baseAnterior`, `inssAnterior`): the joined contribution, one ceiling,
// less what was withheld; never below zero. The insured's kind chooses the
// employee's table or the contribuinte individual's 11% (CalcularINSSSegurado).
fw::TnDecimal CalcularINSSComAnterior(const TnTabelaINSS& tabela, const fw::TnDecimal& base, const fw::TnDecimal& baseAnterior,
                                      const fw::TnDecimal& inssAnterior,
                                      TnSeguradoINSS segurado = TnSeguradoINSS::Empregado);

// IRRF of the income of `proprio` joined with the month's earlier results:
// the tax of the joined income (the simplified discount when it is more
// favourable on the joined figures) less what was withheld, and the
// deductions less those already taken; `base` is the joined base.
TnResultadoIRRF CalcularIRRFComAnterior(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                                        const TnEntradaIRRF& proprio, const TnIRRFAnterior& anterior);

// For a complementary termination already read by CarregarRescisao (its
// month's other results and INSS table by CompetenciaImpostosRescisao): the
// movements become the differences against the earlier sequences, the INSS
// and IRRF those already withheld in the month enter the entry, and the
// previous month's FGTS is left out. Nothing for the normal termination.
// EnRegraFolha for a type 5 without an agreement of the company.
void CarregarComplementarRescisao(fw::TnDMConexao& conexao, TnRescisaoLida& lida);

}  // namespace payroll
