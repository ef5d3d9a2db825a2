#pragma once
// The installation's answer to "does the system work with the simplified
// eSocial layout?", for the rules that hold for the whole system rather than
// for one company (the decision scopes of a contract's judicial processes).
namespace bookkeeping {

// True when at least one company of the installation is, on its eSocial
// configuration in force today, on the simplified layout (S-1.0 or later):
// from then on the system sends events of that layout and its rules apply
// to every company. False when no company has a configuration.
bool EhLeiauteSimplicadoOpcaoSistema();

}  // namespace bookkeeping
