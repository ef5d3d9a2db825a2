#pragma once
// The run's demo template: one database made by the real host with
// `tavirel db init --demo` (the schema of both libraries, the official
// tables, the demo company), copied for each test that asks for it
// (BancoDemoTemporario in nBancoTeste_U.h).
//
// scripts/test makes both templates as ctest starts and names them:
//   TAVIREL_TEST_DEMO_FB  the Firebird file
//   TAVIREL_TEST_DEMO_PG  the database's name on the TAVIREL_TEST_PG server
// each taking its name only when complete; a test that comes first waits,
// and stops at once when the file TAVIREL_TEST_DEMO_FALHA names appears.
// Without them (ctest run by hand) the first test process that needs one
// makes it with this build's host (build/bin/tavirel) under a lock file in
// build/test-templates/, and the processes after it reuse it until the host
// or a plug-in library is rebuilt. Without the host built the test fails
// saying so.
#include <string>

namespace fw::teste {

// The template's file.
std::string ModeloDemoFirebird();
// The template database's name on the server (a "postgresql://" URI).
std::string ModeloDemoPostgres(const std::string& servidor);

}  // namespace fw::teste
