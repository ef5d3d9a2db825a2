#pragma once
// What the job-title and contract-type registries share: their menu actions
// (only when payroll runs), the base of their lookup twins and the
// company-code check of their company copies.
#include <string>

#include "nAction_U.h"
#include "nClientDataSet_U.h"
#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"

namespace fw {

struct TnDadosActionCadastro {
  const char* categoria;
  const char* caption;
  int ordem = 0;
  bool controlaDireito = true;
  // A detail action: no menu item, the right of this action.
  const char* direitoDe = nullptr;
};

// "act" + classe, when the running modules hold payroll; nullptr otherwise.
TnAction* AdicionarActionCadastro(TnActionList& lista, const std::string& classe, const TnDadosActionCadastro& dados,
                                  const TnExecutarAction& executar, const TnModulos& rodando);

inline constexpr const char* kCategoriaCargos = "01 Cadastros\\015 Cargos";
inline constexpr const char* kCategoriaEspecificosEmpresa = "01 Cadastros\\130 Específicos Empresa";
inline constexpr const char* kCategoriaConsultas = "01 Cadastros\\00 Consultas";
inline constexpr const char* kCategoriaCalculo = "01 Cadastros\\070 Cálculo";

// A lookup twin: its registry's statement in a lookup grid, read only and
// without change log.
class TnRuvDCConsulta : public TnDMClientDataSet {
 public:
  int PegarTipoObjeto() const override { return TnMetaClasse::kTipoObjetoConsulta; }
  void DataModuleCreate() override;
};

inline constexpr const char* kMsgCodigoEmpresaInvalido = "Código Empresa Inválido!";
// CODIGOEMPRESA of the row between 1 and 9999, else a field error.
void ChecarCodigoEmpresa(const TnClientDataSet& ds);

}  // namespace fw
