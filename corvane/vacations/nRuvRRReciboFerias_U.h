#pragma once
// The vacation notice and receipt (aviso e recibo de férias) of the
// company's calculated receipts (RECIBOFERIAS, its items in FERIASEVENTO):
// the receipts of the contracts named, and when a calculation period is
// named those paid within its month; in the layout of
// platform/report/nLayoutRecibos_U.h.
#include <string>

#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

inline constexpr const char* kRelatorioReciboFerias = "TnRuvRRReciboFerias";

class TnRuvRRReciboFerias : public report::TnRelatorioDocumento {
 protected:
  std::string TituloDocumento() const override { return "Avisos e Recibos de Férias"; }
  std::string NomeArquivoDocumento() const override;
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override;
};

}  // namespace corvane
