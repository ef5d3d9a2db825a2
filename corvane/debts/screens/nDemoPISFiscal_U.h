#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h), order 98: the
// demo company pays PIS on its payroll at 1% (Lei 9.715/98 art. 2º II, the
// rate of art. 8º II) and is taxed on presumed profit, its establishment
// configured in the fiscal module, so that the PIS of a calculated month and
// its figures for the fiscal module can be generated from the PIS screen.
// Writes CFGEMPRESARUV.PERCPIS (while 0), CFGEMPRESAFIS and CFGESTABFIS
// (while missing), in one transaction.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What it set, one line each; empty when all was there.
std::string ConfigurarPISFiscalDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
