#pragma once
// The payment date a calculation period proposes from the company's payment
// term. Wages of a month are due by the term-th business day of the month
// after it (CLT art. 459 §1, "até o quinto dia útil do mês subsequente");
// the labour ministry reads "dia útil" there as every day but Sundays and
// holidays, so Saturdays count. A company that pays within the competence
// month pays on its last business day in the same reading. The holidays are
// the national table's and those of the establishment's table.
//
//   TnRuvOPrazoPgtoMensal prazo;
//   prazo.Mensal = true; prazo.Compet = compet; prazo.PrazoPgto = 5;
//   const TnData data = prazo.Executar();  // zero: nothing to propose
#include <cstdint>
#include <set>

#include "platform/framework/values/nData_U.h"

namespace payroll {

class TnRuvOPrazoPgtoMensal {
 public:
  int CodigoEmpresa = 0;
  bool Mensal = false;          // a monthly payroll (calculation type 1)
  int TabelaFeriado = 0;        // the establishment's holiday table; 0: the national one alone
  fw::TnData Compet;                // the competence (any day of its month)
  fw::TnData DataPgto;              // the payment date the period holds now
  std::uint8_t PrazoPgto = 0;   // the term: the n-th business day of the following month
  bool PgtoDentroDoMes = false;  // the company pays within the competence month

  // A monthly payroll: the date by the rule above, zero without a competence
  // or, paying in the following month, without a term. Any other payroll
  // keeps the date it holds (zero when none), which then serves the
  // directors as well. Reads the holidays on the current context's connection.
  fw::TnData Executar() const;
};

// A business day of the payment rule: neither a Sunday nor one of `feriados`
// (as TnData::Dias()).
bool EhDiaUtilPagamento(fw::TnData data, const std::set<std::int32_t>& feriados);
// The n-th business day (n >= 1) from `inicio` on, `inicio` itself counting.
fw::TnData EnesimoDiaUtilPagamento(fw::TnData inicio, int n, const std::set<std::int32_t>& feriados);
// The last business day of the month of `data`.
fw::TnData UltimoDiaUtilPagamento(fw::TnData data, const std::set<std::int32_t>& feriados);

}  // namespace payroll
