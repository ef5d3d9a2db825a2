#pragma once
// The guide service's token: the request that authenticates the installation
// (TnRestGuiaAutomatizadaAPIToken) and the holder that keeps the bearer token
// until it expires, one per user context (TnRuvSingletonTokenGuiaAutomatizada,
// through fw::TnSingleton, on the context's utility registry for its life).
// The holder keeps the token only enciphered (nRuvTokenCifrado_U.h).
//
//   auto holder = TnRuvSingletonTokenGuiaAutomatizada::GetInstance();
//   TnTokenCifrado token = holder->GetToken();  // refreshes when empty or expired
//   TnRuvSingletonTokenGuiaAutomatizada::Release();  // the guide screens, when they close
//
// Settings (nRuvConfigServicosRest_U.h): TAVIREL_API_GUIAS_URL (ending in
// "/api/v1/"), TAVIREL_API_GUIAS_CHAVE, TAVIREL_API_GUIAS_HOMOLOGACAO with
// TAVIREL_API_GUIAS_URL_HOMOLOGACAO, TAVIREL_API_GUIAS_CA; the installation's
// TAVIREL_INSCRICAO_CLIENTE and customer code.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvRespostasGuiaAutom_U.h"
#include "corvane/webservices/rest/nRuvTokenCifrado_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"

namespace corvane {


// The base address: the homologation address (as stored) when the switch is
// on, else the base address. Raises kMsgUrlApiNaoEncontrada for a blank
// homologation address and EnConfigServicoRest without a base address.
std::string EnderecoBaseGuiaAutomatizada();
// After "://", every "//" made "/" until none is left.
std::string NormalizarBarrasUrlRest(std::string_view url);

class TnRestGuiaAutomatizadaAPIToken {
 public:
  // Sends the token request (two attempts, no pause) and answers the reply
  // mapped; an empty reply maps to no object (nullopt). EnServicoRest
  // "Problemas de conexão ao obter o Token: <message>, tente novamente mais tarde!".
  std::optional<TResponseToken> GetTokenAPI();

  std::string FTavirelId;
  std::string FInscricaoFederal;
};

class TnRuvSingletonTokenGuiaAutomatizada {
 public:
  TnRuvSingletonTokenGuiaAutomatizada() : registro_(this) {}
  static std::shared_ptr<TnRuvSingletonTokenGuiaAutomatizada> GetInstance();
  // The context's holder dropped: the next GetInstance makes a new one.
  static void Release();

  // The bearer token (enciphered), refreshed first when there is none or
  // "now" is at or after its expiry. A failed refresh raises and keeps the
  // previous token and expiry.
  TnTokenCifrado GetToken();

  const TnTokenCifrado& TokenGuardado() const { return FToken; }
  std::chrono::system_clock::time_point Expiracao() const { return FDataHoraExpiracao; }
  // The last token reply, its token wiped.
  const std::optional<TResponseToken>& UltimaResposta() const { return FResponse; }

 private:
  void Renovar();

  TnTokenCifrado FToken;
  std::chrono::system_clock::time_point FDataHoraExpiracao{};
  std::optional<TResponseToken> FResponse;
  fw::TnRegistroUtilitario registro_;
};

inline constexpr const char* kContextoTokenGuiaAutomatizada = "TnRuvSingletonTokenGuiaAutomatizada";

}  // namespace corvane
