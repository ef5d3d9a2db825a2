#include "nVexAPIToken_U.h"

#include <nlohmann/json.hpp>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/net/nControleRestClientJSON_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kContextoTokenVex = "OPCAOSISTEMA.TOKENVEX";
}  // namespace

std::string EnderecoBaseApiVex() {
  std::string base = LerConfigRest(kConfigApiVexUrl);
  if (base.empty()) RecusarSemEnderecoRest(kServicoVex, kConfigApiVexUrl);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kCaminhoApiVex;
}

void TnVexAPIToken::GetTokenAPI() {
  auto holder = TnDMControleRestClientJSON::ControleRestClientJSON();
  holder->Client().baseURL = EnderecoBaseApiVex();
  holder->Client().autoridades = LerAutoridadesRest(kConfigApiVexCA);
  const std::string inscricao = TnDMPersonalizacao::GetPersoIncrFed();
  if (ApararEspacos(inscricao).empty())
    throw EnConfigServicoRest("Inscrição federal da instalação não configurada (" +
                              std::string(kConfigInscricaoCliente) + ").");
  holder->Request().AdicionarCabecalho("x-api-key", LerSegredoRest(kConfigApiVexChave));
  holder->Request().corpo = nlohmann::ordered_json{{"inscricaoFederal", inscricao}}.dump();
  holder->Request().metodo = TnMetodoHTTP::Post;
  holder->Request().resource = "token";
  std::string resposta = holder->Executar();
  TnDMControleRestClientJSON::ReleaseInstance(holder);
  std::string token;
  try {
    const auto json = nlohmann::json::parse(resposta);
    if (json.is_object() && json.contains("data") && json["data"].is_object() && json["data"].contains("token") &&
        json["data"]["token"].is_string())
      token = json["data"]["token"].get<std::string>();
  } catch (const nlohmann::json::exception&) {
  }
  ApagarSegredoRest(resposta);
  if (token.empty()) throw EnServicoRest("Problemas ao obter o Token da plataforma de pessoal (Vex)!");
  GravarToken(token);
  ApagarSegredoRest(token);
}

std::string TnVexAPIToken::LerTokenGuardado() {
  const TnValor v = PegarValorCampo("OPCAOSISTEMA", "TOKENVEX");
  if (v.EhNulo()) return {};
  const std::string guardado = v.ComoString();
  if (ApararEspacos(guardado).empty()) return {};
  return bookkeeping::TnCofreLocal::DecifrarGuardado(guardado, kContextoTokenVex);
}

void TnVexAPIToken::GravarToken(const std::string& claro) {
  TnValor valor;
  if (!claro.empty()) valor = TnValor(bookkeeping::TnCofreLocal::Cifrar(claro, kContextoTokenVex));
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET TOKENVEX = :TOKENVEX",
                    TnParametros().Tipado("TOKENVEX", valor, TnTipoCampo::String));
}

}  // namespace corvane
