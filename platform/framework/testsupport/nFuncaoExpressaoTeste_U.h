#pragma once
// For tests: a registered field-expression function called by name on an
// empty row, its answer as a function's argument would read it ("1"/"0",
// "dd/mm/yyyy", "" for no value); "(não registrada)" when none is.
#include <string>
#include <vector>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace fw::teste {

inline std::string ChamarFuncaoExpressao(const char* nome, const std::vector<std::string>& args) {
  auto f = FieldExpressionFunctions().PegarFuncao(nome);
  if (!f) return "(não registrada)";
  TnLinhaExpressaoValores linha;
  return TextoArgumento((*f)(args, linha));
}

// The answer as the registry tables of cases write it: "(sem função)" when
// none is registered, "(nada)" for no value, "true"/"false" for a boolean,
// else the value's text.
inline std::string RespostaFuncaoExpressao(const char* nome, const TnArgumentosExpressao& args) {
  auto f = FieldExpressionFunctions().PegarFuncao(nome);
  if (!f) return "(sem função)";
  TnLinhaExpressaoValores linha;
  const TnValor v = (*f)(args, linha);
  if (v.EhNulo()) return "(nada)";
  if (v.Tipo() == TnTipoCampo::Boolean) return v.ComoBoolean() ? "true" : "false";
  return v.ComoString();
}

}  // namespace fw::teste
