/*
 * Sends a record to the portal as a JSON POST and turns the answer into a TnRetornoKiv.
 * ClienteKivAtual picks the client: the one registered in the host context, else the web service
 * when the settings allow it, else one that answers each record as unavailable. Enviar joins
 * address, body, authorities and key into a request, and LerRetornoKiv judges the reply by its
 * body.
 */
#include "nWebServiceKivServicoDecorrente_U.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace corvane {

namespace {

constexpr const char* kServicoKiv = "do portal Tavirel Kiv";

// The installation has no transport to the portal: nothing leaves.
class TnClienteKivIndisponivel final : public ITnClienteKivServicoDecorrente {
 public:
  TnRetornoKiv Enviar(const TnDadosEnvio&) override { return {kMsgKivIndisponivel, false, {}}; }
};

// The client a context's batches use.
struct TnClienteKivContexto {
  std::shared_ptr<ITnClienteKivServicoDecorrente> cliente;
};

std::string TextoDataKiv(const fw::TnData& data) { return data.EhZero() ? std::string() : data.ParaTextoBR(); }

std::string EnderecoServicoDecorrente() {
  std::string base = LerConfigRest(kConfigApiKivUrl);
  // The refusal must not return, since back() below needs a non-empty string.
  if (base.empty()) RecusarSemEnderecoRest(kServicoKiv, kConfigApiKivUrl);
  // A setting ending in "/kiv" and one ending in "/kiv/" give the same address.
  if (base.back() != '/') base += '/';
  return base + kRecursoServicoDecorrenteKiv;
}

}  // namespace

std::shared_ptr<ITnClienteKivServicoDecorrente> ClienteKivAtual() {
  if (auto* contexto = fw::TnContextoHost::AtualOuNulo())
    if (auto* registrado = contexto->ServicoSeExiste<TnClienteKivContexto>())
      if (registrado->cliente) return registrado->cliente;
  if (PortalKivConfigurado()) return std::make_shared<TnWebServiceKivServicoDecorrente>();
  return std::make_shared<TnClienteKivIndisponivel>();
}

void UsarClienteKiv(std::shared_ptr<ITnClienteKivServicoDecorrente> cliente) {
  // Passing null hands the choice back to the settings, as ClienteKivAtual skips an empty
  // registration.
  fw::TnContextoHost::Atual().Servico<TnClienteKivContexto>().cliente = std::move(cliente);
}

bool PortalKivConfigurado() { return LerChaveLigadaRest(kConfigEnviarKiv) && !LerConfigRest(kConfigApiKivUrl).empty(); }

std::string CorpoServicoDecorrenteKiv(const TnDadosEnvio& dados) {
  const nlohmann::ordered_json corpo{{"tipo", dados.Tipo},
                                     {"codigoEmpresa", dados.CodigoEmpresa},
                                     {"codigoEstab", dados.CodigoEstab},
                                     {"inscricaoFederal", dados.InscrFederal},
                                     {"dataReferencia", TextoDataKiv(dados.DataReferencia)},
                                     {"dataPagamento", TextoDataKiv(dados.DataPagamento)},
                                     {"chave", dados.Chave},
                                     {"indicador", dados.Indicador}};
  return corpo.dump();
}

TnRetornoKiv LerRetornoKiv(const std::string& resposta) {
  // Parsing without exceptions yields a discarded value for bad JSON, which is no object and so
  // reads as a failure with the whole text kept. The key is tested before it is read because
  // operator[] on a const object requires it to exist.
  const nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
  if (!j.is_object() || !j.contains("sucesso") || !j["sucesso"].is_boolean()) return {resposta, false, {}};
  TnRetornoKiv retorno{resposta, j["sucesso"].get<bool>(), {}};
  // A message that is not a string is kept as its JSON text, so the number 42 becomes "42".
  if (const auto m = j.find("mensagens"); m != j.end() && m->is_array())
    for (const auto& item : *m) retorno.mensagens.push_back(item.is_string() ? item.get<std::string>() : item.dump());
  return retorno;
}

TnRetornoKiv TnWebServiceKivServicoDecorrente::Enviar(const TnDadosEnvio& dados) {
  TnApiRequest req;
  req.Init();
  req.Url = EnderecoServicoDecorrente();
  req.Method = TnApiMethod::amPost;
  req.Params = CorpoServicoDecorrenteKiv(dados);
  req.Autoridades = LerAutoridadesRest(kConfigApiKivCA);
  // Without a stored key the header is left out rather than sent empty.
  if (const std::string chave = LerSegredoRest(kConfigApiKivChave); !chave.empty()) req.AddHeader("x-api-key", chave);
  return LerRetornoKiv(TnApi::New()->Exec(req));
}

}  // namespace corvane
