#pragma once
// The formula test's request to the engine. The editor fills in the pay item
// and the formula type and hands the simulator to TCalculoFolha with
// Simulado on; the engine then calculates the one contract of the request
// up to that pay item, evaluates only that formula, writes nothing, and
// stores the result here. The editor reads it back as a floating-point value.
//
// Contract with the engine:
// - CodigoEvento() and TipoFormula() name the formula (type 16 for "16");
// - EhFormulaSimulada(evento, tipo) tells the engine, per pay item and type,
//   whether that is the one to evaluate;
// - RegistrarResultado is called once with the exact value; Avaliada() stays
//   false when the pay item has no formula of that type or did not apply to
//   the contract, and Resultado() is then 0.
#include <optional>

#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

class TnSimulaFormula {
 public:
  TnSimulaFormula() = default;
  TnSimulaFormula(int codigoEvento, int tipoFormula) : codigoEvento_(codigoEvento), tipoFormula_(tipoFormula) {}

  void DefinirCodigoEvento(int codigoEvento) { codigoEvento_ = codigoEvento; }
  void DefinirTipoFormula(int tipoFormula) { tipoFormula_ = tipoFormula; }
  int CodigoEvento() const { return codigoEvento_; }
  int TipoFormula() const { return tipoFormula_; }

  bool EhFormulaSimulada(int codigoEvento, int tipoFormula) const {
    return codigoEvento == codigoEvento_ && tipoFormula == tipoFormula_;
  }

  // The engine's side.
  void RegistrarResultado(const fw::TnDecimal& valor) { resultado_ = valor; }
  bool Avaliada() const { return resultado_.has_value(); }
  const std::optional<fw::TnDecimal>& ResultadoExato() const { return resultado_; }

  // The editor's side: the result as a floating-point value, 0 when none.
  double Resultado() const;

 private:
  int codigoEvento_ = 0;
  int tipoFormula_ = 0;
  std::optional<fw::TnDecimal> resultado_;
};

}  // namespace payroll
