#pragma once
// The health-plan types (TIPOPLANOSAUDE), shared by every company: the
// operators' price tables and the plans of workers and dependants name one.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoTipoPlanoSaudeInvalido = "Código Tipo Plano Saude Invalido!";

class TnRuvDMTipoPlanoSaude : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

class TnRuvDCTipoPlanoSaude : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTipoPlanoSaude_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoPlanoSaude_U
