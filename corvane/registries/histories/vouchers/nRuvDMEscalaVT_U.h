#pragma once
// The transport-voucher scales (ESCALAVT): how many passes of each line an
// employee bound to the scale receives; the lines of a scale (ESCALAVTDET)
// open under it. Shown with the company's transport-voucher switch.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoEscalaVTInvalido = "Código da Escala Inválido!";
inline constexpr const char* kMsgDescricaoEscalaVTNula = "Descrição da Escala não pode ser nula!";

class TnRuvDMEscalaVT : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

class TnRuvDCEscalaVT : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEscalaVT_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEscalaVT_U
