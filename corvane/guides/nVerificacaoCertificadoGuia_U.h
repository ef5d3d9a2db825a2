#pragma once
// What the certificate service's reply means for a new row of the guide
// list: the row's status and observation, and the error to report. The reply
// is the service's text ({"sucesso": bool, "dados":
// {"dataDeVecimentoCertificadoDigital": ISO 8601 date-time, possibly quoted
// again}}); a call that failed counts as an empty reply.
//
//   - not JSON: error "Falha na comunicação com API - Certificado.";
//   - an expiry that reads as no date-time: error "Não foi possível converter
//     a data de validade do certificado digital (<value>)";
//   - "sucesso" true and the expiry not before `agora`: status 0 (Agendado),
//     no observation; anything else fails without an error of its own.
// A failed check gives status 2 (Verificar) and the observation
// bookkeeping::kObsCertificadoNaoLocalizado.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgFalhaApiCertificado = "Falha na comunicação com API - Certificado.";

struct TnVerificacaoCertificadoGuia {
  int status = 0;
  std::string observacao;  // empty: none
  std::string erro;        // empty: none
};

TnVerificacaoCertificadoGuia AvaliarRespostaCertificadoGuia(std::string_view resposta, fw::TnDataHora agora);

}  // namespace corvane
