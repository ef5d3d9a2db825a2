#pragma once
// The FAP service's request client: takes the context's bearer token once,
// when made (which may ask for a token and raise its failure), and sends GET
// and POST to the base address plus the resource ("/api/v1/...") through the
// REST executor, every request with the service's "x-api-key". A GET's
// parameter text travels as its JSON body. The reply comes back as the
// executor gives it, neither mapped nor tested: the callers map it onto the
// FAP models (nRuvRespostasAPIFAP_U.h) and test "sucesso".
//
//   TnRuvRestRequestAPIFAP cliente;
//   TStringResponse r = cliente.Post("/api/v1/Fila", corpo);
#include <string>
#include <string_view>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvTokenCifrado_U.h"

namespace corvane {

using TStringResponse = std::string;

class TnRuvRestRequestAPIFAP {
 public:
  TnRuvRestRequestAPIFAP();
  // A failure before any reply (no address, an unreadable setting) raises
  // EnServicoRest with the same text.
  TStringResponse Get(std::string_view _ASource, std::string_view _AJSON);
  TStringResponse Post(std::string_view _ASource, std::string_view _AJSON);

  const TnTokenCifrado& TokenGuardado() const { return FToken; }

 private:
  TStringResponse Enviar(TnApiMethod metodo, std::string_view fonte, std::string_view json);
  TnTokenCifrado FToken;
};

}  // namespace corvane
