#pragma once
// Field-expression functions of the payroll that registries' expressions
// call through EXTERNO:
//   CONSULTAFUNCAONUTIL("EHCLOUD")  1 in the cloud installation, else 0
//   UTILIZAPPP()                    1 when the active company sends the PPP/SST events
//   UTILRATEIO()                    1 when the active company apportions (gUtilRateio)
//   UTILIZRATEIOGERENCIAL(...)      true when it apportions and its payroll
//                                   configuration apportions by cost centre too
//                                   (the active company's; arguments are ignored)
//   CARGAHORARIA(minutes, parts)    a workload split in parts (a monthly load over 5
//                                   weeks), rounded to the minute, ties to the even one
// Units whose expressions use them call the registration at start-up (the
// registry keeps one function per name; registering again replaces it).
#include <cstdint>

namespace payroll {

void RegistrarFuncoesConsultaFolha();

// The active company apportions its labour costs to service takers (the
// published switch gUtilRateio is 1).
bool UtilizaRateio();
// The company's payroll configuration apportions by cost centre
// (CFGEMPRESARUV.RATEIOGERENCIAL); a failing read raises.
bool RateioGerencialEmpresa(int codigoEmpresa);

// A workload in minutes split in `partes`, rounded to the whole minute with
// ties to the even minute; 0 parts give 0 (the Dividir rule).
std::int64_t DividirCargaHoraria(std::int64_t minutos, std::int64_t partes);

}  // namespace payroll
