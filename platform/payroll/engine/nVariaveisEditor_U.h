#pragma once
// The formula editor's variables that the contract's data answers beyond the
// engine's own figures (TnCalculoContrato::Variavel): the worker's age, the
// days and 13th-salary twelfths of the kinds of leave in the competence's
// year, and the hours of absences and suspensions in the period.
//
// Kinds of leave by SITUACAO.TIPOSIT: sickness benefit 3 and 47, work
// accident 4, military service 5, maternity leave 6, 14 and 37, its
// extension 26, suspension 27, absences 99. A twelfth of the 13th salary is
// a month of the year, up to the competence, with 15 days or more of leave of
// the kind. Hours are minutes at the schedule's daily load (night hours are
// not told apart: every hour counts as a day hour).
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"

namespace payroll {

struct TnDadosContrato;

// The schedule's daily load in minutes; without one, a thirtieth of the monthly load.
std::int64_t CargaDiariaMinutos(const TnDadosContrato& dados);

// Days of leave of the situation in the competence's year, up to the period's end.
int DiasAfastamentoNoAno(const TnDadosContrato& dados, int codigoSituacao);

// The variable by its name without the "v" (any case); nullopt for a name
// this unit does not answer.
std::optional<fw::TnDecimal> VariavelEditor(const TnDadosContrato& dados, std::string_view nome);

}  // namespace payroll
