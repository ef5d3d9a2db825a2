#pragma once
// The lookup of the company's judicial and administrative processes
// (PROCESSOJUDADM): code, description and validity, read only. It is the
// lookup of a process code (CODIGOPROCESSOJUDADM) and the list a screen
// shows when the person picks a process; the registry that edits the
// processes belongs to the suite's company manager.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseConsultaProcessoJudAdm = "TnRuvDCProcessoJudAdm";

class TnRuvDCProcessoJudAdm : public fw::TnDMConsulta {
 public:
  // The selected company's processes only.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDCProcessoJudAdm_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCProcessoJudAdm_U
