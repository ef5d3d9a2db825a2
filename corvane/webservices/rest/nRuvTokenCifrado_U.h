#pragma once
// A secret of a cloud service held by this process (a bearer token, a secret
// key): kept only in the local vault's enciphered form, with a context that
// names the service, and deciphered only where a request is built. The
// holders' clock goes through one replaceable "now", for the tests.
//
//   TnTokenCifrado t = TnTokenCifrado::Cifrar(claro, "TnRuvSingletonTokenGuiaAutomatizada");
//   req.Token = t.Decifrar();  // only to build the request
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

class TnTokenCifrado {
 public:
  TnTokenCifrado() = default;
  // An empty text gives an empty token.
  static TnTokenCifrado Cifrar(std::string_view claro, std::string contexto);
  bool Vazio() const { return guardado_.empty(); }
  // The secret in clear ("" when empty); the caller wipes it after use.
  std::string Decifrar() const;
  // The enciphered form kept.
  const std::string& Guardado() const { return guardado_; }

 private:
  std::string guardado_;
  std::string contexto_;
};

using TnRelogioToken = std::function<std::chrono::system_clock::time_point()>;
// Replaces the holders' "now" (empty: the system clock); returns the one it replaces.
TnRelogioToken SetRelogioToken(TnRelogioToken relogio);
std::chrono::system_clock::time_point AgoraToken();

}  // namespace corvane
