#pragma once
// A contract's stability periods (FUNCESTABIL) as every writer of them sees
// them: the end a stability kind gives a period, and the rule that keeps a
// contract's periods apart. A period runs from its start to its end, both
// days included.
//
// The stability screens' expressions call through EXTERNO:
//   CALCULADATAFINALESTABILIDADE(kind, start[, default])  start + the kind's
//       DIAS - 1 ("dd/mm/aaaa"); the default, else no value, without a kind
//       with days or without a start
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// The last day of a period of `dias` days from `inicio`.
fw::TnData DataFinalEstabilidade(fw::TnData inicio, int dias);
// Of the stability kind's DIAS (ESTABILIDADE); nullopt when the kind is not
// there or gives no days.
std::optional<fw::TnData> CalcularDataFinalEstabilidade(int codigoEstabil, fw::TnData inicio);

// A contract's periods do not overlap: the period from `dataInicial` to
// `dataFinal` is refused when another period of the contract (one starting on
// another date; the row's own start is its key) shares a day with it. Empty
// or inverted dates are the period's own checks and pass here.
void ValidarFuncionarioPossuiEstabilidade(int codigoEmpresa, int codigoFuncContr, fw::TnData dataFinal, fw::TnData dataInicial);
// "Funcionário já possui estabilidade de 01/02/2024 a 31/01/2025 (Acidente de
// Trabalho), que coincide com o período informado!"
std::string MensagemEstabilidadeSobreposta(fw::TnData inicio, fw::TnData fim, const std::string& descricao);

void RegistrarFuncoesEstabilidade();
void DesregistrarFuncoesEstabilidade();

}  // namespace payroll
