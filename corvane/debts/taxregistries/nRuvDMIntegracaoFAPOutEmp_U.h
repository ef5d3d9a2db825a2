#pragma once
// The FAP and RAT of each other company registered for the company (its
// works) at a competence of the company's FAP registry.
#include "nRuvDMIntegracaoFAPEstab_U.h"

namespace corvane {

class TnRuvDMIntegracaoFAPOutEmp : public TnRuvDMIntegracaoFAPValores {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDCIntegracaoFAPOutEmp : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMIntegracaoFAPOutEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntegracaoFAPOutEmp_U
