#include "nRuvTokenAPIAutomatizacoes_U.h"

#include <nlohmann/json.hpp>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigAPIAutomatizacoes_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTentativasTokenAutomacoes = 2;

// The request to the service's resource with its key, no token.
TnApiRequest PedidoTokenAutomacoes(const char* recurso, const nlohmann::ordered_json& corpo) {
  auto config = TnConfigAPIAutomatizacoes::New();
  TnApiRequest req;
  req.Init();
  req.Url = config->Endereco() + recurso;
  req.Method = TnApiMethod::amPost;
  req.Params = corpo.dump();
  req.AddHeader("x-api-key", config->XApiKey());
  req.Autoridades = config->Autoridades();
  return req;
}

// One attempt's reply: a JSON object with "sucesso" and "mensagens";
// "sucesso" true and "dados" not null, or the attempt fails with the
// "mensagens" text.
nlohmann::json RespostaAceitaAutomacoes(const std::string& resposta) {
  nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("sucesso") || !j.contains("mensagens"))
    throw EnServicoRest(kMsgRespostaInvalidaAutomacoes);
  bool sucesso = false;
  LerValorJson(j["sucesso"], sucesso);
  if (!sucesso || !j.contains("dados") || j["dados"].is_null()) throw EnServicoRest(j["mensagens"].dump());
  return j;
}

// Two attempts without a pause; the second's failure raises its message.
template <class TModelo>
TModelo EnviarDuasVezesAutomacoes(TnApiRequest& req) {
  std::string falha;
  for (int tentativa = 0; tentativa < kTentativasTokenAutomacoes; ++tentativa) {
    try {
      std::string resposta = TnApi::New()->Exec(req);
      const nlohmann::json j = RespostaAceitaAutomacoes(resposta);
      ApagarSegredoRest(resposta);
      TModelo modelo{};
      modelo.Mapear(TnLeitorJson(j));
      return modelo;
    } catch (const std::exception& e) {
      falha = e.what();
    }
  }
  throw EnServicoRest(falha);
}

}  // namespace

void TnRestTokenAPIAutomatizacoes::Registrar() {
  auto mensagem = [](std::string_view m) {
    return "Problemas de conexão ao obter a chave secreta: " + std::string(m) + ", tente novamente mais tarde!";
  };
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  try {
    if (ApararEspacos(FInscricaoFederal).empty()) ExigirInscricaoClienteRest();
    nlohmann::ordered_json corpo;
    corpo["inscricaoFederal"] = FInscricaoFederal;
    corpo["tavirelId"] = FTavirelId;
    corpo["ativo"] = true;
    req = PedidoTokenAutomacoes("cliente", corpo);
  } catch (const std::exception& e) {
    throw EnServicoRest(mensagem(e.what()));
  }
  try {
    auto resposta = EnviarDuasVezesAutomacoes<TResponseClienteTokenAPIAutomatizacoes>(req);
    auto* dados = resposta.DadosParaAlterar();
    if (!dados) throw EnServicoRest(kMsgRespostaInvalidaAutomacoes);
    chaveSecreta_ = TnTokenCifrado::Cifrar(dados->chaveSecreta, kContextoChaveSecretaAutomatizacoes);
    ApagarSegredoRest(dados->chaveSecreta);
    FResponseChaveSecreta = std::move(resposta);
  } catch (const std::exception& e) {
    throw EnServicoRest(mensagem(e.what()));
  }
}

TResponseTokenAPIAutomatizacoes TnRestTokenAPIAutomatizacoes::PedirToken() {
  auto mensagem = [](std::string_view m) { return "Problemas de conexão ao obter o Token!\r\n" + std::string(m); };
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  try {
    nlohmann::ordered_json corpo;
    corpo["inscricaoFederal"] = FInscricaoFederal;
    std::string chave = chaveSecreta_.Decifrar();
    corpo["chaveSecreta"] = chave;
    ApagarSegredoRest(chave);
    req = PedidoTokenAutomacoes("Autenticacao/token", corpo);
  } catch (const std::exception& e) {
    throw EnServicoRest(mensagem(e.what()));
  }
  try {
    auto resposta = EnviarDuasVezesAutomacoes<TResponseTokenAPIAutomatizacoes>(req);
    ApagarSegredoRest(req.Params);
    return resposta;
  } catch (const std::exception& e) {
    ApagarSegredoRest(req.Params);
    throw EnServicoRest(mensagem(e.what()));
  }
}

TResponseTokenAPIAutomatizacoes TnRestTokenAPIAutomatizacoes::GetTokenAPI() {
  try {
    Registrar();
    return PedirToken();
  } catch (const std::exception& e) {
    throw EnServicoRest("Problemas ao obter o Token!\r\n" + std::string(e.what()));
  }
}

std::shared_ptr<TnRuvSingletonTokenAPIAutomatizacoes> TnRuvSingletonTokenAPIAutomatizacoes::GetInstance() {
  return TnSingleton<TnRuvSingletonTokenAPIAutomatizacoes>::GetInstance();
}

void TnRuvSingletonTokenAPIAutomatizacoes::Release() {
  TnSingleton<TnRuvSingletonTokenAPIAutomatizacoes>::ReleaseInstance();
}

TnTokenCifrado TnRuvSingletonTokenAPIAutomatizacoes::GetToken() {
  if (FToken.Vazio() || AgoraToken() >= FDataHoraExpiracao) Renovar();
  return FToken;
}

void TnRuvSingletonTokenAPIAutomatizacoes::Renovar() {
  auto pedido = std::make_unique<TnRestTokenAPIAutomatizacoes>();
  pedido->FInscricaoFederal = TnDMPersonalizacao::GetPersoIncrFed();
  pedido->FTavirelId = TnDMPersonalizacao::GetPersoCodigo();
  TResponseTokenAPIAutomatizacoes resposta = pedido->GetTokenAPI();
  pedido.reset();
  auto* dados = resposta.DadosParaAlterar();
  if (!dados || dados->bearerToken.empty())
    throw EnServicoRest("Problemas ao obter o Token!\r\n" + resposta.Mensagens());
  FToken = TnTokenCifrado::Cifrar(dados->bearerToken, kContextoTokenAPIAutomatizacoes);
  ApagarSegredoRest(dados->bearerToken);
  FDataHoraExpiracao = dados->expiresIn.Instante();
  FResponse = std::move(resposta);
}

}  // namespace corvane
