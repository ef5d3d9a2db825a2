#include "nRuvTokenGuiaAutomatizada_U.h"

#include <nlohmann/json.hpp>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTentativasTokenGuia = 2;

std::string MensagemConexaoTokenGuia(std::string_view mensagem) {
  return "Problemas de conexão ao obter o Token: " + std::string(mensagem) + ", tente novamente mais tarde!";
}

}  // namespace

std::string EnderecoBaseGuiaAutomatizada() {
  return EnderecoBaseComHomologacaoRest(kServicoGuias, kConfigApiGuiasUrl, kConfigApiGuiasHomologacao,
                                        kConfigApiGuiasUrlHomologacao);
}

std::string NormalizarBarrasUrlRest(std::string_view url) {
  const std::size_t esquema = url.find("://");
  const std::size_t inicio = esquema == std::string_view::npos ? 0 : esquema + 3;
  std::string resto(url.substr(inicio));
  for (std::size_t p; (p = resto.find("//")) != std::string::npos;) resto.erase(p, 1);
  return std::string(url.substr(0, inicio)) + resto;
}

std::optional<TResponseToken> TnRestGuiaAutomatizadaAPIToken::GetTokenAPI() {
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  try {
    req.Init();
    req.Url = NormalizarBarrasUrlRest(EnderecoBaseGuiaAutomatizada() + "/Autenticacao/get-token");
    if (ApararEspacos(FInscricaoFederal).empty())
      throw EnConfigServicoRest(std::string("Inscrição federal da instalação não configurada (") +
                                kConfigInscricaoCliente + ").");
    req.Method = TnApiMethod::amPost;
    nlohmann::ordered_json corpo;
    corpo["inscricaoFederal"] = FInscricaoFederal;
    corpo["tavirelId"] = FTavirelId;
    req.Params = corpo.dump();
    req.AddHeader("x-api-key", LerSegredoRest(kConfigApiGuiasChave));
    req.Autoridades = LerAutoridadesRest(kConfigApiGuiasCA);
  } catch (const std::exception& e) {
    throw EnServicoRest(MensagemConexaoTokenGuia(e.what()));
  }
  std::string falha;
  for (int tentativa = 0; tentativa < kTentativasTokenGuia; ++tentativa) {
    const std::string resposta = TnApi::New()->Exec(req);
    if (ApararEspacos(resposta).empty()) return std::nullopt;
    try {
      return MapearJson<TResponseToken>(resposta);
    } catch (const std::exception& e) {
      falha = e.what();
    }
  }
  throw EnServicoRest(MensagemConexaoTokenGuia(falha));
}

std::shared_ptr<TnRuvSingletonTokenGuiaAutomatizada> TnRuvSingletonTokenGuiaAutomatizada::GetInstance() {
  return TnSingleton<TnRuvSingletonTokenGuiaAutomatizada>::GetInstance();
}

void TnRuvSingletonTokenGuiaAutomatizada::Release() {
  TnSingleton<TnRuvSingletonTokenGuiaAutomatizada>::ReleaseInstance();
}

TnTokenCifrado TnRuvSingletonTokenGuiaAutomatizada::GetToken() {
  if (FToken.Vazio() || AgoraToken() >= FDataHoraExpiracao) Renovar();
  return FToken;
}

void TnRuvSingletonTokenGuiaAutomatizada::Renovar() {
  auto pedido = std::make_unique<TnRestGuiaAutomatizadaAPIToken>();
  pedido->FInscricaoFederal = TnDMPersonalizacao::GetPersoIncrFed();
  pedido->FTavirelId = TnDMPersonalizacao::GetPersoCodigo();
  std::optional<TResponseToken> resposta = pedido->GetTokenAPI();
  pedido.reset();
  if (!resposta || !resposta->TemDados() || resposta->Dados().acessToken.empty())
    throw EnServicoRest("Problemas ao obter o Token!\r\n" + (resposta ? resposta->Mensagens() : std::string()));
  TResponseToken::TDados dados = resposta->Dados();
  FToken = TnTokenCifrado::Cifrar(dados.acessToken, kContextoTokenGuiaAutomatizada);
  ApagarSegredoRest(dados.acessToken);
  FDataHoraExpiracao = dados.expiresIn.Instante();
  ApagarSegredoRest(resposta->DadosParaAlterar()->acessToken);
  FResponse = std::move(resposta);
}

}  // namespace corvane
