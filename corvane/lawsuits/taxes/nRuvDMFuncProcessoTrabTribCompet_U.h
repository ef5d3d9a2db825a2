#pragma once
// The INSS and IRRF bases of a worker of a lawsuit payment per competence
// (FUNCPROCESSOTRABTRIBCOMPET), from 12/2008; its detail is the revenue
// codes of the competence (TnRuvDMFuncProcessoTrabTribCR). The IRRF bases
// (VRRENDIRRF, VRRENDIRRF13) belong to the layouts before S-1.2: shown and
// required while VALIDARDATACONVIVENCIAPROCTRAB holds for the company, else
// hidden and saved as 0.
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgCompetenciaMinima = "A competência informada deve ser igual ou posterior a 12/2008.";

class TnRuvDMFuncProcessoTrabTribCompet : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;

 private:
  void ZerarBasesIRRFForaDoLeiaute();
};

class TnRuvDCFuncProcessoTrabTribCompet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTribCompet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabTribCompet_U
