#pragma once
// The payments of a contract in a calculation period (FUNCPERCALCULOPGTO):
// each payment date with the net amount paid on it.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionFuncPerCalculoPgto = "Ficha Financeira Pagamentos (Digitação)";
inline constexpr const char* kCaptionConsultaFuncPerCalculoPgto = "Período de Cálculo Pagamentos/ Funcionários";
inline constexpr const char* kVerificaSelecaoFuncPerCalculoPgto = "CodigoEmpresa;CodigoPerCalculo";
inline constexpr const char* kOrdemCodigoFuncPerCalculoPgto = "Codigo";

class TnRuvDMFuncPerCalculoPgto : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
};

// The payments with the employee's name.
class TnRuvDCFuncPerCalculoPgto : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFuncPerCalculoPgto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPerCalculoPgto_U
