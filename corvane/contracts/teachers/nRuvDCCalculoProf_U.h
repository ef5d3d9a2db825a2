#pragma once
// The lookup of the teachers' calculated items per class type: company,
// period, contract, sequence, pay item, intermittent receipt and calculation
// type of each CALCULOPROF row.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCCalculoProf : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
};

}  // namespace corvane

namespace nRuvDCCalculoProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCCalculoProf_U
