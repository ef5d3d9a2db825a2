#pragma once
// The lookup of the advances' instalments still to be discounted: company,
// contract, advance date and sequence, and competence of each VALEPARCELA
// row of the selected company. Its editing module is TnRuvDMValeParcela.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCValeParcela : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  // The advance's key, hidden under the advance, is what the lookup lists.
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDCValeParcela_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCValeParcela_U
