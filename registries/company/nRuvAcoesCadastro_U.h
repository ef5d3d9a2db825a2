#pragma once
// What the registries' company copies (job titles, functions and contract
// types per company) share: the company-code check and the facts of their
// listed lookup twins.
#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

using namespace fw;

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

}  // namespace corvane
