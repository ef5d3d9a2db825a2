#pragma once
// The conditions a module's statement gets from the selection. A module
// names its selection parameters ("CodigoEmpresa;Compet_MAIORIGUAL;
// Compet_MENORIGUAL", ";" or "," between names); each one that holds a value
// becomes one condition on the statement's first table alias, in one stable
// text form:
//   Campo              T.Campo=:Campo
//   Campo_MAIORIGUAL   T.Campo>=:Campo_MAIORIGUAL
//   Campo_MENORIGUAL   T.Campo<=:Campo_MENORIGUAL
// joined by " AND " into the statement's WHERE (an existing WHERE is kept
// in parentheses). A module that needs another rule for one name answers
// the data module's CondicaoSelecao hook instead of editing the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

struct TnNomeSelecao {
  std::string nome;       // as the module wrote it: "Compet_MAIORIGUAL"
  std::string campo;      // "Compet"
  std::string operador;   // "=", ">=", "<="
};

std::vector<TnNomeSelecao> LerNomesSelecao(std::string_view nomes);
// "T.Compet>=:Compet_MAIORIGUAL"
std::string TextoCondicaoSelecao(const TnNomeSelecao& nome, std::string_view alias);

// The alias of the first table after the statement's top-level FROM (the
// table's name when it has none); empty when the text has no FROM.
std::string PrimeiroAlias(std::string_view sql);
// The statement with the condition added to its top-level WHERE (or a new
// WHERE before GROUP BY, HAVING, ORDER BY, UNION or the end). Quoted text
// and parenthesised subqueries are passed over.
std::string AcrescentarCondicao(std::string_view sql, std::string_view condicao);

}  // namespace fw
