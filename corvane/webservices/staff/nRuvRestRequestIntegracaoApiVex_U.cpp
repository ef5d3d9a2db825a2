/*
 * Prepares a framework REST holder on construction and uses it for a single send. The constructor
 * sets the address, authorities, content type and token; Post and Put both go through Enviar,
 * which adds the body, method and resource and returns the reply text.
 */
#include "nRuvRestRequestIntegracaoApiVex_U.h"

#include <stdexcept>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/staff/nVexAPIToken_U.h"
#include "platform/framework/net/nControleRestClientJSON_U.h"

namespace corvane {

using namespace fw;

TnRuvRestRequestIntegracaoApiVex::TnRuvRestRequestIntegracaoApiVex()
    : holder_(TnDMControleRestClientJSON::ControleRestClientJSON()) {
  holder_->Client().baseURL = EnderecoBaseApiVex();
  holder_->Client().autoridades = LerAutoridadesRest(kConfigApiVexCA);
  holder_->Client().contentType = "application/json";
  std::string token = TnVexAPIToken::LerTokenGuardado();
  holder_->Request().AdicionarCabecalho("Authorization", "Bearer " + token);
  // Cleared only after the header has been built from it; the holder's request still carries the
  // header.
  ApagarSegredoRest(token);
}

// The holder goes back through the framework's release routine, the counterpart of the call that
// supplied it.
TnRuvRestRequestIntegracaoApiVex::~TnRuvRestRequestIntegracaoApiVex() {
  TnDMControleRestClientJSON::ReleaseInstance(holder_);
}

std::string TnRuvRestRequestIntegracaoApiVex::Post(std::string_view ASource, std::string_view AJSon) {
  return Enviar(false, ASource, AJSon);
}

std::string TnRuvRestRequestIntegracaoApiVex::Put(std::string_view ASource, std::string_view AJSon) {
  return Enviar(true, ASource, AJSon);
}

std::string TnRuvRestRequestIntegracaoApiVex::Enviar(bool put, std::string_view ASource, std::string_view AJSon) {
  if (usado_) throw std::logic_error("TnRuvRestRequestIntegracaoApiVex: one request object serves one send.");
  // Set before the send, so a failed attempt uses up the object as well.
  usado_ = true;
  auto& req = holder_->Request();
  req.corpo = std::string(AJSon);
  req.metodo = put ? TnMetodoHTTP::Put : TnMetodoHTTP::Post;
  req.resource = std::string(ASource);
  try {
    return holder_->Executar();
  } catch (const std::exception& e) {
    // No status reaches the caller, who has to judge success from the text itself.
    if (!holder_->Response().content.empty()) return holder_->Response().content;
    throw EnServicoRest(e.what());
  }
}

}  // namespace corvane
