#pragma once
// The menu branches of Ostrel's classes: a class names one of these, never a
// path typed by hand.
#include "platform/framework/modules/nFatosClasse_U.h"

namespace ostrel::menu {

// Beside the payroll's eSocial settings and returns.
inline constexpr fw::TnCategoriaMenu kTransacoesESocial{"10 Configurações\\20 eSocial\\20 Transações"};

// The transaction lists: their actions ask for no menu entry (the work areas open them).
inline constexpr fw::TnCategoriaMenu kCadastros{"01 Cadastros"};

}  // namespace ostrel::menu
