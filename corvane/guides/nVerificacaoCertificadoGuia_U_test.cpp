/*
 * Feeds raw service replies to AvaliarRespostaCertificadoGuia with one fixed instant as the
 * present, so the expected status, note and error do not depend on the clock.
 */
#include "nVerificacaoCertificadoGuia_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nApiCertificado_U.h"

namespace corvane {
namespace nVerificacaoCertificadoGuia_U_test {

using namespace fw;
namespace {

TEST(VerificacaoCertificadoGuia, RespostasDoServico) {
  const TnDataHora agora = TnDataHora::DeComponentes(2025, 3, 10, 14, 0, 0);
  const std::string invalida = std::string(bookkeeping::kMsgDataCertificadoInvalida);
  struct Caso {
    const char* resposta;
    int status;
    std::string erro;
  };
  // Seen from 14:00 on 10 March 2025, an expiry at 18:00 that day gives status 0 and one at 09:00
  // gives 2, so the time of day counts. An expired date or "sucesso" false leaves the error empty;
  // an unreadable date or reply fills it.
  const Caso casos[] = {
      {R"({"sucesso": true, "dados": {"dataDeVecimentoCertificadoDigital": "2025-03-10T18:00:00"}})", 0, ""},
      {R"({"sucesso": true, "dados": {"dataDeVecimentoCertificadoDigital": "\"2025-03-10 18:00:00\""}})", 0, ""},
      {R"({"sucesso": true, "dados": {"dataDeVecimentoCertificadoDigital": "2025-03-10T09:00:00"}})", 2, ""},
      {R"({"sucesso": false, "dados": {"dataDeVecimentoCertificadoDigital": "2026-01-01T00:00:00"}})", 2, ""},
      {R"({"sucesso": true, "dados": {"dataDeVecimentoCertificadoDigital": "31/02/2026x"}})", 2,
       invalida + "31/02/2026x)"},
      {R"({"sucesso": true, "dados": {}})", 2, invalida + ")"},
      {"", 2, kMsgFalhaApiCertificado},
      {"<html>erro</html>", 2, kMsgFalhaApiCertificado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    const TnVerificacaoCertificadoGuia r = AvaliarRespostaCertificadoGuia(c.resposta, agora);
    EXPECT_EQ(r.status, c.status);
    // The note follows the status alone: empty for 0, the same text for status 2 whatever the
    // cause.
    EXPECT_EQ(r.observacao, c.status == 0 ? "" : bookkeeping::kObsCertificadoNaoLocalizado);
    EXPECT_EQ(r.erro, c.erro);
  }
}

}  // namespace
}  // namespace nVerificacaoCertificadoGuia_U_test
}  // namespace corvane
