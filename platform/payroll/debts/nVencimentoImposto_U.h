#pragma once
// Due dates and minimum amounts of the taxes a debt is generated for, both
// read from data: the due-date rule of each tax is in IMPOSTO (DIAVENCIMENTO,
// ANTECIPAVENCIMENTO), the holidays in FERIADO (the national table and the
// caller's), the minimum amount of a DARF in TABELAIRRF, in force from its
// DATAINICIAL.
#include <cstdint>
#include <optional>
#include <set>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nGerarFeriados_U.h"

namespace payroll {

// A tax's due-date rule: the day of the month after the period's end, and
// whether a non-business day moves it earlier (else later). A tax due once a
// year names its month: the day of that month on or after the period's end.
struct TnRegraVencimento {
  int dia = 0;
  bool antecipa = false;
  int mes = 0;
};
// nullopt when the tax has no row or no day.
std::optional<TnRegraVencimento> PegarRegraVencimento(int codigoImposto, int variacaoImposto);

// Not a Saturday, Sunday or holiday of the national table or of tabelaFeriado
// (0: the national one only).
bool EhDiaUtil(fw::TnData data, int tabelaFeriado);
// The date itself when a business day, else the nearest one before it
// (antecipar) or after it.
fw::TnData AjustarDiaUtil(fw::TnData data, int tabelaFeriado, bool antecipar);

// The due date of a tax for the period ending at dataFinal: the rule's day of
// the next month (its last day when shorter), moved off a non-business day as
// the rule says. Throws std::runtime_error when the tax has no rule.
fw::TnData CalcularDataVencimento(int tabelaFeriado, int codigoImposto, int variacaoImposto, fw::TnData dataFinal);
// The due date a generator writes: a given date (not zero) is kept, moved
// off a non-business day by the tax's rule when ajustar (a tax without a rule
// moves it later); a zero date is calculated from dataFinal.
fw::TnData VerificarDataVencimento(fw::TnData vencimento, fw::TnData dataFinal, int codigoImposto, int variacaoImposto,
                               int tabelaFeriado, bool ajustar);

// The same as the termination's checks call it; the two last arguments are
// the callers' and do not change the answer.
fw::TnData CalcularDataVencimento(int tabelaFeriado, int codigoImposto, int variacaoImposto, fw::TnData dataFinal,
                              bool reservado, int tipo);
// The due date of the period ending at dataFinal by the tax's earlier rule
// (IMPOSTOVENCIMENTO: the least PERIODOAPURACAOFINAL on or after dataFinal)
// when one covers it; else `vencimento` as calculated by the rule in force.
// `opcao` is the callers' and does not change the answer.
fw::TnData VerificarVencimentoImposto(fw::TnData vencimento, fw::TnData dataFinal, int codigoImposto, int variacaoImposto,
                                  int tabelaFeriado, int opcao);
// A business day of the national table and tabelaFeriado: the date itself
// when it is one, else the nearest before it (antecipar) or after it. The
// two last arguments are the callers' and do not change the answer.
fw::TnData PegarDiaUtil(fw::TnData data, bool antecipar, int tabelaFeriado, bool reservado, int tipo);

// The least amount a DARF may be paid with by itself for a period starting
// at data (Lei 9.430/96 art. 68): VALORMINRECOL of the IRRF table in force;
// 0 (no minimum) when none is.
fw::TnDecimal PegarValorMinimoRecolhimento(fw::TnData data);

}  // namespace payroll
