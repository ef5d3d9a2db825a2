#include "nTiposAfastamento_U.h"

#include <algorithm>
#include <iterator>

namespace payroll {

namespace {

// CAGED: 31 dismissal without cause, 32 with cause, 40 on the worker's
// request, 43 end of a fixed-term contract, 45 end of contract,
// 50 retirement, 60 death, 80 transfer out, 90 agreement (art. 484-A CLT).
constexpr std::string_view kCaged[] = {"31", "32", "40", "43", "45", "50", "60", "80", "90"};

// RAIS dismissal causes: 10-12 by the employer or the contract's end,
// 20-22 by the worker, 30-34 transfers and assignments, 40 change of regime,
// 50 military reserve, 60-64 death, 70-80 retirements, 90 agreement.
constexpr std::string_view kRais[] = {"10", "11", "12", "20", "21", "22", "30", "31", "32", "33", "34", "40",
                                      "50", "60", "62", "63", "64", "70", "71", "72", "73", "74", "75", "76",
                                      "78", "79", "80", "90"};

// SEFIP terminations: H with cause, I1-I4 without cause, by mutual fault or
// force majeure, end of term, domestic worker; J by the worker; K non-opting
// worker under a year; L other; M change of regime; N1-N2 transfers;
// S2-S3 death; U1, U3 retirement.
constexpr std::string_view kSefip[] = {"H", "I1", "I2", "I3", "I4", "J",  "K",  "L",
                                       "M", "N1", "N2", "S2", "S3", "U1", "U3"};

template <std::size_t N>
bool Contem(const std::string_view (&lista)[N], std::string_view tipo) {
  return std::find(std::begin(lista), std::end(lista), tipo) != std::end(lista);
}

}  // namespace

bool ValidarTipoAfastamentoCaged(std::string_view tipo) { return Contem(kCaged, tipo); }
bool ValidarTipoAfastamentoRais(std::string_view tipo) { return Contem(kRais, tipo); }
bool ValidarTipoAfastamentoSefip(std::string_view tipo) { return Contem(kSefip, tipo); }

}  // namespace payroll
