#pragma once
// The month's revenue of each establishment of a company in the simplified
// regime that also carries on activities taxed outside it: annex IV and the
// other annexes, with their total. The menu item follows the company's
// eSocial configuration (CLASSIFTRIB 3).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// The origin typed rows hold.
inline constexpr const char* kOrigemReceitaDigitada = "2 - Digitação";

class TnRuvDMGPSRECEITASIMPLES : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA;Compet_MAIORIGUAL"; }
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
  void DataModuleCreate() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetCalcFields() override;
};

class TnRuvDCGPSRECEITASIMPLES : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMGPSRECEITASIMPLES_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMGPSRECEITASIMPLES_U
