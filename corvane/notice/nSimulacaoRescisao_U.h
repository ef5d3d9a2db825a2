#pragma once
// The rows of simulated collective terminations. A simulation writes copies
// of the calculated termination rows into the simulation tables (suffix
// SIMUL), each row with the simulation's DATARESC and DATAPGTORESC in front
// and no batch number: a contract's simulation is the set of its rows with
// one pair of dates, and it belongs to the simulation batches (ORIGEM -1)
// of its company with those dates that hold the contract.
//
// Whatever removes a simulation removes it from every simulation table at
// once, through the two routines below, so that no table keeps rows of a
// simulation that is gone (nor holds an edited simulation's rows twice).
#include <cstdint>
#include <span>

#include "platform/framework/values/nData_U.h"

namespace corvane {

// Every simulation table, the detail tables before the ones they belong to.
std::span<const char* const> TabelasSimulacaoRescisao();

// One contract's simulation: its company, contract and the two dates.
struct TnChaveSimulacaoRescisao {
  int empresa = 0;
  int contrato = 0;
  fw::TnData dataResc;
  fw::TnData dataPgtoResc;
};

// Deletes the simulation's rows from every simulation table, in the current
// transaction 1; the number of rows deleted.
std::int64_t ExcluirSimulacaoRescisao(const TnChaveSimulacaoRescisao& simulacao);

// Deletes, for every company, the rows of every simulation table that no
// simulation batch ties any more (no batch of ORIGEM -1 of the row's company
// with the row's two dates holds its contract), in the current transaction
// 1; the number of rows deleted.
std::int64_t ExcluirSimulacoesSemLote();

}  // namespace corvane
