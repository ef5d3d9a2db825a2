#pragma once
// The conditions that keep a contract within a span of a calculation: not
// dismissed before the span starts, admitted by its end. Each is a text for
// a statement's WHERE ("(F.DATADEM IS NULL OR F.DATADEM >= :pDemFuncIni)"),
// over a contract alias of FUNCCONTRATO, its dates bound under names from a
// prefix, never pasted.
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {

// The contract of `alias` not dismissed before the span [inicio, fim]
// starts: no dismissal, or one on or after its first day (a contract
// dismissed within the span, or after it, worked in it). Binds `prefixo` +
// "Ini"; the span's end decides nothing of a dismissal.
std::string SQLDemFunc(std::string_view alias, fw::TnData inicio, fw::TnData fim, fw::TnParametros& parametros,
                       std::string_view prefixo = "pDemFunc");
// The contract of `alias` admitted on or before `data`. Binds `prefixo`.
std::string SQLAdmFunc(std::string_view alias, fw::TnData data, fw::TnParametros& parametros,
                       std::string_view prefixo = "pAdmFunc");

}  // namespace payroll
