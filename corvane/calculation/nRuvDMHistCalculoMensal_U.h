#pragma once
// For each monthly calculation of a contract (HISTCALCULOMENSAL), the start
// dates of every history and table row the calculation used: job title,
// schedule, location, salary, union and its contributions, transport
// voucher, seniority, attendance prize, cashier allowances, additional pay,
// the INSS and IRRF tables and the pay band; and the vacation receipt when
// the calculation was one.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionHistCalculoMensal = "Histórico Cálculo";
inline constexpr const char* kCaptionConsultaHistCalculoMensal = "Histórico Calculo Mensal";
inline constexpr const char* kVerificaSelecaoHistCalculoMensal = "CodigoEmpresa;CodigoPerCalculo";

class TnRuvDMHistCalculoMensal : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
};

// One row per company, period and contract.
class TnRuvDCHistCalculoMensal : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override;
};

}  // namespace corvane

namespace nRuvDMHistCalculoMensal_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMHistCalculoMensal_U
