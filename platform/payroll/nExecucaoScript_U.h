#pragma once
// The state of one run of a procedure script: the calculation it asks, its
// variables, the pay item's three results and the steps taken so far.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nFormulaFolha_U.h"
#include "nValorScript_U.h"

namespace fw::folha::script {

// How a command ends: on to the next one, or out of the script or loop.
enum class TnFluxo : std::uint8_t { Seguir, Sair, Interromper, Continuar };

struct TnVariavel {
  std::string nome;
  TnTipoVariavel tipo;
};

struct TnExecucao {
  ITnContextoCalculo& contexto;
  std::vector<TnValorScript> variaveis;
  std::array<std::optional<TnDecimal>, 3> resultados;
  std::uint64_t passos = 0;
  std::uint64_t limite;

  void Passo(const TnPos& pos) {
    if (++passos > limite) Falhar(pos, "execução interrompida após " + std::to_string(limite) + " passos");
  }
};

// A declared variable's value before the script assigns it.
TnValorScript ValorInicial(TnTipoVariavel tipo);

// What an assignment stores: the value in the variable's own type.
TnValorScript ConverterParaTipo(TnTipoVariavel tipo, TnValorScript v, const TnPos& pos, const std::string& nome);

}  // namespace fw::folha::script
