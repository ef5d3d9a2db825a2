#include "nVerificacaoCertificadoGuia_U.h"

#include <nlohmann/json.hpp>

namespace corvane {

using namespace fw;

namespace {

TnVerificacaoCertificadoGuia CertificadoNaoConfirmado(std::string erro = {}) {
  return {.status = 2, .observacao = kObsCertificadoNaoLocalizado, .erro = std::move(erro)};
}

std::string SemAspasCertificadoGuia(std::string texto) {
  std::erase(texto, '"');
  return texto;
}

}  // namespace

TnVerificacaoCertificadoGuia AvaliarRespostaCertificadoGuia(std::string_view resposta, TnDataHora agora) {
  const nlohmann::json json = nlohmann::json::parse(resposta, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return CertificadoNaoConfirmado(kMsgFalhaApiCertificado);
  std::string vencimento;
  if (json.contains("dados") && json["dados"].is_object() && json["dados"].contains("dataDeVecimentoCertificadoDigital")) {
    const auto& v = json["dados"]["dataDeVecimentoCertificadoDigital"];
    vencimento = SemAspasCertificadoGuia(v.is_string() ? v.get<std::string>() : v.dump());
  }
  const std::optional<TnDataHora> validade = TnDataHora::Ler(vencimento);
  if (!validade) return CertificadoNaoConfirmado(kMsgDataCertificadoInvalida + vencimento + ")");
  const bool sucesso = json.contains("sucesso") && json["sucesso"].is_boolean() && json["sucesso"].get<bool>();
  if (sucesso && !(*validade < agora)) return {};
  return CertificadoNaoConfirmado();
}

}  // namespace corvane
