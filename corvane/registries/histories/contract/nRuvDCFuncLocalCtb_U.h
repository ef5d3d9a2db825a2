#pragma once
// The lookup twin of the accounting-location history, with the worker's
// name.
#include <string>

#include "nRuvDMFuncLocalCtb_U.h"

namespace corvane {

class TnRuvDCFuncLocalCtb : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoLocalCtb; }
  void ConfigurarTabela() override;
  // The worker's name its statement adds is "Nome Funcionário".
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDCFuncLocalCtb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncLocalCtb_U
