#pragma once
// The staff platform's settings and bearer token. The platform's address is
// the installation setting TAVIREL_API_VEX_URL (its REST API lives below
// "/api/v2/"), TAVIREL_API_VEX_CA a PEM file of its authorities and
// TAVIREL_API_VEX_CHAVE the installation's key; none is built in, and a
// request without the address refuses before anything is sent.
//
// The token lives in OPCAOSISTEMA.TOKENVEX enciphered with the local vault
// (the table and column as the context); it is deciphered only to build a
// request's header and never logged nor shown. A token an earlier version
// stored in clear still reads, and is enciphered when next written.
#include <string>

namespace corvane {

inline constexpr const char* kConfigApiVexUrl = "TAVIREL_API_VEX_URL";
inline constexpr const char* kConfigApiVexCA = "TAVIREL_API_VEX_CA";
inline constexpr const char* kConfigApiVexChave = "TAVIREL_API_VEX_CHAVE";
inline constexpr const char* kServicoVex = "da plataforma de pessoal (Vex)";
inline constexpr const char* kCaminhoApiVex = "/api/v2/";

// The platform's REST base: the address setting + "/api/v2/";
// EnConfigServicoRest naming the setting when it is empty.
std::string EnderecoBaseApiVex();

class TnVexAPIToken {
 public:
  // POSTs "token" with the installation's key ("x-api-key") and federal
  // inscription and stores the reply's "data" "token" (enciphered). Throws
  // EnServicoRest when the reply gives no token.
  void GetTokenAPI();

  // The stored token in clear ("" when none); the caller wipes it after use.
  static std::string LerTokenGuardado();
  // Stores the token enciphered ("" clears it).
  static void GravarToken(const std::string& claro);
};

}  // namespace corvane
