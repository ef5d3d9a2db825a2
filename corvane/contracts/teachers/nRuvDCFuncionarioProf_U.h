#pragma once
// The company's teacher contracts as a lookup: the contracts (FUNCCONTRATO)
// calculated as a teacher's (FORMACALCULO 2 Professor or 3 Ambos) with the
// employee's name, keyed on company and contract.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseConsultaFuncionarioProf = "TnRuvDCFuncionarioProf";

class TnRuvDCFuncionarioProf : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDCFuncionarioProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncionarioProf_U
