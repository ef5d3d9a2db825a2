#include "nRuvTokenAPIFAP_U.h"

#include <nlohmann/json.hpp>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nSingleton_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTentativasTokenFAP = 2;

}  // namespace

std::string EnderecoBaseAPIFAP() {
  return EnderecoBaseComHomologacaoRest(kServicoFAP, kConfigApiFapUrl, kConfigApiFapHomologacao,
                                        kConfigApiFapUrlHomologacao);
}

std::string ChaveAPIFAP() { return LerSegredoRest(kConfigApiFapChave); }

TnRuvResponseTokenFAP TnRuvRestTokenAPIFAP::GetTokenAPI() {
  const auto falhou = [](std::string_view mensagem) {
    return EnServicoRest(std::string(kMsgProblemasObterTokenFAP) + "\r\n" + kMsgProblemasConexaoTokenFAP + "\r\n" +
                         std::string(mensagem));
  };
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  try {
    req.Init();
    req.Url = EnderecoBaseAPIFAP() + "/api/v1/Autenticacao/token";
    req.Method = TnApiMethod::amPost;
    nlohmann::ordered_json corpo;
    corpo["tavirelId"] = FTavirelId;
    req.Params = corpo.dump();
    req.AddHeader("x-api-key", ChaveAPIFAP());
    req.Autoridades = LerAutoridadesRest(kConfigApiFapCA);
  } catch (const std::exception& e) {
    throw falhou(e.what());
  }
  std::string falha;
  for (int tentativa = 0; tentativa < kTentativasTokenFAP; ++tentativa) {
    try {
      std::string resposta = TnApi::New()->Exec(req);
      TnRuvResponseTokenFAP modelo = MapearJson<TnRuvResponseTokenFAP>(resposta);
      ApagarSegredoRest(resposta);
      return modelo;
    } catch (const std::exception& e) {
      falha = e.what();
    }
  }
  throw falhou(falha);
}

std::shared_ptr<TnRuvSingletonTokenFAP> TnRuvSingletonTokenFAP::GetInstance() {
  return TnSingleton<TnRuvSingletonTokenFAP>::GetInstance();
}

void TnRuvSingletonTokenFAP::Release() { TnSingleton<TnRuvSingletonTokenFAP>::ReleaseInstance(); }

TnTokenCifrado TnRuvSingletonTokenFAP::GetToken() {
  if (FToken.Vazio() || AgoraToken() >= FDataHoraExpiracao) Renovar();
  return FToken;
}

void TnRuvSingletonTokenFAP::Renovar() {
  auto pedido = std::make_unique<TnRuvRestTokenAPIFAP>();
  pedido->FTavirelId = TnDMPersonalizacao::GetPersoCodigo();
  TnRuvResponseTokenFAP resposta = pedido->GetTokenAPI();
  pedido.reset();
  auto* dados = resposta.DadosParaAlterar();
  if (!dados || dados->acessToken.empty())
    throw EnServicoRest(std::string(kMsgProblemasObterTokenFAP) + "\r\n" + resposta.Mensagens());
  FToken = TnTokenCifrado::Cifrar(dados->acessToken, kContextoTokenFAP);
  ApagarSegredoRest(dados->acessToken);
  FDataHoraExpiracao = dados->expiresIn.Instante();
  FResponse = std::move(resposta);
}

}  // namespace corvane
