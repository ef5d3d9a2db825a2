#pragma once
// The demo company's cross INSS compensation: the regime from 01/2025 and
// one typed credit to compensate across its units.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kObsCreditoCruzadoDemonstracao = "Recolhimento a maior 01/2025 - compensação cruzada";

// Idempotent; returns what it did, one line each, empty when nothing.
std::string GravarCompensacaoCruzadaDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
