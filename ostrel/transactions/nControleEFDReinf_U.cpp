#include "nControleEFDReinf_U.h"

#include "nControleLoteEFDReinf_U.h"
#include "nControleLoteeSocial_U.h"

namespace ostrel {

using namespace bookkeeping;

namespace {
constexpr int kEscrituracaoReinfServico = 2;
}  // namespace

std::unique_ptr<ITnServicoLote> TnControleEFDReinf::CriarWebService(int ambiente) {
  return std::make_unique<TnServicoLoteEFDReinf>(TnEnderecosServicos::DaInstalacao(), ambiente);
}

std::unique_ptr<TnControleLote> TnControleEFDReinf::CriarControleLote(fw::TnDMConexao& conexao) {
  return std::make_unique<TnControleLoteEFDReinf>(conexao);
}

std::unique_ptr<ITnServicoLote> CriarServicoLoteEscrituracao(int escrituracao, int ambiente) {
  if (escrituracao == kEscrituracaoReinfServico) return TnControleEFDReinf::CriarWebService(ambiente);
  return std::make_unique<TnServicoLoteeSocial>(TnEnderecosServicos::DaInstalacao(), ambiente);
}

std::unique_ptr<TnControleLote> CriarControleLoteEscrituracao(fw::TnDMConexao& conexao, int escrituracao) {
  if (escrituracao == kEscrituracaoReinfServico) return TnControleEFDReinf::CriarControleLote(conexao);
  return std::make_unique<TnControleLoteeSocial>(conexao);
}

}  // namespace ostrel
