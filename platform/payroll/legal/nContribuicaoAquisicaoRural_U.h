#pragma once
// The social-security contributions on the purchase of rural production
// (services 9054 CP, 9055 RAT and 9056 SENAR of a third party's payment),
// computed once on a gross value. The amounts are exact; the caller rounds
// or truncates them at its own step.
//
// Payment kinds (TIPOPAGAMENTO): 1 purchase from a rural producer
// individual or special insured, 2 the same by a food-acquisition (PAA)
// entity, 3 from a rural producer company by a PAA entity, 4 and 5 the
// production exempt from the contribution of kinds 1 and 2.
// Option indicator (INDOPCCP): 1 the producer contributes on his sales, 2 on
// his payroll.
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

inline constexpr int kOpcaoCPComercializacao = 1;
inline constexpr int kOpcaoCPFolha = 2;

// Employer contribution (CP): an individual 1,2 % (2,0 % before 01/2018), a
// company 1,7 % (2,5 % before 01/2018); nothing on payroll option or exempt
// production.
fw::TnDecimal CalcularValorCpEmpPagamento(const fw::TnDecimal& valorBruto, fw::TnData compet, int tipoPagamento,
                                      int indOpcCP = kOpcaoCPComercializacao);
// Work-accident contribution (RAT): 0,1 % for individuals and companies;
// nothing on payroll option or exempt production.
fw::TnDecimal CalcularValorRATPagamento(const fw::TnDecimal& valorBruto, int tipoPagamento,
                                    int indOpcCP = kOpcaoCPComercializacao);
// SENAR: an individual 0,2 % (also when he contributes on his payroll), a
// company 0,25 %; nothing on exempt production. Both purchase origins of
// the GPS (2 and 10) pay the same rate.
fw::TnDecimal CalcularValorSENARPagamento(fw::TnData compet, int gpsOrigem, const fw::TnDecimal& valorBruto, int tipoPagamento,
                                      int indOpcCP = kOpcaoCPComercializacao);

}  // namespace payroll
