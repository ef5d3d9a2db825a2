#pragma once
// The economic-activity code (CNAE) history of a contract (FUNCLEGAIS): the
// dated code under which the worker is reported. A plain registry keyed like
// the histories, without their selection rewrite or save rules.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFUNCLEGAIS : public fw::TnDMClientDataSet {
 public:
  // Every row of every contract of the company.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
};

// The lookup twin.
class TnRuvDCFUNCLEGAIS : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMFuncLegais_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncLegais_U
