#pragma once
// The automations service's token: the request that registers the client
// ("cliente", answering the secret key) and then asks for the token
// ("Autenticacao/token"), each tried twice without a pause
// (TnRestTokenAPIAutomatizacoes), and the holder that keeps the bearer token
// until it expires, one per user context on the utility registry
// (TnRuvSingletonTokenAPIAutomatizacoes, through fw::TnSingleton). Every
// refresh registers again. The secret key and the token are kept only
// enciphered (nRuvTokenCifrado_U.h) and never logged.
//
//   TnTokenCifrado token = TnRuvSingletonTokenAPIAutomatizacoes::GetInstance()->GetToken();
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "corvane/webservices/rest/nRuvRespostasAPIAutomatizacoes_U.h"
#include "corvane/webservices/rest/nRuvTokenCifrado_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"

namespace corvane {

inline constexpr const char* kMsgRespostaInvalidaAutomacoes = "Resposta inválida do serviço de automações";

class TnRestTokenAPIAutomatizacoes {
 public:
  // Registers the client and asks for the token; EnServicoRest
  // "Problemas ao obter o Token!" + CR LF + the registration's or the token
  // request's failure.
  TResponseTokenAPIAutomatizacoes GetTokenAPI();

  std::string FTavirelId;
  std::string FInscricaoFederal;
  // The registration's reply, its secret key wiped (kept enciphered apart).
  std::optional<TResponseClienteTokenAPIAutomatizacoes> FResponseChaveSecreta;

 private:
  void Registrar();
  TResponseTokenAPIAutomatizacoes PedirToken();
  TnTokenCifrado chaveSecreta_;
};

class TnRuvSingletonTokenAPIAutomatizacoes {
 public:
  TnRuvSingletonTokenAPIAutomatizacoes() : registro_(this) {}
  static std::shared_ptr<TnRuvSingletonTokenAPIAutomatizacoes> GetInstance();
  static void Release();

  // The bearer token (enciphered), refreshed first when there is none or
  // "now" is at or after its expiry; a failed refresh raises and keeps the
  // previous token and expiry.
  TnTokenCifrado GetToken();

  const TnTokenCifrado& TokenGuardado() const { return FToken; }
  std::chrono::system_clock::time_point Expiracao() const { return FDataHoraExpiracao; }
  const std::optional<TResponseTokenAPIAutomatizacoes>& UltimaResposta() const { return FResponse; }

 private:
  void Renovar();

  TnTokenCifrado FToken;
  std::chrono::system_clock::time_point FDataHoraExpiracao{};
  std::optional<TResponseTokenAPIAutomatizacoes> FResponse;
  fw::TnRegistroUtilitario registro_;
};

inline constexpr const char* kContextoTokenAPIAutomatizacoes = "TnRuvSingletonTokenAPIAutomatizacoes";
inline constexpr const char* kContextoChaveSecretaAutomatizacoes = "TnRestTokenAPIAutomatizacoes";

}  // namespace corvane
