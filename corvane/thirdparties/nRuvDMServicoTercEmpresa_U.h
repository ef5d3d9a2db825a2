#pragma once
// The services of third parties a company uses, by start date and status
// (SERVICOTERCEMPRESA: company and service, with DATAINICIAL and STATUS, 1
// active): recorded for eSocial as the company's rubric table is. Printed
// by the company's third-party services report.
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"

namespace corvane {

inline constexpr const char* kRelatorioServicoTercEmpresa = "nruvRRServicoTerceiroEmpresa";

class TnRuvDMServicoTercEmpresa : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
};

// The internal list of a company's services, read by key CODIGOEMPRESA.
class TnRuvDCServicoTercEmpresa : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMServicoTercEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMServicoTercEmpresa_U
