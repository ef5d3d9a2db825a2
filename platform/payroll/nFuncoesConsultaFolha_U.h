#pragma once
// Field-expression functions of the payroll that registries' expressions
// call through EXTERNO:
//   CONSULTAFUNCAONUTIL("EHCLOUD")  1 in the cloud installation, else 0
//   UTILIZAPPP()                    1 when the active company sends the PPP/SST events
// Units whose expressions use them call the registration at start-up (the
// registry keeps one function per name; registering again replaces it).
namespace fw {

void RegistrarFuncoesConsultaFolha();

}  // namespace fw
