#pragma once
// The days of a contract's monthly benefit quantity (BENEFICIOQTDEDET): on
// each benefit date, the configured benefit (supplier, type and the
// configuration's start), the quantity and the unit value, with their total.
// The web form and the command line show the master row's totals.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMBeneficioQtdeDet : public TnDMDaEmpresa {
 public:
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;

 private:
  void PreencherInicioConfiguracao();
};

class TnRuvDCBeneficioQtdeDet : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMBeneficioQtdeDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMBeneficioQtdeDet_U
