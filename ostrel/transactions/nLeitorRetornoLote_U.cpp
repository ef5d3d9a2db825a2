#include "nLeitorRetornoLote_U.h"

#include <stdexcept>
#include <string>

#include "nControleLoteEFDReinf_U.h"
#include "nControleLoteeSocial_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

std::unique_ptr<TnControleLote> CriarLeitorRetornoLote(TnDMConexao& conexao, std::string_view eventoLote) {
  if (IguaisSemCaixa(eventoLote, kEventoLoteESocial)) return std::make_unique<TnControleLoteeSocial>(conexao);
  if (IguaisSemCaixa(eventoLote, kEventoLoteReinf)) return std::make_unique<TnControleLoteEFDReinf>(conexao);
  throw std::invalid_argument("\"" + std::string(eventoLote) + "\" não é o evento de um lote do eSocial nem da EFD-Reinf.");
}

}  // namespace ostrel
