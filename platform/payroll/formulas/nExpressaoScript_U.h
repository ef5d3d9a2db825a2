#pragma once
// The expressions of a compiled procedure script: an immutable tree whose
// nodes evaluate themselves against a run (TnExecucao).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nExecucaoScript_U.h"
#include "nValorScript_U.h"

namespace payroll::script {

struct TnFuncaoInterna;

struct TnExpr {
  TnPos pos;
  int profundidade = 1;
  virtual ~TnExpr() = default;
  virtual TnValorScript Avaliar(TnExecucao& ex) const = 0;
};
using TnPExpr = std::unique_ptr<TnExpr>;

// Every text an expression yields costs its bytes of the run's work (TnExecucao::Custear).
struct TnLiteral final : TnExpr {
  TnValorScript valor;
  TnValorScript Avaliar(TnExecucao& ex) const override { return ex.Custear(valor, pos); }
};

struct TnLerVariavel final : TnExpr {
  int slot = 0;
  TnValorScript Avaliar(TnExecucao& ex) const override { return ex.Custear(ex.variaveis[slot], pos); }
};

struct TnLerResultado final : TnExpr {
  int indice = 0;
  TnValorScript Avaliar(TnExecucao& ex) const override { return ex.resultados[indice].value_or(fw::TnDecimal(0)); }
};

// A name the script does not own: a "v" variable of the calculation, a custom
// formula field, or a function of the calculation without arguments.
struct TnNomeExterno final : TnExpr {
  std::string nome;
  std::optional<std::string> variavel;  // the calculation's variable a "v" name asks for
  TnValorScript Avaliar(TnExecucao& ex) const override;
};

struct TnChamadaInterna final : TnExpr {
  const TnFuncaoInterna* funcao = nullptr;
  std::vector<TnPExpr> args;
  TnValorScript Avaliar(TnExecucao& ex) const override;
};

struct TnChamadaExterna final : TnExpr {
  std::string nome;
  std::vector<TnPExpr> args;
  TnValorScript Avaliar(TnExecucao& ex) const override;
};

enum class TnOperador : std::uint8_t {
  Mais, Menos, Vezes, Barra, Div, Mod, Xor, Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual
};

// -1, 0 or 1; the kinds must match, but a date and a number compare as day
// counts. `op` names the comparison in the error.
int Comparar(TnOperador op, const TnValorScript& a, const TnValorScript& b, const TnPos& pos);

struct TnBinario final : TnExpr {
  TnOperador op{};
  TnPExpr esquerda, direita;
  TnValorScript Avaliar(TnExecucao& ex) const override;
};

// "and" and "or" stop as soon as the left side decides.
struct TnLogico final : TnExpr {
  bool conjuncao = true;
  TnPExpr esquerda, direita;
  TnValorScript Avaliar(TnExecucao& ex) const override;
};

struct TnUnario final : TnExpr {
  char op = '-';  // '-', '+' or 'n' (not)
  TnPExpr operando;
  TnValorScript Avaliar(TnExecucao& ex) const override;
};

}  // namespace payroll::script
