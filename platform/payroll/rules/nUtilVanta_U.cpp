#include "nUtilVanta_U.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

std::string EnderecoVanta() {
  const TnValor url = PegarValorCampo("OPCAOSISTEMA", "VANTAURL");
  return url.EhNulo() ? std::string() : std::string(ApararEspacos(url.ComoString()));
}

std::string TokenGuardadoVanta() {
  const TnValor token = PegarValorCampo("USUARIO", "VANTAAUTH", "CODIGOUSUARIO = 0");
  return token.EhNulo() ? std::string() : std::string(ApararEspacos(token.ComoString()));
}

std::string LinhasTiposVanta(const std::string& corpo, bool incluirVazio) {
  const nlohmann::json tipos = nlohmann::json::parse(corpo, nullptr, false);
  if (!tipos.is_array()) throw EnVanta("Resposta do Vanta inválida: a lista de tipos de envio não veio.");
  std::string linhas = incluirVazio ? "=" : "";
  for (const auto& tipo : tipos) {
    if (!tipo.is_object() || !tipo.contains("nome") || !tipo["nome"].is_string() || !tipo.contains("codigo") ||
        !tipo["codigo"].is_number_integer())
      throw EnVanta("Resposta do Vanta inválida: tipo de envio sem nome ou código numérico.");
    if (!linhas.empty()) linhas += "\n";
    linhas += tipo["nome"].get<std::string>() + "=" + std::to_string(tipo["codigo"].get<long long>());
  }
  return linhas;
}

}  // namespace

std::string TokenVanta() {
  const std::string guardado = TokenGuardadoVanta();
  if (guardado.empty()) return {};
  return bookkeeping::TnCofreLocal::DecifrarGuardado(guardado, kContextoTokenVanta);
}

void GuardarTokenVanta(const std::string& token) {
  ExecutarSQLDireto("UPDATE USUARIO SET VANTAAUTH = :VANTAAUTH WHERE CODIGOUSUARIO = 0",
                    {{"VANTAAUTH", token.empty() ? TnValor() : TnValor(bookkeeping::TnCofreLocal::Cifrar(
                                                                    token, kContextoTokenVanta))}});
}

bool UsaVanta() { return !EnderecoVanta().empty() && !TokenGuardadoVanta().empty(); }

std::string PegarTipos(bool incluirVazio, bool plataformaTressa) {
  const std::string url = EnderecoVanta();
  if (url.empty() || TokenGuardadoVanta().empty()) throw EnVanta("Integração com o Vanta não configurada.");
  std::string endereco = url;
  while (!endereco.empty() && endereco.back() == '/') endereco.pop_back();
  endereco += "/tipos-envio";
  if (plataformaTressa) endereco += "?plataforma=tressa";
  TnHTTP http;
  const std::string autoridades = bookkeeping::AutoridadesDaInstalacao();
  if (!autoridades.empty()) http.SetAutoridadesConfiaveis(autoridades);
  TnRespostaHTTP resposta;
  try {
    resposta = http.GetWithToken(endereco, TokenVanta());
  } catch (const std::exception& e) {
    throw EnVanta(std::string("O Vanta não respondeu: ") + e.what());
  }
  if (resposta.codigo < 200 || resposta.codigo > 299)
    throw EnVanta("O Vanta respondeu HTTP " + std::to_string(resposta.codigo) + ".");
  return LinhasTiposVanta(resposta.corpo, incluirVazio);
}

}  // namespace payroll
