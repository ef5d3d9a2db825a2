#pragma once
// The version of the pay-item catalogue: a number in OPCAOSISTEMA
// (VERSAOEVENTO) that every saved change of a pay item, of its detail tables
// or of what they refer to moves on. The catalogue's caches (the shared
// pay-item cursor, nSingletonCursorEvento_U.h) keep the version they were
// read at and read again once it moved, also when the change came from
// another process on the same database (the command line beside the web
// host).
#include <cstdint>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Moves the version on in transaction 1 (joined when one is open, so a
// save that fails leaves it as it was) and drops the current context's
// copy of the pay-item cursor.
void GravarVersaoEvento();
void GravarVersaoEvento(fw::TnDMConexao& conexao);
// The version as the database holds it now (0 before the first change).
std::int64_t LerVersaoEvento(fw::TnDMConexao& conexao);

}  // namespace payroll
