#include "nWebServiceKivServicoDecorrente_U.h"

#include <nlohmann/json.hpp>

#include "corvane/webservices/nRuvSincronizaKivRPA_U.h"
#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"

namespace corvane {

namespace {

constexpr const char* kServicoKiv = "do portal Tavirel Kiv";

int InteiroDoEstab(const TnRegistroKivFerias& registro, const char* coluna) {
  const auto it = registro.estab.find(coluna);
  if (it == registro.estab.end() || it->second.empty()) return 0;
  try {
    return std::stoi(it->second);
  } catch (const std::exception&) {
    return 0;
  }
}

std::string TextoDoEstab(const TnRegistroKivFerias& registro, const char* coluna) {
  const auto it = registro.estab.find(coluna);
  return it == registro.estab.end() ? std::string() : it->second;
}

std::string EnderecoServicoDecorrente() {
  std::string base = LerConfigRest(kConfigApiKivUrl);
  if (base.empty()) RecusarSemEnderecoRest(kServicoKiv, kConfigApiKivUrl);
  if (base.back() != '/') base += '/';
  return base + kRecursoServicoDecorrenteKiv;
}

}  // namespace

bool PortalKivConfigurado() { return LerChaveLigadaRest(kConfigEnviarKiv) && !LerConfigRest(kConfigApiKivUrl).empty(); }

std::string CorpoServicoDecorrenteKiv(const TnRegistroKivFerias& registro) {
  const bool rpa = registro.tipo == kTipoRegistroKivRPA;
  const nlohmann::ordered_json corpo{{"tipo", registro.tipo},
                                     {"codigoEmpresa", InteiroDoEstab(registro, "CODIGOEMPRESA")},
                                     {"codigoEstab", rpa ? InteiroDoEstab(registro, "CODIGOESTAB") : 0},
                                     {"inscricaoFederal", TextoDoEstab(registro, "INSCRFEDERAL")},
                                     {"dataReferencia", registro.dataInicialFerias},
                                     {"dataPagamento", registro.dataPgto},
                                     {"chave", registro.chave},
                                     {"indicador", false}};
  return corpo.dump();
}

TnRetornoKiv LerRetornoKiv(const std::string& resposta) {
  const nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
  if (!j.is_object() || !j.contains("sucesso") || !j["sucesso"].is_boolean()) return {resposta, false, {}};
  TnRetornoKiv retorno{resposta, j["sucesso"].get<bool>(), {}};
  if (const auto m = j.find("mensagens"); m != j.end() && m->is_array())
    for (const auto& item : *m) retorno.mensagens.push_back(item.is_string() ? item.get<std::string>() : item.dump());
  return retorno;
}

TnRetornoKiv TnWebServiceKivServicoDecorrente::Enviar(const TnRegistroKivFerias& registro) {
  TnApiRequest req;
  req.Init();
  req.Url = EnderecoServicoDecorrente();
  req.Method = TnApiMethod::amPost;
  req.Params = CorpoServicoDecorrenteKiv(registro);
  req.Autoridades = LerAutoridadesRest(kConfigApiKivCA);
  if (const std::string chave = LerSegredoRest(kConfigApiKivChave); !chave.empty()) req.AddHeader("x-api-key", chave);
  return LerRetornoKiv(TnApi::New()->Exec(req));
}

}  // namespace corvane
