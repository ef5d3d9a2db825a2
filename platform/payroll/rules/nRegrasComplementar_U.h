#pragma once
// Rules of the entries of a complementary payroll and of the worker's
// dates that the entry screens ask by company and contract.
#include <string>
#include <string_view>

namespace payroll {

// The company apportions its costs: other companies (UTILRATEIO) or
// managerial cost centres (RATEIOGERENCIAL) are on in its configuration.
// For the active company the published switches (gUtilRateio,
// gRateioGerencial) decide, else its CFGEMPRESARUV row.
bool EhEmpresaComRateio(int codigoEmpresa);

// Which amount of a variable entry in a complementary period is compared
// with the payroll it complements, by the pay item's reference kind
// (EVENTO.REFEREVENTO):
//   kind                              REFEREVENTO  VALOREVENTO
//   1 Hora, 3 Percentual, 4 Dia,
//   5 Unidade (typed as a quantity)   compared     -
//   2 Valor                           -            compared
//   6 Média, 7 Imposto, other         -            -
// `campo` is "REFEREVENTO" or "VALOREVENTO" (any other: false).
bool EventosVariaveisEhCampoAhValidarPorReferencia(int tipoReferencia, std::string_view campo);

// {"DATAADM": "dd/mm/yyyy", "DATADEM": "dd/mm/yyyy" or null} of the contract;
// both null when there is no such contract, and for a company other than
// the one the person selected (which the selection lets only a user
// allowed on it choose).
std::string BuscarAdmissaoEDemissaoCloudAjax(int codigoEmpresa, int codigoFuncContr);

}  // namespace payroll
