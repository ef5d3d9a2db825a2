#pragma once
// The main action of a class reached by name only: under no category, with no
// menu item in any client and no right, whatever its caption (even empty).
// The host still finds it by "act" + the class name, so that a class of this
// kind is listed among the product's actions while its module runs.
#include <string_view>

#include "nFatosClasse_U.h"

namespace fw {

// The facts of such a class: its caption and table, payroll only.
constexpr TnFatosClasse FatosSoPorNome(std::string_view caption, std::string_view tabela,
                                       int tipo = kTipoClasseCadastro) {
  return {.caption = caption,
          .direito = TnDireitoClasse::NaoControlado,
          .web = false,
          .tipoObjeto = tipo,
          .tabela = tabela,
          .criarMenu = false};
}

// Its action in the list when the host runs the facts' module (and meets
// their condition); nullptr otherwise. The facts' category is not read.
TnAction* AdicionarActionSoPorNome(TnActionList& lista, std::string_view classe, const TnFatosClasse& fatos,
                                   const TnExecutarAction& executar, const TnModulos& rodando);

}  // namespace fw
