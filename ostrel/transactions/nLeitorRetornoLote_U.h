#pragma once
// The reader of a lot's answers for the lot's kind (EVENTO of its OPERACAO 6
// row): TnControleLoteeSocial for "ENVIOLOTEEVENTOS", TnControleLoteEFDReinf
// for "ENVIOLOTEEVENTOSEFDREINF" (case ignored); std::invalid_argument
// naming any other.
#include <memory>
#include <string_view>

#include "platform/bookkeeping/nControleLote_U.h"

namespace ostrel {

std::unique_ptr<bookkeeping::TnControleLote> CriarLeitorRetornoLote(fw::TnDMConexao& conexao, std::string_view eventoLote);

}  // namespace ostrel
