#pragma once
// The automations service's request client: takes the context's bearer token
// once, when made (which may register, ask for a token and raise their
// failures), and sends to the service's address plus the resource through
// the REST executor. Get sends a POST (the service's resources are POST
// resources), Post a POST, Put a PUT. The queue operations post a request's
// JSON and accept a reply holding the word SUCESSO in any letter case (the
// envelope's own "sucesso" member passes, true or false: the callers test the
// flag); any other reply raises "Erro da API: " + the reply.
//
//   TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
//   TResponseAPIAutomatizacoes r = cliente.FilaInserir(pedido);
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvRespostasAPIAutomatizacoes_U.h"
#include "corvane/webservices/rest/nRuvTokenCifrado_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

// A request the automations client sends: filled from the current row of a
// dataset and written as the request's JSON. Each request class offers a
// class function New returning a fresh one behind this interface.
class IGuiaAutomatizada {
 public:
  virtual ~IGuiaAutomatizada() = default;
  // Fills the request from the dataset's current row; answers itself.
  virtual IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& _ADataSet, bool _AAtualizarKiv) = 0;
  virtual std::string ToJson() const = 0;
};

inline constexpr const char* kMsgErroApiAutomacoes = "Erro da API: ";

class TnRuvRestRequestIntegracaoApiAutomatizacoes {
 public:
  TnRuvRestRequestIntegracaoApiAutomatizacoes();
  // A failure before any reply raises EnServicoRest with the same text.
  std::string Get(std::string_view _ASource, std::string_view _AJSon);
  std::string Post(std::string_view _ASource, std::string_view _AJSon);
  std::string Put(std::string_view _ASource, std::string_view _AJSon);

  TResponseAPIAutomatizacoes FilaInserir(const IGuiaAutomatizada& _AGuiaAutomatizada);
  TResponseAPIAutoBuscarStatus FilaBuscarStatus(const IGuiaAutomatizada& _AGuiaAutomatizada);
  // The reply parsed as a JSON object.
  nlohmann::json DadosBuscarDados(const IGuiaAutomatizada& _AGuiaAutomatizada);

  const TnTokenCifrado& TokenGuardado() const { return FToken; }

 private:
  std::string Enviar(TnApiMethod metodo, std::string_view fonte, std::string_view json);
  // The reply of the resource, refused without the word SUCESSO.
  std::string PostAceito(std::string_view fonte, const IGuiaAutomatizada& guia);
  TnTokenCifrado FToken;
};

}  // namespace corvane
