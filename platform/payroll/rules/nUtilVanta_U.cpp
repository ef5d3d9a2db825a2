#include "nUtilVanta_U.h"

#include <openssl/evp.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

std::string EnderecoVanta() {
  const TnValor url = PegarValorCampo("OPCAOSISTEMA", "VANTAURL");
  return url.EhNulo() ? std::string() : std::string(ApararEspacos(url.ComoString()));
}

namespace {

std::string TokenGuardadoVanta(int usuario = 0) {
  const TnValor token = PegarValorCampo("USUARIO", "VANTAAUTH", "CODIGOUSUARIO = :CODIGOUSUARIO",
                                        {{"CODIGOUSUARIO", TnValor(static_cast<std::int16_t>(usuario))}});
  return token.EhNulo() ? std::string() : std::string(ApararEspacos(token.ComoString()));
}

std::string ContextoChaveVanta(int usuario) { return "USUARIO.VANTAAUTH." + std::to_string(usuario); }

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

std::string TokenVanta() { return ChaveVantaUsuario(0); }

void GuardarTokenVanta(const std::string& token) { GuardarChaveVantaUsuario(0, token); }

std::string ChaveVantaUsuario(int codigoUsuario) {
  const std::string guardado = TokenGuardadoVanta(codigoUsuario);
  if (guardado.empty()) return {};
  return bookkeeping::TnCofreLocal::DecifrarGuardado(guardado, ContextoChaveVanta(codigoUsuario));
}

bool GuardarChaveVantaUsuario(int codigoUsuario, const std::string& chave) {
  return ExecutarSQLDireto("UPDATE USUARIO SET VANTAAUTH = :VANTAAUTH WHERE CODIGOUSUARIO = :CODIGOUSUARIO",
                    {{"VANTAAUTH", chave.empty() ? TnValor()
                                                 : TnValor(bookkeeping::TnCofreLocal::Cifrar(
                                                       chave, ContextoChaveVanta(codigoUsuario)))},
                     {"CODIGOUSUARIO", TnValor(static_cast<std::int16_t>(codigoUsuario))}}) > 0;
}

bool UsaVanta() { return !EnderecoVanta().empty() && !TokenGuardadoVanta().empty(); }

namespace {

// A call to the portal with its token; the answer's body when 2xx.
std::string ChamarVanta(TnMetodoHTTP metodo, const std::string& caminho, const std::string& corpo = {}) {
  const std::string url = EnderecoVanta();
  if (url.empty() || TokenGuardadoVanta().empty()) throw EnVanta("Integração com o Vanta não configurada.");
  std::string endereco = url;
  while (!endereco.empty() && endereco.back() == '/') endereco.pop_back();
  endereco += caminho;
  TnHTTP http;
  const std::string autoridades = bookkeeping::AutoridadesDaInstalacao();
  if (!autoridades.empty()) http.SetAutoridadesConfiaveis(autoridades);
  TnRespostaHTTP resposta;
  try {
    resposta = metodo == TnMetodoHTTP::Post ? http.PostWithToken(endereco, corpo, "application/json", TokenVanta())
                                            : http.GetWithToken(endereco, TokenVanta());
  } catch (const std::exception& e) {
    throw EnVanta(std::string("O Vanta não respondeu: ") + e.what());
  }
  if (resposta.codigo < 200 || resposta.codigo > 299)
    throw EnVanta("O Vanta respondeu HTTP " + std::to_string(resposta.codigo) + ".");
  return resposta.corpo;
}

std::optional<std::int64_t> IdEmpresaVanta(const nlohmann::json& empresa) {
  if (!empresa.is_object() || !empresa.contains("id") || !empresa["id"].is_number_integer()) return std::nullopt;
  return empresa["id"].get<std::int64_t>();
}

}  // namespace

std::string PegarTipos(bool incluirVazio, bool plataformaTressa) {
  return LinhasTiposVanta(ChamarVanta(TnMetodoHTTP::Get, plataformaTressa ? "/tipos-envio?plataforma=tressa"
                                                                           : "/tipos-envio"),
                          incluirVazio);
}

namespace {

std::string Digitos(std::string_view texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

std::string DataHoraISO(const TnDataHora& data) {
  char quando[32];
  std::snprintf(quando, sizeof quando, "%04d-%02d-%02dT%02d:%02d:%02d", data.Data().Ano(), data.Data().Mes(),
                data.Data().Dia(), data.Hora(), data.Minuto(), data.Segundo());
  return quando;
}

std::string Base64(const std::string& bytes) {
  std::string saida(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  saida.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return saida;
}

}  // namespace

bool EnviarVanta(std::string_view inscricao, std::string_view tipoDocumento, std::string_view competencia,
                 std::string_view descricao, std::string_view observacao, const std::string& arquivo,
                 const TnDataHora& data, std::string_view tipoEnvio, std::string_view referencia, bool substituir,
                 std::string_view chave) {
  if (EnderecoVanta().empty()) return false;
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) throw EnVanta("O arquivo " + arquivo + " não pode ser lido para o envio ao Vanta.");
  const std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  const nlohmann::json pedido = {{"inscricao", Digitos(inscricao)},
                                 {"tipoDocumento", std::string(tipoDocumento)},
                                 {"competencia", std::string(competencia)},
                                 {"descricao", std::string(descricao)},
                                 {"observacao", std::string(observacao)},
                                 {"nomeArquivo", std::filesystem::path(arquivo).filename().string()},
                                 {"arquivo", Base64(bytes)},
                                 {"dataEnvio", DataHoraISO(data)},
                                 {"tipoEnvio", std::string(tipoEnvio)},
                                 {"referencia", std::string(referencia)},
                                 {"substituir", substituir},
                                 {"chave", std::string(chave)}};
  ChamarVanta(TnMetodoHTTP::Post, "/documentos", pedido.dump());
  return true;
}

std::int64_t ValidarCadastrarEmpresaKiv(std::string_view inscricao, const TnDataHora& data) {
  std::string digitos;
  for (char c : inscricao)
    if (c >= '0' && c <= '9') digitos += c;
  if (digitos.empty()) throw EnVanta("Informe a inscrição da empresa no Vanta.");
  const nlohmann::json achadas = nlohmann::json::parse(ChamarVanta(TnMetodoHTTP::Get, "/empresas?inscricao=" + digitos),
                                                       nullptr, false);
  if (!achadas.is_array()) throw EnVanta("Resposta do Vanta inválida: a lista de empresas não veio.");
  if (!achadas.empty()) {
    if (auto id = IdEmpresaVanta(achadas.front())) return *id;
    throw EnVanta("Resposta do Vanta inválida: empresa sem id numérico.");
  }
  char quando[32];
  std::snprintf(quando, sizeof quando, "%04d-%02d-%02dT%02d:%02d:%02d", data.Data().Ano(), data.Data().Mes(),
                data.Data().Dia(), data.Hora(), data.Minuto(), data.Segundo());
  const nlohmann::json pedido = {{"inscricao", digitos}, {"dataCadastro", quando}};
  const nlohmann::json cadastrada =
      nlohmann::json::parse(ChamarVanta(TnMetodoHTTP::Post, "/empresas", pedido.dump()), nullptr, false);
  if (auto id = IdEmpresaVanta(cadastrada)) return *id;
  throw EnVanta("Resposta do Vanta inválida: a empresa cadastrada veio sem id numérico.");
}

}  // namespace payroll
