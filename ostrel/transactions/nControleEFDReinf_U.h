#pragma once
// What the transmission steps take per bookkeeping for a company: the web
// service of its batches (TnServicoLoteeSocial or, through the EFD-Reinf
// factory, TnServicoLoteEFDReinf), at the installation's addresses of the
// environment, and the reader of its replies (TnControleLoteeSocial or
// TnControleLoteEFDReinf).
#include <memory>

#include "platform/bookkeeping/nControleLote_U.h"
#include "platform/bookkeeping/nServicoLote_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

class TnControleEFDReinf {
 public:
  // ambiente: 1 production, 2 restricted production.
  static std::unique_ptr<bookkeeping::ITnServicoLote> CriarWebService(int ambiente);
  static std::unique_ptr<bookkeeping::TnControleLote> CriarControleLote(fw::TnDMConexao& conexao);
};

// escrituracao 2 EFD-Reinf (the factory above), any other eSocial.
std::unique_ptr<bookkeeping::ITnServicoLote> CriarServicoLoteEscrituracao(int escrituracao, int ambiente);
std::unique_ptr<bookkeeping::TnControleLote> CriarControleLoteEscrituracao(fw::TnDMConexao& conexao, int escrituracao);

}  // namespace ostrel
