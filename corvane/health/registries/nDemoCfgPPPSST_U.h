#pragma once
// The demo company's PPP/SST rows, typed through their screen: the initial
// row (01/01/1900, no PPP and no SST from the system) and, from its SST
// obligation date, a row that has the system send the SST events; no PCMSO.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

std::string GravarCfgPPPSSTDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
