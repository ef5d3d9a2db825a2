#pragma once
// The class facts of a teacher module's variant: the base's facts with the
// right of another action and no menu item of its own (the one-screen
// registration's and the retification's embedded copies).
#include <string_view>

#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

constexpr fw::TnFatosClasse VarianteFatosProf(const fw::TnFatosClasse& base, std::string_view direitoDe, int ordem) {
  fw::TnFatosClasse fatos = base;
  fatos.direitoDe = direitoDe;
  fatos.ordem = ordem;
  fatos.criarMenu = false;
  return fatos;
}

}  // namespace corvane
