/*
 * Exercises the generation of S-2220 and S-2221 from rows in the database through one
 * TnControleXMLeSocial. The fixture points the controller at company 1 and gives it a test signer;
 * each test then sets an event key and either runs the whole path of generating, signing and
 * validating, or collects the generation error. Expected values are compared as XML fragments, so
 * the order of the elements is tested along with their content.
 */
#include "platform/bookkeeping/nGravarEventoS2220_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nGravarEventoS2220_U_test {

using namespace fw;
using namespace bookkeeping;
using fw::teste::Data;
namespace {

using ::testing::HasSubstr;

// The demo's examinations written as S-2220 and S-2221, signed and
// validated against the official layout S-1.3: Ana's periodic certificate
// of 10/03/2025 (examination 2) with its clinical evaluation, and Bruno's
// periodic toxicological examination of 15/04/2025 (examination 4).
class GravarEventoS2220Teste : public fw::teste::TnTesteModulo {
 protected:
  // The transaction tables are ensured before the base set-up runs. A skip raised in the base does
  // not stop this method by itself, hence the test before the controller is touched.
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  // The key has no company, which SetUp gave to the controller; the date comes in as dd/mm/yyyy
  // text.
  void Chave(int contrato, int exame, const char* data) {
    controle_.SetChaveEvento({{"CODIGOFUNCCONTR", TnValor(contrato)},
                              {"CODIGOEXAMEMED", TnValor(exame)},
                              {"DATAEXAME", TnValor(Data(data))}});
  }
  // The steps depend on each other: the controller signs the XML it has just generated and
  // validates after that. The text returned is the one from before the signature, which is what
  // the tests compare. Nothing is read back from Validar here, so a layout failure has to surface
  // from that call itself.
  std::string Gerar(const char* evento, int contrato, int exame, const char* data) {
    Chave(contrato, exame, data);
    const std::string xml = controle_.GerarXML(100, evento, kOperacaoInclusao);
    EXPECT_FALSE(xml.empty());
    controle_.AssinarXML(evento);
    EXPECT_TRUE(XmlComAssinatura(controle_.XMLAssinado()));
    controle_.Validar();
    return xml;
  }
  // Returns an empty text when the generation succeeds, so a test that looks for part of a message
  // fails in that case. Exceptions of other types pass through and fail the test.
  std::string ErroGeracao(const char* evento, int contrato, int exame, const char* data) {
    Chave(contrato, exame, data);
    try {
      controle_.GerarXML(100, evento, kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return {};
  }
  // Seeds a further complementary row under Ana's certificate. It is dated 05/03/2025, five days
  // before the certificate, so the XML shows which of the two dates was used.
  void Complementar(int seq, int procedimento, std::map<std::string, TnValor> mais = {}) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", TnValor(1)},        {"CODIGOFUNCCONTR", TnValor(1)},
                                         {"CODIGOEXAMEMED", TnValor(2)},       {"DATAEXAME", TnValor(Data("10/03/2025"))},
                                         {"SEQEXAME", TnValor(seq)},           {"DATAREALIZACAOEXAME", TnValor(Data("05/03/2025"))},
                                         {"CODIGOPROCEDIMENTOSDIAG", TnValor(procedimento)},
                                         {"ORIGEMDADO", TnValor(2)},           {"CODIGOUSUARIO", TnValor(0)}};
    // Assignment by key lets a test replace a default column as well as add one.
    for (auto& [campo, valor] : mais) linha[campo] = valor;
    Semear("FUNCEXAMEMEDCOMPLEM", linha);
  }
  TnControleXMLeSocial controle_;
};

// Procedure 295 comes out padded to four digits as 0295, and 10/03/2025 as 2025-03-10. No
// respMonit group may appear for this row.
TEST_P(GravarEventoS2220Teste, AsoPeriodicoDaDemonstracaoValida) {
  const std::string xml = Gerar("S-2220", 1, 2, "10/03/2025");
  EXPECT_THAT(xml, HasSubstr("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>DEMO0001</matricula></ideVinculo>"));
  EXPECT_THAT(xml, HasSubstr("<exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2025-03-10</dtAso><resAso>1</resAso>"
                             "<exame><dtExm>2025-03-10</dtExm><procRealizado>0295</procRealizado></exame>"
                             "<medico><nmMed>Helena Prado</nmMed><nrCRM>123456</nrCRM><ufCRM>SP</ufCRM></medico>"
                             "</aso></exMedOcup>"));
  EXPECT_THAT(xml, Not(HasSubstr("respMonit")));
}

// Every complementary examination goes, in sequence order, with its order,
// result and observation; the audiometry's order.
TEST_P(GravarEventoS2220Teste, ExamesComplementaresComOrdemResultadoEObservacao) {
  // Numbers 2 and 3 follow the demo's clinical evaluation, which the expected text puts first. The
  // date sent is 2025-03-05, that of the complementary examination and not of the certificate.
  // Procedure 583 is seeded without order or result, and neither element appears for it.
  Complementar(2, 281, {{"ORDEXAME", TnValor(1)}, {"RESULTADOEXAMECOMPLEM", TnValor(3)}});
  Complementar(3, 583, {{"OBSEXAMECOMPLEM", TnValor("Teste de esforço")}});
  const std::string xml = Gerar("S-2220", 1, 2, "10/03/2025");
  EXPECT_THAT(xml, HasSubstr("<procRealizado>0295</procRealizado></exame><exame><dtExm>2025-03-05</dtExm>"
                             "<procRealizado>0281</procRealizado><ordExame>1</ordExame><indResult>3</indResult></exame>"
                             "<exame><dtExm>2025-03-05</dtExm><procRealizado>0583</procRealizado>"
                             "<obsProc>Teste de esforço</obsProc></exame>"));
}

// The same procedure 583 passes in the test above with an observation; without one the generation
// stops, and the message names the field to fill.
TEST_P(GravarEventoS2220Teste, ObservacaoExigidaPeloProcedimento) {
  Complementar(2, 583);
  EXPECT_THAT(ErroGeracao("S-2220", 1, 2, "10/03/2025"), HasSubstr("OBSEXAMECOMPLEM"));
}

// The sample code AB123456789 has the form that the examination's check demands: two letters and
// nine digits, 11 characters in all.
TEST_P(GravarEventoS2220Teste, ToxicologicoDaDemonstracaoValidaNoS2221) {
  const std::string xml = Gerar("S-2221", 2, 4, "15/04/2025");
  EXPECT_THAT(xml, HasSubstr("<toxicologico><dtExame>2025-04-15</dtExame><cnpjLab>45432100000125</cnpjLab>"
                             "<codSeqExame>AB123456789</codSeqExame><nmMed>Helena Prado</nmMed><nrCRM>123456</nrCRM>"
                             "<ufCRM>SP</ufCRM></toxicologico>"));
}

// Each type goes by its own event: a certificate is no S-2221, a
// toxicological examination no S-2220.
TEST_P(GravarEventoS2220Teste, TipoDoExameEscolheOEvento) {
  // The refusal must also name the event that does carry the examination, so each message is
  // matched on the other event's code.
  EXPECT_THAT(ErroGeracao("S-2221", 1, 2, "10/03/2025"), HasSubstr("é enviado pelo S-2220"));
  EXPECT_THAT(ErroGeracao("S-2220", 2, 4, "15/04/2025"), HasSubstr("é enviado pelo S-2221"));
}

// TEST_P cases run only once their suite is instantiated, which is left to this macro.
TAVIREL_NOS_DOIS_MOTORES(GravarEventoS2220Teste);

}  // namespace
}  // namespace nGravarEventoS2220_U_test
}  // namespace corvane
