#pragma once
// The means of transport (MEIOTRANSP) the transport lines belong to: bus,
// underground, ferry. Shown with the company's transport-voucher switch.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoMeioTranspInvalido = "Código do Meio de Transporte Inválido!";
inline constexpr const char* kMsgNomeMeioTranspNulo = "Nome do Meio de Transporte não pode ser nulo!";

class TnRuvDMMeioTransp : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

class TnRuvDCMeioTransp : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMMeioTransp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMeioTransp_U
