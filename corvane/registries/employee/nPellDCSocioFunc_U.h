#pragma once
// The partners of the selected company (SOCIO, kept by the company manager),
// as the person registry and the complete registration pick one to copy
// into a new person. A lookup only: the partners are edited where the
// company is.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnPellDCSocioFunc : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nPellDCSocioFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nPellDCSocioFunc_U
