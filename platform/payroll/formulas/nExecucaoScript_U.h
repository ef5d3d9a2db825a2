#pragma once
// The state of one run of a procedure script: the calculation it asks, its
// variables, the pay item's three results and the steps taken so far.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nFormulaFolha_U.h"
#include "nScriptProcedimento_U.h"
#include "nValorScript_U.h"

namespace payroll::script {

// How a command ends: on to the next one, or out of the script or loop.
enum class TnFluxo : std::uint8_t { Seguir, Sair, Interromper, Continuar };

struct TnVariavel {
  std::string nome;
  TnTipoVariavel tipo;
};

struct TnExecucao {
  TnExecucao(ITnContextoCalculo& contexto_, const TnLimitesScript& limites_)
      : contexto(contexto_), limites(limites_), prazo(std::chrono::steady_clock::now() + limites_.tempo) {}

  ITnContextoCalculo& contexto;
  std::vector<TnValorScript> variaveis;
  std::array<std::optional<fw::TnDecimal>, 3> resultados;
  TnLimitesScript limites;
  std::uint64_t passos = 0;
  std::uint64_t trabalho = 0;  // bytes of text yielded so far
  std::chrono::steady_clock::time_point prazo;

  // One statement or loop turn; the clock is read every kPassosPorLeitura steps.
  void Passo(const TnPos& pos) {
    if (++passos > limites.passos) Falhar(pos, "execução interrompida após " + std::to_string(limites.passos) + " passos");
    if (passos % kPassosPorLeitura == 0) ConferirPrazo(pos);
  }
  // A value an expression yields: a text costs its bytes (and, every
  // kBytesPorLeitura of them, a look at the clock).
  TnValorScript Custear(TnValorScript v, const TnPos& pos) {
    if (const auto* s = std::get_if<std::string>(&v)) Trabalhar(s->size(), pos);
    return v;
  }
  void Trabalhar(std::uint64_t bytes, const TnPos& pos);
  void ConferirPrazo(const TnPos& pos) const;

  static constexpr std::uint64_t kPassosPorLeitura = 1024;
  static constexpr std::uint64_t kBytesPorLeitura = std::uint64_t{1} << 20;
};

// A declared variable's value before the script assigns it.
TnValorScript ValorInicial(TnTipoVariavel tipo);

// What an assignment stores: the value in the variable's own type.
TnValorScript ConverterParaTipo(TnTipoVariavel tipo, TnValorScript v, const TnPos& pos, const std::string& nome);

}  // namespace payroll::script
