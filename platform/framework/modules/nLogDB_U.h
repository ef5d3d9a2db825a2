#pragma once
// The database log of a module's timed operations (table LOGDB): a row when
// the operation starts and one when it ends, each with the moment, the
// signed-in user, the module's class, the operation's kind and text, whether
// it is the start, and at the end the result (1 done, 0 failed).
//
// A module logs only while its logging switch is on: the context's global
// parameter LOGARDB, "1" for every module or a list of class names separated
// by ";" (TnRuvDMReciboFerias;TnRuvDMRescisao). Off by default.
//
// The row is written at once and stays whatever becomes of the work it
// describes: inside an open transaction 1 it goes through a second
// connection of the context, so that the log of a failed run survives the
// run's rollback.
#include <cstdint>
#include <string_view>

namespace fw {

class TnDM;
class TnContextoHost;

inline constexpr const char* kTabelaLogDB = "LOGDB";
inline constexpr const char* kGeradorLogDB = "GEN_LOGDB";
inline constexpr const char* kParametroLogarDB = "LOGARDB";

// Kinds of logged operations.
inline constexpr int kTipoLogDBCalculo = 16;

// Results of an end row.
inline constexpr int kResultadoLogDBFalha = 0;
inline constexpr int kResultadoLogDBConcluido = 1;

// The module's logging switch.
bool LogarDB(const TnDM& modulo);
bool LogarDB(std::string_view classe);

// One row of the log for the module (its class name), on the current
// context's connection; nothing without a context or a connection.
// `inicio`: the start row; `resultado` as above (0 on a start row).
void LogDB(const TnDM& modulo, bool inicio, int resultado, std::string_view texto, int tipo, std::int64_t id = 0);
void LogDB(std::string_view modulo, bool inicio, int resultado, std::string_view texto, int tipo,
           std::int64_t id = 0);

}  // namespace fw
