#pragma once
// The automations service's status request of one row ("fila/buscar-
// status"): "requisicaoId" the statement request (CODIGOAPICONSULTA) while
// the row is in the statement step (ETAPAENVIO 1), else its guide request
// (CODIGOAPI); "sistema" 1.
#include <cstdint>
#include <memory>
#include <string>

#include "corvane/guides/api/nRuvFGTSDigital_U.h"

namespace corvane {

// The row's status key as above.
std::int64_t ChaveStatusFGTSDigital(const fw::TnClientDataSet& ds);

class TStatusFGTSDigital : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TStatusFGTSDigital>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& ADataSet, bool AAtualizarKiv) override;
  std::string ToJson() const override { return EscreverModeloJson(*this); }
  void Escrever(TnEscritorJson& e) const {
    e.Campo("FRequisicaoId", requisicaoId);
    e.Campo("FSistema", sistema);
  }

  std::int64_t requisicaoId = 0;
  int sistema = kSistemaAutomatizacoesGuia;
};

}  // namespace corvane
