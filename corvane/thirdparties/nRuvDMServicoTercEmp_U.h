#pragma once
// The services a company pays all its third parties (SERVICOTERCEMP:
// company, service and first competence, with the last competence): the
// services calculator puts those in force at a payment's competence on its
// lines. Printed by the company-specifics report.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kRelatorioServicoTercEmp = "nruvRREspecificosEmpresas";

class TnRuvDMServicoTercEmp : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
};

class TnRuvDCServicoTercEmp : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMServicoTercEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMServicoTercEmp_U
