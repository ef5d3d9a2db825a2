#pragma once
// What the registries' company copies (job titles, functions and contract
// types per company) share: the company-code check and the facts of their
// listed lookup twins; and the menu action the legal-table registries still
// build by hand.
#include <string>

#include "../../frame/nCategoriasMenu_U.h"
#include "nAction_U.h"
#include "nClientDataSet_U.h"
#include "nFatosClasse_U.h"
#include "nModosHost_U.h"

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

// The lookup twin of a company copy with an item of its own: first under the
// lookups, with the copy's caption, open to anyone.
constexpr TnFatosClasse ConsultaListadaDaCopia(const TnFatosClasse& copia) {
  return ConsultaDe(copia, {.categoria = menu::kConsultas,
                            .caption = copia.caption,
                            .ordem = 1,
                            .direito = TnDireitoClasse::NaoControlado});
}

inline constexpr const char* kMsgCodigoEmpresaInvalido = "Código Empresa Inválido!";
// CODIGOEMPRESA of the row between 1 and 9999, else a field error.
void ChecarCodigoEmpresa(const TnClientDataSet& ds);

}  // namespace fw
