#pragma once
// The pay items a pay item substitutes (EVENTOSUBST): a detail of the
// pay-item screen keyed by CODIGOEVENTOREF.
#include "nDMDetalheEvento_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoEventoReferenciaInvalido = "Código do Evento Referência Inválido!";
inline constexpr const char* kMsgCodigoEventoSubstitutoInvalido = "Código do Evento Substituto Inválido";

class TnRuvDMEventoSubst : public TnDMDetalheEvento {
 public:
  void ValidarDado() override;
};

class TnRuvDCEventoSubst : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoSubst_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoSubst_U
