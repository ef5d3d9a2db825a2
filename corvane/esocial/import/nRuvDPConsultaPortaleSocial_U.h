#pragma once
// The screen that imports, from the government's eSocial portal, the
// receipts of a company's events: it finds the company's certificate, makes
// one consultation object per reference kind, runs the portal walk
// (TnRuvDPConsultaReciboPortaleSocial) in the installation's browser and
// finally has each object write what was collected, also after the person
// closed the browser before the end.
#include "platform/report/nDMPowerParamTab_U.h"

namespace corvane {

inline constexpr const char* kMsgCertificadoNaoEncontrado = "Certificado digital não encontrado ";
inline constexpr const char* kMsgRetornosAbortado = "Processamento de retornos abortado! verifique os resultados";

class TnRuvDPConsultaPortaleSocial : public report::TnDMPowerParamTab {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPConsultaPortaleSocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPConsultaPortaleSocial_U
