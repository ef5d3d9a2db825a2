#include "nApiCertificado_U.h"

#include <cctype>
#include <cstdlib>

#include "nVencimentoCertificado_U.h"
#include "nWebServiceeSocial_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

std::string ConfiguracaoApiCertificado(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? std::string(ApararEspacos(v)) : std::string();
}

int ValorBase64(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

TnApiCertificado::TnApiCertificado()
    : url_(ConfiguracaoApiCertificado(kConfigApiCertificadoURL)),
      chave_(ConfiguracaoApiCertificado(kConfigApiCertificadoChave)) {
  // The authorities the services are checked against serve this service too.
  autoridades_ = AutoridadesDaInstalacao();
}

TnApiCertificado::~TnApiCertificado() {
  for (char& c : chave_) c = 0;
}

std::unique_ptr<TnApiCertificado> TnApiCertificado::New() { return std::make_unique<TnApiCertificado>(); }

TnRespostaVencimentoCertificado LerRespostaVencimentoCertificado(std::string_view resposta) {
  TnRespostaVencimentoCertificado r;
  const nlohmann::json json = nlohmann::json::parse(resposta, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return r;
  r.json = true;
  r.sucesso = json.contains("sucesso") && json["sucesso"].is_boolean() && json["sucesso"].get<bool>();
  if (json.contains("dados") && json["dados"].is_object() && json["dados"].contains("dataDeVecimentoCertificadoDigital")) {
    const auto& v = json["dados"]["dataDeVecimentoCertificadoDigital"];
    r.vencimento = v.is_string() ? v.get<std::string>() : v.dump();
    std::erase(r.vencimento, '"');
  }
  r.validade = fw::TnDataHora::Ler(r.vencimento);
  return r;
}

std::string TnApiCertificado::ConsultarVencimentoCertificado(fw::TnDMConexao& conexao, std::string_view codigoCliente,
                                                             std::string_view cnpj) const {
  return ConsultarVencimentoCertificadoRegistrado(conexao, codigoCliente, cnpj);
}

void TnApiCertificado::SetIdentificacao(std::string_view identificacao) {
  identificacao_.clear();
  for (char c : identificacao)
    if (std::isdigit(static_cast<unsigned char>(c))) identificacao_ += c;
}

nlohmann::json TnApiCertificado::ConsultarCertificado() const {
  if (url_.empty())
    throw EnApiCertificado(std::string("Endereço da central de certificados não configurado (") +
                           kConfigApiCertificadoURL + ").");
  TnHTTP http;
  if (!autoridades_.empty()) http.SetAutoridadesConfiaveis(autoridades_);
  if (!chave_.empty()) http.AdicionarCabecalho(kCabecalhoChaveApiCertificado, chave_);
  http.AdicionarCabecalho("Accept", "application/json");
  const nlohmann::json pedido = {{"codigoCliente", codigoCliente_}, {"identificacao", identificacao_}};
  TnRespostaHTTP resposta;
  try {
    resposta = http.Post(url_, pedido.dump(), "application/json; charset=utf-8");
  } catch (const EnHTTP& e) {
    throw EnApiCertificado(std::string("Falha ao chamar a central de certificados: ") + e.what());
  }
  if (resposta.codigo < 200 || resposta.codigo > 299)
    throw EnApiCertificado("A central de certificados respondeu HTTP " + std::to_string(resposta.codigo) + ".");
  try {
    return nlohmann::json::parse(resposta.corpo);
  } catch (const nlohmann::json::exception&) {
    throw EnApiCertificado("A central de certificados respondeu o que não se lê como JSON.");
  }
}

std::string DecodificarBase64Certificado(std::string_view texto) {
  std::string r;
  int acumulado = 0;
  int bits = 0;
  bool fim = false;
  for (unsigned char c : texto) {
    if (std::isspace(c)) continue;
    if (c == '=') {
      fim = true;
      continue;
    }
    const int v = ValorBase64(c);
    if (v < 0 || fim) throw EnApiCertificado("O certificado recebido da central não está em Base64.");
    acumulado = (acumulado << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      r += static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  return r;
}

}  // namespace bookkeeping
