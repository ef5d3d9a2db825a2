#pragma once
// The FAP service's token: the request that authenticates the installation
// (TnRuvRestTokenAPIFAP, two attempts without a pause) and the holder that
// keeps the bearer token until it expires, one per user context on the
// utility registry (TnRuvSingletonTokenFAP, through fw::TnSingleton). The
// holder keeps the token only enciphered (nRuvTokenCifrado_U.h); neither the
// token nor the access key is ever logged.
//
//   TnTokenCifrado token = TnRuvSingletonTokenFAP::GetInstance()->GetToken();
//
// Settings (nRuvConfigServicosRest_U.h): TAVIREL_API_FAP_URL (without a
// closing slash), TAVIREL_API_FAP_CHAVE (the "x-api-key" of every request),
// TAVIREL_API_FAP_HOMOLOGACAO with TAVIREL_API_FAP_URL_HOMOLOGACAO,
// TAVIREL_API_FAP_CA; the installation's customer code.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "corvane/webservices/fap/nRuvRespostasAPIFAP_U.h"
#include "corvane/webservices/rest/nRuvTokenCifrado_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"

namespace corvane {

inline constexpr const char* kMsgProblemasObterTokenFAP = "Problemas ao obter o Token!";
inline constexpr const char* kMsgProblemasConexaoTokenFAP = "Problemas de conexão ao obter o Token!";

// The FAP service's base address (TnConfig's homologation switch and address
// replace it when on); EnConfigServicoRest without one.
std::string EnderecoBaseAPIFAP();
// The access key of every FAP request, deciphered when the vault enciphered it.
std::string ChaveAPIFAP();

class TnRuvRestTokenAPIFAP {
 public:
  // The reply mapped ("sucesso" not tested). EnServicoRest
  // "Problemas ao obter o Token!" CR LF "Problemas de conexão ao obter o
  // Token!" CR LF <failure> when both attempts fail or the address is missing.
  TnRuvResponseTokenFAP GetTokenAPI();

  std::string FTavirelId;
};

class TnRuvSingletonTokenFAP {
 public:
  TnRuvSingletonTokenFAP() : registro_(this) {}
  static std::shared_ptr<TnRuvSingletonTokenFAP> GetInstance();
  static void Release();

  // The bearer token (enciphered), refreshed first when there is none or
  // "now" is at or after its expiry. A failed refresh raises and keeps the
  // previous token and expiry; a reply without a token fails with
  // "Problemas ao obter o Token!" CR LF and its messages.
  TnTokenCifrado GetToken();

  const TnTokenCifrado& TokenGuardado() const { return FToken; }
  std::chrono::system_clock::time_point Expiracao() const { return FDataHoraExpiracao; }
  // The last token reply, its token wiped.
  const std::optional<TnRuvResponseTokenFAP>& UltimaResposta() const { return FResponse; }

 private:
  void Renovar();

  TnTokenCifrado FToken;
  std::chrono::system_clock::time_point FDataHoraExpiracao{};
  std::optional<TnRuvResponseTokenFAP> FResponse;
  fw::TnRegistroUtilitario registro_;
};

inline constexpr const char* kContextoTokenFAP = "TnRuvSingletonTokenFAP";

}  // namespace corvane
