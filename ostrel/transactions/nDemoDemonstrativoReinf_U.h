#pragma once
// The demo company's EFD-Reinf statements of 03/2025: the R-4020 of its
// payment to Serviços Técnicos Ltda. (IRRF and PIS/COFINS/CSLL withheld)
// processed with the XML sent, and the R-4099 closing of the series 4000
// processed with the government's R-9015 totals, so that the "Demonstrativo
// EFD-Reinf" screen of 03/2025 shows rows in its R-4020 and R-9015 grids.
// Both documents are written to the layouts v2_01_02 and signed with a
// self-signed certificate of the demo company; a second run records nothing.
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

// The R-4020 event as sent and the R-9015 return of the closing.
std::string XMLDemonstracaoR4020();
std::string XMLDemonstracaoR9015();

// Records both transactions when the demo company has none of them; what
// was done, one line per transaction.
std::string GravarDemonstrativoReinfDemonstracao(fw::TnDMConexao& conexao);
// Removes them with their key rows and stored documents (cases that count
// the demo company's EFD-Reinf transactions start without them).
void RemoverDemonstrativoReinfDemonstracao(fw::TnDMConexao& conexao);

}  // namespace ostrel
