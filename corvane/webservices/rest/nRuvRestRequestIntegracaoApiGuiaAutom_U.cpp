#include "nRuvRestRequestIntegracaoApiGuiaAutom_U.h"

#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvTokenGuiaAutomatizada_U.h"

namespace corvane {

TnRuvRestRequestIntegracaoApiGuiaAutom::TnRuvRestRequestIntegracaoApiGuiaAutom()
    : FToken(TnRuvSingletonTokenGuiaAutomatizada::GetInstance()->GetToken()) {}

TStringResponse TnRuvRestRequestIntegracaoApiGuiaAutom::Get(std::string_view _ASource, std::string_view _AJSon) {
  return Enviar(TnApiMethod::amGet, _ASource, _AJSon);
}

TStringResponse TnRuvRestRequestIntegracaoApiGuiaAutom::Post(std::string_view _ASource, std::string_view _AJSon) {
  return Enviar(TnApiMethod::amPost, _ASource, _AJSon);
}

TStringResponse TnRuvRestRequestIntegracaoApiGuiaAutom::Put(std::string_view _ASource, std::string_view _AJSon) {
  return Enviar(TnApiMethod::amPut, _ASource, _AJSon);
}

TStringResponse TnRuvRestRequestIntegracaoApiGuiaAutom::Enviar(TnApiMethod metodo, std::string_view fonte,
                                                              std::string_view json) {
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  try {
    req.Init();
    req.Url = EnderecoBaseGuiaAutomatizada() + std::string(fonte);
    req.Method = metodo;
    req.Params = std::string(json);
    req.Autoridades = LerAutoridadesRest(kConfigApiGuiasCA);
    req.Token = FToken.Decifrar();
  } catch (const std::exception& e) {
    throw EnServicoRest(e.what());
  }
  return TnApi::New()->Exec(req);
}

}  // namespace corvane
