#pragma once
// The guide family (LISTAGUIAAUTOMATIZADA.TIPOGUIA) of an apuração code as
// the list's building is asked for it: "40" DCTFWeb - Mensal and "41"
// DCTFWeb - Anual (13º  Salário) are DCTFWeb (0), "42" FGTS Digital - Mensal
// is FGTS Digital (1). Any other code (43, the termination guide, included:
// its rows are written one per termination elsewhere) raises
// "Tipo de Apuração não reconhecida: <code>", which ends the run.
#include <stdexcept>
#include <string_view>

namespace corvane {

inline constexpr int kTipoGuiaDCTFWeb = 0;
inline constexpr int kTipoGuiaFGTSDigital = 1;

class EnApuracaoGuiaAutomatizada : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int TipoGuiaDaApuracao(std::string_view codigo);

}  // namespace corvane
