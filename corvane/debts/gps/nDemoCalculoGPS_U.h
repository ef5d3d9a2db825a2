#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h): the demo
// company's GPS of 03/2025 generated through the GPS calculation, as a user
// would on its panel, after the month's calculation and the demo credit for
// cross compensation.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What it did, one line per heading of the run; empty when the month's GPS
// was already there.
std::string GerarGPSDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
