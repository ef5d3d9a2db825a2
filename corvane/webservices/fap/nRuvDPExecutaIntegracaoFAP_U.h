#pragma once
// "Executar Integração FAP" (TnRuvDPExecutaIntegracaoFAP): up to 200 pending
// rows of the FAP registry (INTEGRACAOFAP with a step other than 15 and a
// competence from 2024), oldest query first, each taken one step further
// with the FAP service's queue (nRuvRequisicoesFAP_U.h): its query time
// stamped, the certificate validated, the query queued, its step read and,
// at step 15, the establishments' values written. A failing row is listed as
// an error and the run goes on; its dialogs are off, so it suits the job
// service.
#include <memory>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr int kLimiteLinhasIntegracaoFAP = 200;

class TnRuvDPExecutaIntegracaoFAP : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  // The rows are worked before the process's own transaction: each write of
  // a chain commits by itself, and a row's failure leaves the others'.
  void AntesExecutareAbrirTransacao() override;

 private:
  void ExecutarIntegracao();
  std::unique_ptr<fw::TnAviso> FAviso;
};

}  // namespace corvane

namespace nRuvDPExecutaIntegracaoFAP_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPExecutaIntegracaoFAP_U
