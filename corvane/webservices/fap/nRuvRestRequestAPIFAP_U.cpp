#include "nRuvRestRequestAPIFAP_U.h"

#include "corvane/webservices/fap/nRuvTokenAPIFAP_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"

namespace corvane {

TnRuvRestRequestAPIFAP::TnRuvRestRequestAPIFAP() : FToken(TnRuvSingletonTokenFAP::GetInstance()->GetToken()) {}

TStringResponse TnRuvRestRequestAPIFAP::Get(std::string_view _ASource, std::string_view _AJSON) {
  return Enviar(TnApiMethod::amGet, _ASource, _AJSON);
}

TStringResponse TnRuvRestRequestAPIFAP::Post(std::string_view _ASource, std::string_view _AJSON) {
  return Enviar(TnApiMethod::amPost, _ASource, _AJSON);
}

TStringResponse TnRuvRestRequestAPIFAP::Enviar(TnApiMethod metodo, std::string_view fonte, std::string_view json) {
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  try {
    req.Init();
    req.Url = EnderecoBaseAPIFAP() + std::string(fonte);
    req.Method = metodo;
    req.Params = std::string(json);
    req.AddHeader("x-api-key", ChaveAPIFAP());
    req.Autoridades = LerAutoridadesRest(kConfigApiFapCA);
    req.Token = FToken.Decifrar();
  } catch (const std::exception& e) {
    throw EnServicoRest(e.what());
  }
  return TnApi::New()->Exec(req);
}

}  // namespace corvane
