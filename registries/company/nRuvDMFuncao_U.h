#pragma once
// Functions (FUNCAO): the functions and positions of trust that job-title
// histories may name beside the job title, each with its CBO code.
#include <string>

#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"
#include "nRuvAcoesCadastro_U.h"

namespace fw {

class TnRuvDMFuncao : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "FUNCAO"; }
  std::string ChavePrimaria() const override { return "CODIGOFUNCAO"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
};

class TnRuvDCFuncao : public TnRuvDCConsulta {
 public:
  std::string TabelaPrincipal() const override { return "FUNCAO"; }
  std::string ChavePrimaria() const override { return "CODIGOFUNCAO"; }
  std::string TextoSQL() const override;
};

// The CBO field of job titles and functions: looked up in the CBO registry.
void DefinirLookupCBO(TnDMClientDataSet& dm);

}  // namespace fw

namespace nRuvDMFuncao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncao_U
