#pragma once
// The lookup twin of the union history, with the worker's and the union's
// names: the field link of the union row a calculation used.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFuncSindicato : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void nClientDataSetBeforeDelete() override;
  // The union's name its statement adds is "Nome do Sindicato".
  void ConfigurarCampo(fw::TnField* campo) override;

  // The union period list of the current row's company and contract.
  std::string PegarFuncPerCalculo(const fw::TnValor& codigoSind, const fw::TnValor& dataInicial) const;
};

}  // namespace corvane

namespace nRuvDCFuncSindicato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncSindicato_U
