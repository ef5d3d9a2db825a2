#pragma once
// The menu branches of Ostrel's classes: a class names one of these, never a
// path typed by hand.
#include "platform/framework/modules/nFatosClasse_U.h"

namespace ostrel::menu {

// Beside the payroll's eSocial settings and returns.
inline constexpr fw::TnCategoriaMenu kTransacoesESocial{"10 Configurações\\20 eSocial\\20 Transações"};

}  // namespace ostrel::menu
