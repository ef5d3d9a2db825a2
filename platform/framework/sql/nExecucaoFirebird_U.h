#pragma once
// Running a prepared Firebird statement that returns no rows (INSERT,
// UPDATE, DELETE, a procedure without outputs) straight through the client
// library. It reads the statement SOCI prepared, with its parameters already
// bound and loaded; it answers the rows affected. SOCI closes a cursor before
// every execute, and on a statement that never opened one the Firebird
// client raises and catches an error inside: on a row-per-statement write
// that was a tenth of the time. Failures throw soci::firebird_soci_error,
// as SOCI's own execute does.
#include <soci/soci.h>

#include <cstdint>

namespace fw {

class TnVinculos;

// The values of `vinculos` handed to the statement's parameters, then the
// statement executed in the session's transaction (started when none is).
std::int64_t ExecutarSemLinhasFB(soci::statement& st, soci::session& sessao, TnVinculos& vinculos);

}  // namespace fw
