#pragma once
// The occupation codes of the Brazilian occupation classification (CBO)
// that job titles and functions name, and whether each counts in the base of
// the apprentice quota.
#include <string>

#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"
#include "nRuvAcoesCadastro_U.h"

namespace fw {

class TnRuvDMCBO : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "CBO"; }
  std::string ChavePrimaria() const override { return "CBO"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
};

class TnRuvDCCBO : public TnRuvDCConsulta {
 public:
  std::string TabelaPrincipal() const override { return "CBO"; }
  std::string ChavePrimaria() const override { return "CBO"; }
  std::string TextoSQL() const override;
};

}  // namespace fw

namespace nRuvDMCBO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCBO_U
