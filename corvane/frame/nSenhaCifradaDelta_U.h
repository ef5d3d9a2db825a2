#pragma once
// A module's password column kept by the local vault's encipherment: its
// statements select a mask in the column's place, so the stored value never
// reaches a grid or form, and before the provider writes a row the module
// hands the row here:
//   - an insert gets the typed text enciphered into the delta;
//   - an edit enciphers the typed text, or the stored one when the mask was
//     left (a value an earlier version kept in clear is enciphered then),
//     and writes it itself through `gravar`; the provider leaves the column
//     as it was, so an unchanged password keeps one encipherment.
// An empty password is kept empty.
//
//   CifrarSenhaDoDelta(delta, kind, "SENHA", kMascara, contexto,
//                      [&] { return SenhaGuardada(...); },
//                      [&](const std::string& cifrada) { conexao.Executar("UPDATE ...", ...); });
#include <functional>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nDeltaDataSet_U.h"

namespace corvane {

void CifrarSenhaDoDelta(fw::TnDelta& delta, fw::TnUpdateKind kind, std::string_view coluna, std::string_view mascara,
                        const std::string& contexto, const std::function<std::string()>& guardadaEmClaro,
                        const std::function<void(const std::string& cifrada)>& gravar);

}  // namespace corvane
