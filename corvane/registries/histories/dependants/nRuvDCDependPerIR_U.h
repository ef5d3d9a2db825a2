#pragma once
// The lookup twin of the dependants' income-tax exclusion periods: the same
// rows, read only.
#include <string>

#include "nRuvDMDependPerIR_U.h"

namespace corvane {

class TnRuvDCDependPerIR : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoDependentes; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCDependPerIR_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCDependPerIR_U
