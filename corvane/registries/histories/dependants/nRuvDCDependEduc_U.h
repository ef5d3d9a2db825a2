#pragma once
// The lookup twin of the dependants' school attendance: the same rows, read
// only.
#include <string>

#include "nRuvDMDependEduc_U.h"

namespace corvane {

class TnRuvDCDependEduc : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoDependentes; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCDependEduc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCDependEduc_U
