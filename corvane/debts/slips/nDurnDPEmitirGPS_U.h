#pragma once
// The emission of the GPS with its bar code: the guides of the GPS report
// (the same panel), each an HTML page with the model's fields, the bar code
// drawn as Interleaved 2 of 5 and its typeable line. A guide whose total is
// not printed has no bar code (the payer fills the value in), nor one whose
// contributor has no identifier registered (the page says why).
#include <string>

#include "corvane/debts/slips/nDurnRRDebitoGPS_U.h"

namespace corvane {

namespace emitirgps {
inline constexpr const char* kProcesso = "TnDurnDPEmitirGPS";
}  // namespace emitirgps

inline constexpr const char* kMsgSemCodigoBarrasGPS = "Código de barras não emitido: ";

// The page of one guide.
std::string HTMLGPS(const TnCamposGPS& campos);

class TnDurnDPEmitirGPS : public nDurnRRDebitoGPS {
 protected:
  report::TnDocumentoRelatorio DocumentoGPS(const TnCamposGPS& campos) override;
};

}  // namespace corvane
