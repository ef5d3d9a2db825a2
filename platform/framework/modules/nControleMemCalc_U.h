#pragma once
// The calculation-memory switch of a form that runs a calculation: off, the
// calculation keeps its memory (the steps of each pay item), or it only
// simulates (nothing written). The form shows it as a control of the screen
// (typed while the row is only shown) on every face; the module reads the
// state before it runs or switches its calculation actions.
#include <string>
#include <string_view>

namespace fw {

class TnDMClientDataSet;

enum class TnEstadoMemCalc : int { Desligado = 0, Memoria = 1, Simulacao = 2 };

inline constexpr const char* kNomeControleMemCalc = "MemoriaCalculo";
inline constexpr const char* kLegendaControleMemCalc = "Memória de Cálculo";
inline constexpr const char* kHintControleMemCalc = "0 - Desligada, 1 - Gerar Memória de Cálculo, 2 - Simulação";
inline constexpr const char* kMsgEstadoMemCalcInvalido = "Memória de Cálculo: informe 0, 1 ou 2";

class TnControleMemCalc {
 public:
  // Declares the control on the module's form (after the field `depoisDe`).
  TnControleMemCalc(TnDMClientDataSet& dm, std::string depoisDe = {});
  TnControleMemCalc(const TnControleMemCalc&) = delete;
  TnControleMemCalc& operator=(const TnControleMemCalc&) = delete;

  // The state the person chose (0 off, 1 memory, 2 simulation).
  int Simulado() const;
  TnEstadoMemCalc Estado() const { return static_cast<TnEstadoMemCalc>(Simulado()); }
  // The module's own write (the control shows it).
  void SetEstado(TnEstadoMemCalc estado);

 private:
  TnDMClientDataSet& dm_;
};

// "0", "1" or "2" as a state; std::invalid_argument (kMsgEstadoMemCalcInvalido) otherwise.
TnEstadoMemCalc LerEstadoMemCalc(std::string_view texto);

}  // namespace fw
