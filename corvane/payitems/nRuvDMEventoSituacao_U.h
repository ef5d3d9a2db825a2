#pragma once
// The employee situations in which a pay item is disregarded
// (EVENTOSITUACAO): a detail of the pay-item screen keyed by CODIGOEVENTO.
#include "nDMDetalheEvento_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoSituacaoInvalido = "Código da Situação Inválido!";

class TnRuvDMEventoSituacao : public TnDMDetalheEvento {
 public:
  void ValidarDado() override;
};

class TnRuvDCEventoSituacao : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoSituacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoSituacao_U
