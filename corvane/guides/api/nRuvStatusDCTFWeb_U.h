#pragma once
// The guide service's status request of a batch ("Transmissao/pegar-status-
// em-lote"): transmissoesId, the distinct CODIGOAPI of the list dataset's
// rows in the order they first appear (rows without one left out).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "corvane/guides/api/nRuvEscritaJsonGuiaAutomatizada_U.h"
#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"

namespace corvane {

class TStatusDCTFWeb : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TStatusDCTFWeb>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& ADataSet, bool AAtualizarKiv) override;
  std::string ToJson() const override { return EscreverModeloJson(*this); }
  void Escrever(TnEscritorJson& e) const { e.Campo("FTransmissoesId", transmissoesId); }

  std::vector<std::int64_t> transmissoesId;
};

}  // namespace corvane
