#pragma once
// The embedded Firebird engine of this process. As installed it opens a
// database file for one process alone, so the command line could not open
// the file the web host holds. Before its first call the engine is given a
// root folder of this user's own (the installed root's files linked there,
// its firebird.conf included) whose firebird.conf adds ServerMode =
// SuperClassic: each process then opens the file shared, the engines of the
// processes agreeing through their lock files. With FIREBIRD already set the
// engine is left as that root says.
#include <string>

namespace fw {

// Sets the root once per process; later calls do nothing. Logs and leaves
// the engine as installed when the installed root is not found or the
// user's folder cannot be made safely.
void PrepararFirebirdEmbarcado();

// The installed root (where the client library's engine finds its plugins
// and its firebird.conf), or empty when not found.
std::string RaizFirebirdInstalada();

}  // namespace fw
