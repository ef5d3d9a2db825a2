#pragma once
// What the EFD-Reinf processes share: the menu facts of their entries (the
// generic one, beside the payroll and the fiscal module; the work areas',
// those of the fiscal module owned by its EFD-Reinf widget) and the refresh
// of the eSocial/EFD-Reinf layer's cached company configurations that each
// run makes before and after its work.
#include <string_view>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace ostrel {

inline constexpr const char* kAreaTrabalhoEFDReinfWidget = "TnRuvDPAreaTrabalhoEFDReinfWidget";

// An entry of the payroll and of the fiscal module.
constexpr fw::TnFatosClasse FatosProcessoReinf(fw::TnCategoriaMenu categoria, std::string_view caption,
                                               fw::TnDireitoClasse direito = fw::TnDireitoClasse::Proprio) {
  return {.categoria = categoria,
          .caption = caption,
          .direito = direito,
          .modulo = 0,
          .disponivel = menu::NaFolhaOuFiscal};
}
// An entry of one product module; the fiscal module's is owned by its
// EFD-Reinf work-area widget. direitoDe: the process whose right it takes.
constexpr fw::TnFatosClasse FatosAreaTrabalhoReinf(fw::TnCategoriaMenu categoria, std::string_view caption,
                                                   int modulo, std::string_view direitoDe = {}) {
  return {.categoria = categoria,
          .caption = caption,
          .direitoDe = direitoDe,
          .modulo = modulo,
          .areaTrabalho = modulo == fw::kModuloFiscal ? kAreaTrabalhoEFDReinfWidget : std::string_view{}};
}

// Every company's cached configuration read again (environment kind 4,
// companies 0 to 32767).
void AtualizarConfiguracoesReinf();

}  // namespace ostrel
