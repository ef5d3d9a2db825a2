/*
 * Runs the automated loan import on the demo database and checks its competence, its loan type,
 * the companies it reaches and what it leaves in the tracking table. The cases judge a run mostly
 * by the text of its messages, searched through Nomeia. Two of them steer how far a company gets
 * through the certificate date in ESOCIALCFG: an expired one stops it early, a valid one lets it
 * reach the local test server. That server stands in for the remote services, so the queue's
 * answer is fixed.
 */
#include "nRuvDPImportacaoeConsignadoPirl_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/webservices/loans/nRuvAPIeConsignadoServico_U.h"
#include "corvane/webservices/loans/nRuvImporteConsignadoJSON_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPImportacaoeConsignadoPirl_U_test {

using namespace fw;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;

namespace {

class ImportacaoeConsignadoPirlTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // The base SetUp may mark the case as skipped; the demo is then not selected, since the case's
    // body will not run.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDPImportacaoeConsignadoPirl& Rodar() {
    auto& tela = Abrir<TnRuvDPImportacaoeConsignadoPirl>("TnRuvDPImportacaoeConsignadoPirl");
    // A run that fails for one company still ends without an error here, because such failures go
    // to the messages.
    EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
    return tela;
  }
  static bool Nomeia(TnRuvDPImportacaoeConsignadoPirl& tela, const std::string& texto) {
    return tela.Mensagens().EmTexto().find(texto) != std::string::npos;
  }
};

TEST_P(ImportacaoeConsignadoPirlTeste, TheCompetenceIsTheMonthAfterToday) {
  // The two edges of the calculation: December passes into the next year, and the 31st of January
  // gives the 1st of February although February has no 31st.
  EXPECT_EQ(CompetenciaPirleConsignado(TnData::DeAnoMesDia(2026, 12, 29)), TnData::DeAnoMesDia(2027, 1, 1));
  EXPECT_EQ(CompetenciaPirleConsignado(TnData::DeAnoMesDia(2027, 1, 31)), TnData::DeAnoMesDia(2027, 2, 1));
  auto& tela = Rodar();
  EXPECT_EQ(tela.Competencia(), CompetenciaPirleConsignado(PegarDataServidor(Conexao()).Data()));
}

TEST_P(ImportacaoeConsignadoPirlTeste, WithoutALoanAdvanceTypeNoCompanyIsProcessed) {
  // Instalments and loans are listed before the type they belong to.
  Esvaziar({"VALEPARCELA", "VALE", "TIPOVALE"});
  auto& tela = Rodar();
  EXPECT_EQ(tela.CodigoTipoVale(), -1);
  EXPECT_TRUE(Nomeia(tela, kMsgSemTipoValeeConsignado)) << tela.Mensagens().EmTexto();
  // The certificate message is what a company leaves when its import starts without a valid one,
  // so its absence shows that no company was reached.
  EXPECT_FALSE(Nomeia(tela, kMsgCertificadoConsignado));
}

// Every active company is imported on its own (here each stops at its
// missing certificate); a head office without an end-of-activity date is
// not active; of two loan types the first is taken.
TEST_P(ImportacaoeConsignadoPirlTeste, EveryActiveCompanyIsImportedWithTheFirstLoanType) {
  // A second loan type with the higher code 3; the run is expected to keep the demo's type 2.
  Semear("TIPOVALE", {{"CODIGOTIPOVALE", 3}, {"DESCRTIPOVALE", "Outro consignado"}, {"TPDESC", 1}, {"CODIGOEVENTO", 953},
                      {"DESCONTARESCISAO", 5}, {"POSSUIIRRF", "0"}});
  Semear("EMPRESA", {{"CODIGOEMPRESA", 930}, {"NOMEEMPRESA", "Sem encerramento"}});
  Semear("ESTAB", {{"CODIGOEMPRESA", 930}, {"CODIGOESTAB", 1}, {"NOMEESTAB", "Sem encerramento"}});
  // No WHERE clause: the expired date reaches all the configured companies, so their imports stop
  // at the certificate and leave a message with the company's number, which the checks below look
  // for.
  Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '0', CERTIFDIGITALVENC = :V", {{"V", TnData::DeAnoMesDia(2020, 1, 1)}});
  auto& tela = Rodar();
  EXPECT_EQ(tela.CodigoTipoVale(), 2);
  const std::string mensagens = tela.Mensagens().EmTexto();
  EXPECT_NE(mensagens.find("Empresa 1:"), std::string::npos) << mensagens;
  EXPECT_NE(mensagens.find("Empresa 20:"), std::string::npos) << mensagens;
  EXPECT_EQ(mensagens.find("Empresa 930"), std::string::npos) << mensagens;
  EXPECT_NE(mensagens.find(kMsgCertificadoConsignado), std::string::npos) << mensagens;
}

// A queue still in process gives no loans now and keeps its request for
// the next run.
TEST_P(ImportacaoeConsignadoPirlTeste, AQueueStillInProcessIsKeptForTheNextRun) {
  teste::TnServicosRestTeste t("consignado_pirl");
  // The run goes on the case's own context, which holds the database.
  fw::TnEscopoContexto naBase{Contexto()};
  // Answers by the end of the path: the client's secret, a token valid until 2200, and queue 5
  // still running. Anything else gets a 404, so a step beyond the status query would not find a
  // service.
  t.a.servidor.Responder([](const TnPedidoRecebidoTeste& p) {
    const auto json = [](const char* corpo) { return TnRespostaTeste{200, corpo, "application/json"}; };
    if (p.caminho.ends_with("/cliente")) return json(R"({"sucesso":true,"dados":{"chaveSecreta":"sk"},"mensagens":[]})");
    if (p.caminho.ends_with("/Autenticacao/token"))
      return json(R"({"sucesso":true,"dados":{"bearerToken":"tk","expiresIn":"2200-01-01T00:00:00Z"},"mensagens":[]})");
    if (p.caminho.ends_with("/fila/buscar-status"))
      return json(R"({"sucesso":true,"dados":[{"id":5,"descricaoEtapa":"Executando Consulta",)"
                  R"("descricaoStatus":"Em andamento","informacao":""}],"mensagens":["aguarde"]})");
    return TnRespostaTeste{404, "sem recurso", "text/plain"};
  });
  // The far expiry date lets company 1 past the certificate check that stops the companies in the
  // case above.
  Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '0', CERTIFDIGITAL = 'demo.pfx', CERTIFDIGITALVENC = :V "
                     "WHERE CODIGOEMPRESA = 1",
                     {{"V", TnData::DeAnoMesDia(2199, 12, 31)}});
  // Computed as the run computes it, so the tracking row inserted below is found under the same
  // company and competence.
  const TnData compet = CompetenciaPirleConsignado(PegarDataServidor(Conexao()).Data());
  // A request already queued by an earlier run: request 41, queue 5. The 5 matches the id in the
  // server's status answer.
  Conexao().Executar("INSERT INTO CREDITOTRABALHADORAPI (CODIGOEMPRESA, COMPET, REQUISICAOIDAPI, IDFILAAPI, "
                     "STATUSSISTEMA) VALUES (1, :C, 41, 5, :S)",
                     {{"C", compet}, {"S", kStatusFilaGerada}});
  // The demo's own loan stays the only one.
  const std::string emprestimos = Linhas("SELECT COUNT(*) FROM VALE WHERE EHECONSIGNADO = 1");
  auto& tela = Rodar();
  EXPECT_TRUE(Nomeia(tela, kMsgNenhumResultadoConsignado)) << tela.Mensagens().EmTexto();
  // Request and queue numbers are unchanged and only the state has moved to waiting, so the
  // existing request was continued and not replaced by a new one.
  EXPECT_EQ(Linhas("SELECT REQUISICAOIDAPI, IDFILAAPI, STATUSSISTEMA FROM CREDITOTRABALHADORAPI WHERE "
                   "CODIGOEMPRESA = 1 AND COMPET = '" + compet.ParaTextoISO() + "'"),
            std::string("41,5,") + kStatusFilaAguardando + ";");
  // Compared with the count taken before the run, so the check does not depend on how many loans
  // the demo holds.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE WHERE EHECONSIGNADO = 1"), emprestimos);
}

TAVIREL_NOS_DOIS_MOTORES(ImportacaoeConsignadoPirlTeste);

}  // namespace
}  // namespace nRuvDPImportacaoeConsignadoPirl_U_test
}  // namespace corvane
