#pragma once
// The withdrawal codes of the FGTS (the FGTS manual's table), with their
// reason.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoTabelaSaqueInvalido = "Código da Tabela de Saque Inválido!";
inline constexpr const char* kMsgDescricaoTabelaSaqueNula = "Descrição da Tabela de Saque não pode ser nula!";

class TnRuvDMTabelaSaque : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

class TnRuvDCTabelaSaque : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTabelaSaque_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaSaque_U
