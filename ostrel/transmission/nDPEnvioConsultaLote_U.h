#pragma once
// The step data modules of the batch steps: TnDPEnvioLoteEvento (step 7,
// "Envio Lote Evento") and TnDPConsultarLoteEvento (step 8, "Consulta Lote
// Evento"), menu "00 Interno", rights not controlled, no menu item. Asked
// for every company (company 0), each runs the base once per company of the
// monitor's send or query list whose configuration is free: eSocial when
// its initial events exist, then EFD-Reinf likewise.
#include "nDPPassosGeracao_U.h"

namespace ostrel {

class TnDPEnvioLoteEvento : public TnDPPassoGeracaoPorEmpresa {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override {
    return TnUtilitariosTransmissaoEventos::tUtilEnvioLotes;
  }

 protected:
  std::string SqlEmpresas() const override;
};

class TnDPConsultarLoteEvento : public TnDPPassoGeracaoPorEmpresa {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override {
    return TnUtilitariosTransmissaoEventos::tUtilConsultaLotes;
  }

 protected:
  std::string SqlEmpresas() const override;
};

}  // namespace ostrel

namespace nDPEnvioConsultaLote_U {
void Inicializar();
void Finalizar();
}  // namespace nDPEnvioConsultaLote_U
