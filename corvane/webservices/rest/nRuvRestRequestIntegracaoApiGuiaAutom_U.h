#pragma once
// The guide service's request client: takes the context's bearer token once,
// when made (which may ask for a token and raise its failure), and sends GET,
// POST and PUT to the base address plus the resource (plain concatenation)
// through the REST executor. The reply comes back as the executor gives it,
// neither parsed nor checked: the callers map it onto the guide models
// (nRuvRespostasGuiaAutom_U.h) and test it.
//
//   TnRuvRestRequestIntegracaoApiGuiaAutom cliente;
//   std::string r = cliente.Post("Transmissao/enviar-fila", corpo);
#include <string>
#include <string_view>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvTokenCifrado_U.h"

namespace corvane {

using TStringResponse = std::string;

class TnRuvRestRequestIntegracaoApiGuiaAutom {
 public:
  TnRuvRestRequestIntegracaoApiGuiaAutom();
  // A failure before any reply (no address, an unreadable setting) raises
  // EnServicoRest with the same text.
  TStringResponse Get(std::string_view _ASource, std::string_view _AJSon);
  TStringResponse Post(std::string_view _ASource, std::string_view _AJSon);
  TStringResponse Put(std::string_view _ASource, std::string_view _AJSon);

  const TnTokenCifrado& TokenGuardado() const { return FToken; }

 private:
  TStringResponse Enviar(TnApiMethod metodo, std::string_view fonte, std::string_view json);
  TnTokenCifrado FToken;
};

}  // namespace corvane
