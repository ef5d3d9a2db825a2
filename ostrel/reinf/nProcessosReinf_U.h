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

// The payroll's work-area entry of a class whose main one is the fiscal
// module's: a name of its own ("act" + the class + "Folha": both run in one
// host), the facts' category, caption, order and right.
void AdicionarActionFolhaReinf(fw::TnActionList& lista, std::string_view classe, const fw::TnFatosClasse& folha,
                               const fw::TnExecutarAction& executar);
// Both work-area entries of T: the fiscal module's in its EFD-Reinf widget
// (its flag on) and, with the payroll, the payroll's.
template <class T>
void AdicionarActionsAreaTrabalhoReinf(fw::TnActionList& lista, const fw::TnFatosClasse& fiscal,
                                      const fw::TnFatosClasse& folha, const fw::TnExecutarAction& executar,
                                      const fw::TnModulos& rodando) {
  if (fw::TnAction* a = fw::AdicionarActionDe<T>(lista, fiscal, executar, rodando)) a->SetAjusteBooleano(true);
  if (fw::ModulosAtendem({fw::kModuloFolha}, rodando))
    AdicionarActionFolhaReinf(lista, fw::NomeDoTipo<T>(), folha, executar);
}

// Every company's cached configuration read again (environment kind 4,
// companies 0 to 32767).
void AtualizarConfiguracoesReinf();

}  // namespace ostrel
