#pragma once
// A registry's new row whose automatic code another user may take before
// the save: the module writes the row itself from its provider's BeforeUpdateRecord
// (and sets applied), under the next free code while the code is refused as
// taken (platform/framework/sql/nCodigoLivre_U.h). The row and the dataset
// take the code written.
//
//   if (kind == TnUpdateKind::ukInsert) {
//     GravarInsercaoComCodigoLivre(nProvider(), delta, Contexto().Conexao(), "CODIGOFUNCPESSOA",
//                                  [&] { return PegarProximoCodigo(...); }, kMsgSemCodigo);
//     aplicado = true;
//   }
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace fw {

class TnDataSetProvider;
class TnDelta;
class TnDMConexao;

std::int64_t GravarInsercaoComCodigoLivre(const TnDataSetProvider& provider, TnDelta& delta, TnDMConexao& conexao,
                                          std::string_view campoCodigo,
                                          std::function<std::int64_t()> proximoCodigo,
                                          std::string mensagemSemCodigo,
                                          std::chrono::milliseconds pausa = std::chrono::milliseconds(1000));

}  // namespace fw
