#pragma once
// A worker of a lawsuit payment (FUNCPROCESSOTRABTRIBCPF), chosen among the
// lawsuit's workers in the header; its key is fixed once saved. Its details,
// by the worker key: the competences (TnRuvDMFuncProcessoTrabTribCompet),
// the date of a serious illness (TnRuvDMFuncProcessoTrabInfoIrCompl) and
// the dependants S-2200/S-2205/S-2300 never reported
// (TnRuvDMFuncProcessoTrabInfoDep). It takes its right from the payment's
// action and has no checks beyond the framework's.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

class TnRuvDMFuncProcessoTrabTribCPF : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCFuncProcessoTrabTribCPF : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTribCPF_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabTribCPF_U
