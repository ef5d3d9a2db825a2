#pragma once
// "EFD-Reinf Fechamento Eventos Periódicos" as the automation product runs
// it: the closing of the periodic events (TnRuvDPEFDReinfFechamentoPeriodicos)
// over a processing group, without access-right control. Its panel hides
// pDataInicial and the company (always cleared) and requires the group, the
// way of recording and the series; the competence is not copied from
// pDataInicial here.
#include "nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U.h"

namespace ostrel {

class TnRuvDPEFDReinfFechamentoPeriodicosPirl : public TnRuvDPEFDReinfFechamentoPeriodicos {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  // The process base's only: the closing's copy of pDataInicial into pCompet is left out.
  void ParamChange(const report::TnpqParamItem& item) override;
};

}  // namespace ostrel

namespace nRuvDPEFDReinfFechamentoPeriodicosPirl_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfFechamentoPeriodicosPirl_U
