#pragma once
// A fingerprint of what a statement selects: the web client keeps the one it
// last read of a movement's rows and asks again only when it changed.
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"

namespace payroll {

// The rows the statement selects (on the current context's connection, with
// its bound parameters), each column's canonical text in the order selected,
// folded into 16 hexadecimal digits (FNV-1a, 64 bits). The same rows in the
// same order give the same text; no row gives the fingerprint of nothing.
// A statement's failure propagates.
std::string GerarHashDeMovimentacaoSQL(std::string_view sql, const fw::TnParametros& parametros);

}  // namespace payroll
