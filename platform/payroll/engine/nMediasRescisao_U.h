#pragma once
// Two figures of a termination that the contract's history gives, read for
// its calculation (nCargaRescisao_U):
//   - the monthly average of the variable pay the notice, the 13th salary
//     and the vacations carry (CLT art. 487 §3; Lei 4.090/1962 art. 2;
//     CLT art. 142 §§1, 3 and 6): the pay items the vacation averages take
//     (nMediasFerias_U: overtime, commissions, additionals, the items with an
//     average formula and those the union's exceptions name), by the same
//     rule, over the twelve competences before the termination's month (from
//     the admission's month when the contract is younger), its month left
//     out: the termination's integration calculates that month again;
//   - the days left of a fixed-term or experience contract ended early: the
//     days after the termination up to the term's end (admission plus the
//     contract's days and its extension, FUNCCONTRATO), which CLT art. 479
//     pays half of and art. 480 deducts as the cause says. A contract with the
//     reciprocal early-end clause (CLAUSULAASSEGRESC, CLT art. 481) ends as
//     one of undetermined term, and the kinds of contract that are no
//     employment (directors, trainees, cooperative members, self-employed)
//     have no such days.
#include "nCargaRescisao_U.h"
#include "nCargaReciboFerias_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The competences the termination's averages take, as the vacation averages
// read a receipt's window: the period's start, and the vacation start that
// closes it (the termination date: the window ends on the day before its
// month; the union in force on it picks the exceptions).
TnChaveRecibo JanelaMediasRescisao(int empresa, int contrato, fw::TnData admissao, fw::TnData rescisao);
// The end of the window: the last day of the month before the termination's.
fw::TnData FimJanelaMediasRescisao(fw::TnData rescisao);

// The monthly average of the variable pay, rounded to cents (0 without any):
// each item's hours valued at `salarioHora` with its percentage, its values
// as paid.
fw::TnDecimal MediaVariaveisRescisao(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData admissao, fw::TnData rescisao,
                                 const fw::TnDecimal& salarioHora);

// TIPOCONTRATO.TIPOCONTR of the kinds without an employment contract.
bool TipoContratoSemPrazoCLT(const std::string& tipoContr);
// The days after `rescisao` up to the term's last day (0 when the
// termination is on it or after it, or without a term).
int DiasRestantesPrazo(fw::TnData admissao, int diasContrato, int diasProrrogacao, fw::TnData rescisao);
// The contract's days left at the termination, by its FUNCCONTRATO row and
// its contract type.
int DiasRestantesContratoPrazo(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData admissao, fw::TnData rescisao);

// Both into the termination's entry; `dados` is the contract on the
// termination date (its schedule values the hours).
void CarregarMediasEPrazoRescisao(fw::TnDMConexao& conexao, const TnDadosContrato& dados, TnRescisaoLida& lida);

}  // namespace payroll
