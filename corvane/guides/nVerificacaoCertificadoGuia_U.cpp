/*
 * Turns the certificate service's reply into the status, observation and error of a new guide row,
 * testing in turn for readable JSON, a readable expiry, and a successful, unexpired certificate.
 */
#include "nVerificacaoCertificadoGuia_U.h"

#include "platform/bookkeeping/nApiCertificado_U.h"

namespace corvane {

using namespace fw;

namespace {

TnVerificacaoCertificadoGuia CertificadoNaoConfirmado(std::string erro = {}) {
  return {.status = 2, .observacao = bookkeeping::kObsCertificadoNaoLocalizado, .erro = std::move(erro)};
}

}  // namespace

TnVerificacaoCertificadoGuia AvaliarRespostaCertificadoGuia(std::string_view resposta, TnDataHora agora) {
  const bookkeeping::TnRespostaVencimentoCertificado lida = bookkeeping::LerRespostaVencimentoCertificado(resposta);
  if (!lida.json) return CertificadoNaoConfirmado(kMsgFalhaApiCertificado);
  if (!lida.validade)
    return CertificadoNaoConfirmado(std::string(bookkeeping::kMsgDataCertificadoInvalida) + lida.vencimento + ")");
  // An expiry equal to agora still passes; the default result means status 0 with both texts
  // empty.
  if (lida.sucesso && !(*lida.validade < agora)) return {};
  return CertificadoNaoConfirmado();
}

}  // namespace corvane
