#pragma once
// A contract's private-pension plan (FUNCPREVPRIVADA): one configuration of
// its company's plans per contract, with the worker's enrolment at the
// operator and at the sponsor, the TVP at admission and the allocation. Its
// history (FUNCPREVPRIVADADET) shows under it: the dated debit or credit
// movements of the contribution percentages and of the extra value. The pay
// items of pension procedures are refused for a contract without a plan
// here (the fixed and variable entries).
//
// Both screens are reached only while the active company has a plan
// configuration (the selection's switches); the history takes the plan's
// right.
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMFuncPrevPrivada : public TnDMDaEmpresa {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  void DataModuleCreate() override;
};

class TnRuvDCFuncPrevPrivada : public TnDMConsultaDaEmpresa {};

class TnRuvDMFuncPrevPrivadaDet : public TnDMDaEmpresa {};

class TnRuvDCFuncPrevPrivadaDet : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMFuncPrevPrivada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPrevPrivada_U
