#pragma once
// How a value reaches a statement parameter when a worker is written
// directly into the person, contract and history tables, by the complete
// registration and by the admission alike: converted to the column's type,
// an empty text and a null bound as a null of that type (text when the type
// is unknown), which both engines accept.
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

// What a value that does not convert to the column's type becomes: an error
// of the field (the registration's screen), or 0 (the admission's staged
// rows, where an integer that does not convert is written as 0).
enum class TnInconversivel { ErroDoCampo, Zero };

// The value as a column of `tipo` takes it; a null when it is null or an
// empty text.
fw::TnValor ValorParaColunaTrabalhador(const fw::TnValor& v, fw::TnTipoCampo tipo, std::string_view campo,
                                       TnInconversivel regra = TnInconversivel::ErroDoCampo);
// Binds `parametro` with the value so converted, or a typed null.
void AtribuirParametroTrabalhador(fw::TnParametros& p, std::string_view parametro, const fw::TnValor& v,
                                  fw::TnTipoCampo tipo, std::string_view campo,
                                  TnInconversivel regra = TnInconversivel::ErroDoCampo);
// A null of `tipo` (text when Nulo).
void LimparParametroTrabalhador(fw::TnParametros& p, std::string_view parametro,
                                fw::TnTipoCampo tipo = fw::TnTipoCampo::Nulo);

}  // namespace corvane
