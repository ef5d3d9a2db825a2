#pragma once
// The vacation notice and receipt (aviso e recibo de férias) of the
// company's calculated receipts (RECIBOFERIAS, its items in FERIASEVENTO):
// the receipts of the contracts named, and when a calculation period is
// named those paid within its month (the panel names none by default: a
// receipt is no document of a period); one receipt when its start of
// vacation (and sequence) is named, as the receipt's screen prints it; in
// the layout of platform/report/nLayoutRecibos_U.h.
#include <string>

#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

inline constexpr const char* kRelatorioReciboFerias = "TnRuvRRReciboFerias";

namespace reciboFerias {
inline constexpr const char* kInicioFerias = "pDataInicialFerias";  // "dd/mm/yyyy"; empty: every receipt
inline constexpr const char* kSeqRecibo = "pSeqReciboFerias";       // empty: every sequence
}  // namespace reciboFerias

class TnRuvRRReciboFerias : public report::TnRelatorioDocumento {
 public:
  void CriarParametros() override;

 protected:
  std::string TituloDocumento() const override { return "Avisos e Recibos de Férias"; }
  std::string NomeArquivoDocumento() const override;
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override;
  bool DocumentoDePeriodo() const override { return false; }
};

}  // namespace corvane
