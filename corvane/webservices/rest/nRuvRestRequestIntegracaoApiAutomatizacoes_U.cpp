#include "nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"

#include "corvane/webservices/rest/nRuvConfigAPIAutomatizacoes_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvTokenAPIAutomatizacoes_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

TnRuvRestRequestIntegracaoApiAutomatizacoes::TnRuvRestRequestIntegracaoApiAutomatizacoes()
    : FToken(TnRuvSingletonTokenAPIAutomatizacoes::GetInstance()->GetToken()) {}

std::string TnRuvRestRequestIntegracaoApiAutomatizacoes::Get(std::string_view _ASource, std::string_view _AJSon) {
  return Enviar(TnApiMethod::amPost, _ASource, _AJSon);
}

std::string TnRuvRestRequestIntegracaoApiAutomatizacoes::Post(std::string_view _ASource, std::string_view _AJSon) {
  return Enviar(TnApiMethod::amPost, _ASource, _AJSon);
}

std::string TnRuvRestRequestIntegracaoApiAutomatizacoes::Put(std::string_view _ASource, std::string_view _AJSon) {
  return Enviar(TnApiMethod::amPut, _ASource, _AJSon);
}

std::string TnRuvRestRequestIntegracaoApiAutomatizacoes::Enviar(TnApiMethod metodo, std::string_view fonte,
                                                               std::string_view json) {
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  try {
    auto config = TnConfigAPIAutomatizacoes::New();
    req.Init();
    req.Url = config->Endereco() + std::string(fonte);
    req.Method = metodo;
    req.Params = std::string(json);
    req.Autoridades = config->Autoridades();
    req.Token = FToken.Decifrar();
  } catch (const std::exception& e) {
    throw EnServicoRest(e.what());
  }
  return TnApi::New()->Exec(req);
}

std::string TnRuvRestRequestIntegracaoApiAutomatizacoes::PostAceito(std::string_view fonte,
                                                                   const IGuiaAutomatizada& guia) {
  std::string resposta = Post(fonte, guia.ToJson());
  if (EmMinusculas(resposta).find("sucesso") == std::string::npos)
    throw EnServicoRest(kMsgErroApiAutomacoes + resposta);
  return resposta;
}

TResponseAPIAutomatizacoes TnRuvRestRequestIntegracaoApiAutomatizacoes::FilaInserir(
    const IGuiaAutomatizada& _AGuiaAutomatizada) {
  return MapearJson<TResponseAPIAutomatizacoes>(PostAceito("fila/inserir", _AGuiaAutomatizada));
}

TResponseAPIAutoBuscarStatus TnRuvRestRequestIntegracaoApiAutomatizacoes::FilaBuscarStatus(
    const IGuiaAutomatizada& _AGuiaAutomatizada) {
  return MapearJson<TResponseAPIAutoBuscarStatus>(PostAceito("fila/buscar-status", _AGuiaAutomatizada));
}

nlohmann::json TnRuvRestRequestIntegracaoApiAutomatizacoes::DadosBuscarDados(
    const IGuiaAutomatizada& _AGuiaAutomatizada) {
  return LerObjetoJson(PostAceito("dados/buscar-dados", _AGuiaAutomatizada));
}

}  // namespace corvane
