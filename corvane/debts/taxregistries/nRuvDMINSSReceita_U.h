#pragma once
// The revenue of each establishment and month of a company under payroll
// relief: the revenue the contribution is due on and the total revenue. The
// menu item follows the company's eSocial configuration (DESNONERAFOLHA).
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgReceitaBaseMenorZero =
    "Valor da Receita para Base de Cálculo INSS não pode ser Menor que Zero.";
inline constexpr const char* kMsgReceitaTotalMaiorZero = "Valor da Receita Total Deve ser Maior que Zero.";
inline constexpr const char* kMsgReceitaBaseMaiorTotal =
    "Valor da Receita para Base de Cálculo INSS não pode ser maior que a Receita Total";

class TnRuvDMINSSReceita : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
};

// The lookup edits only for companies of the size classes 10 and 11 (the
// option PORTEEMP in force on the day after the active period's competence,
// or after the current month's first day without one).
class TnRuvDCINSSReceita : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
};

// The reference date of the lookup's size check.
fw::TnData DataReferenciaPorteEmpresa();
bool PorteEditaReceitas(int porte);

}  // namespace corvane

namespace nRuvDMINSSReceita_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMINSSReceita_U
