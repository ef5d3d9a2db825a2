#pragma once
// The names a procedure script knows by itself: its built-in functions (the
// host's Pascal routines, the date helpers and the calculation's own figures),
// the three results, and the calculation's "v" variables.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "nValorScript_U.h"

namespace payroll::script {

struct TnExecucao;

using TnImplementacao = TnValorScript (*)(TnExecucao&, std::span<const TnValorScript>, const TnPos&);

struct TnFuncaoInterna {
  const char* nome;
  int minimo;
  int maximo;
  TnImplementacao fazer;
  bool daCalculo;  // asks the calculation: its errors pass through untouched
};

// The built-in function of that name (any case); null when none.
const TnFuncaoInterna* AcharFuncao(std::string_view nome);

// Whether the function's first argument is a pay item (EventoValor, ...).
bool NomeaEvento(const TnFuncaoInterna* f);

// The calculation's variable a "v" name asks for; nullopt for another name.
std::optional<std::string> NomeVariavelCalculo(std::string_view nome);

inline constexpr const char* kResultados[] = {"ResultadoValor", "ResultadoReferencia", "ResultadoBase"};

}  // namespace payroll::script
