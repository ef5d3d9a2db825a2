#pragma once
// The benefit history of a contract (FUNCBENEFICIO): from each start date on,
// the benefit scale the contract is bound to. No end: a row holds until the
// next one. Only running contracts are offered.
#include <string>

#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// A contract lookup that offers running contracts only.
void RestringirContratoEmAndamento(std::string& filtro);

class TnRuvDMFuncBeneficio : public TnDMDaEmpresa {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};

// With the worker's name and the scale's description.
class TnRuvDCFuncBeneficio : public TnDMConsultaDaEmpresa {
 public:
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMFuncBeneficio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncBeneficio_U
