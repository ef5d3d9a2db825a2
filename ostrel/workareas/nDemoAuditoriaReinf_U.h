#pragma once
// The demonstration company's finding for the EFD-Reinf audits, made by
// `db init --demo`: one input fiscal entry of the demo period whose CFOP
// computes the INSS retention and that no payment to another company
// references (with the CFOP it names, when the company has none).
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

// What it recorded; empty when the company has it already.
std::string GravarLancamentoAuditoriaReinfDemonstracao(fw::TnDMConexao& conexao);

}  // namespace ostrel
