#pragma once
// The two insurance histories of a contract: the life-insurance plan that
// covers the worker from each start date (FUNCSEGURO) and the proportional
// insurance (FUNCSEGUROPROP), each naming a plan of the insurance registry
// with its policy number and validity. The two behave alike; as tabs of a
// contract they hide the contract and propose its admission as the start.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFuncSeguroBase : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
};

class TnRuvDMFuncSeguro : public TnRuvDMFuncSeguroBase {};
class TnRuvDMFuncSeguroPropor : public TnRuvDMFuncSeguroBase {};

// The lookup twins, with the worker's and the plan's names.
class TnRuvDCFuncSeguroBase : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
  // The names the statement adds are "Nome" and "Nome do Seguro".
  void ConfigurarCampo(fw::TnField* campo) override;
};

class TnRuvDCFuncSeguro : public TnRuvDCFuncSeguroBase {};
class TnRuvDCFuncSeguroPropor : public TnRuvDCFuncSeguroBase {};

}  // namespace corvane

namespace nRuvDMFuncSeguro_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncSeguro_U
