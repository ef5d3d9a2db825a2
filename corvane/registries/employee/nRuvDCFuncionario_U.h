#pragma once
// The employee list other screens pick a worker's contract from: the
// selected company's contracts with the worker's name and CPF, the contract
// type, admission and dismissal dates; positioned on company and contract.
// It has no menu item of its own.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

class TnRuvDCFuncionario : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDCFuncionario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncionario_U
