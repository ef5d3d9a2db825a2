#pragma once
// The contract types for which a pay item is disregarded (EVENTOTPCONTR): a
// detail of the pay-item screen keyed by CODIGOEVENTO. Only the rows of
// contract types that still exist show: a type deleted from TIPOCONTRATO no
// longer takes part.
#include "nDMDetalheEvento_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoTipoContratoInvalido = "Código do Tipo do Contrato Inválido!";

class TnRuvDMEventoTpContr : public TnDMDetalheEvento {
 public:
  void ValidarDado() override;
};

class TnRuvDCEventoTpContr : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoTpContr_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoTpContr_U
