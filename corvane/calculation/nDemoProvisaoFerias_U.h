#pragma once
// The demo company's vacation provisions of March 2025, calculated by the
// provision process as a clerk runs it (after the demo period's calculation).
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kCompetProvisaoDemonstracao = "03/2025";

std::string CalcularProvisaoFeriasDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
