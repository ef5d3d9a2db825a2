// `tavirel esocial xml`, which the eSocial layer registers, run by the host.
#include "platform/bookkeeping/nComandosESocialXml_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "nHost_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host {
namespace nComandosESocialXml_U_test {

using namespace fw::teste;

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class ComandosESocialXmlTeste : public fw::teste::TnTesteBanco {
 protected:
  static void SetUpTestSuite() {
    pasta_ = (fs::path(::testing::TempDir()) / ("cmdxml_" + std::to_string(::getpid()))).string();
    cert_ = fw::teste::CriarCertificadoTeste(pasta_, "senha-xml");
  }
  static void TearDownTestSuite() { fs::remove_all(pasta_); }
  // The command runs with the plug-ins loaded, so its writers read every
  // table of the libraries: the demo database made by the host has them.
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ::setenv("TAVIREL_CHAVE_LOCAL", (pasta_ + "/chave_" + std::to_string(TipoCon())).c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    TnTesteBanco::TearDown();
  }
  int Rodar(std::vector<std::string> argumentos) {
    saida_.str("");
    erros_.str("");
    argumentos.insert(argumentos.begin(), {"--database", Banco()});
    return TnHost(saida_, erros_).Executar(argumentos);
  }
  // EFD-Reinf events carry their id in the lower-case attribute.
  static bool VerificaComXmlsec1(const std::string& xml, const std::string& elemento, const char* atributo = "Id") {
    const std::string arquivo = pasta_ + "/saida.xml";
    std::ofstream(arquivo, std::ios::binary) << xml;
    return std::system(("xmlsec1 --verify --id-attr:" + std::string(atributo) + " " + elemento + " --trusted-pem " +
                        fw::teste::Aspas(cert_.pem) + " " + fw::teste::Aspas(arquivo) + " >/dev/null 2>&1")
                           .c_str()) == 0;
  }
  static inline std::string pasta_;
  static inline fw::teste::TnCertificadoTeste cert_;
  std::ostringstream saida_, erros_;
};

TEST_P(ComandosESocialXmlTeste, MostraOEventoAssinadoEValidadoDaEmpresa) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1000"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  EXPECT_THAT(saida_.str(), HasSubstr("<nrInsc>12345678</nrInsc>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtInfoEmpregador"));

  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1005", "--estab", "1"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtTabEstab"));
}

// The closing recorded by the process of a competence without movement,
// shown signed: every flag "N"; a competence with the demo's S-1200 of
// 03/2025 tells its remuneration.
TEST_P(ComandosESocialXmlTeste, FechamentoSemMovimentoAssinado) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  const auto fechar = [&](const char* compet) {
    return Rodar({"run", "TnruvDPFecharPeriodicoSemMovimento", "--company", "1", "--period", "1", "--compet-from",
                  "03/2025", "--compet-to", "03/2025", "--param", std::string("pCompet=") + compet, "--param",
                  "pCodigoEmpresa=1"});
  };
  ASSERT_EQ(fechar("11/2025"), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Período de cálculo criado: Empresa - 1, Competência 11/2025"));
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1299"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<perApur>2025-11</perApur>"));
  EXPECT_THAT(saida_.str(), HasSubstr("<infoFech><evtRemun>N</evtRemun><evtPgtos>N</evtPgtos><evtComProd>N"
                                      "</evtComProd><evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N"
                                      "</evtInfoComplPer></infoFech>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtFechaEvPer"));

  ASSERT_EQ(fechar("03/2025"), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1299"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<perApur>2025-03</perApur>"));
  EXPECT_THAT(saida_.str(), HasSubstr("<evtRemun>S</evtRemun>"));

  EXPECT_EQ(Rodar({"run", "TnruvDPFecharPeriodicoSemMovimento", "--company", "1", "--period", "1", "--compet-from",
                   "03/2025", "--compet-to", "03/2025", "--param", "pCompet=12/2025"}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe ao menos um dos campos: Grupo de Processamento/Empresa!"));
}

// The worker's events keyed by contract, date and termination: the demo
// director's alteration signed; Daniel's termination refused for the items
// the delivered table has no rubric nature for, and as an end of a worker
// without bond; no reinstatement nor cessão to send.
TEST_P(ComandosESocialXmlTeste, EventosDoTrabalhadorPeloContrato) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2306", "--contract", "50", "--date", "01/05/2025"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<vrSalFx>3000.00</vrSalFx>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtTSVAltContr"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2299", "--contract", "51"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("campo EVENTO.CODIGOEVENTOESOCIAL das rubricas 50, "));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2399", "--contract", "51", "--termination", "1"}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Empresa 1, evento S-2399: o contrato 51 é de empregado; o término dele é o "
                                      "evento S-2299."));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2298", "--contract", "51"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("O XML do evento S-2298 da empresa 1 gerou vazio"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2231", "--contract", "1", "--date", "01/02/2024"}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("O XML do evento S-2231 da empresa 1 gerou vazio"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2306", "--contract", "50", "--termination", "1"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --termination não se aplica ao evento S-2306"));
}

// The demo's examinations: Ana's periodic certificate as S-2220, Bruno's
// toxicological examination as S-2221, each signed; the examination is asked.
TEST_P(ComandosESocialXmlTeste, ExamesMedicosDaDemonstracao) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2220", "--contract", "1", "--exam", "2", "--date",
                   "10/03/2025"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<procRealizado>0295</procRealizado>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtMonit"));
  saida_.str("");
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2221", "--contract", "2", "--exam", "4", "--date",
                   "15/04/2025"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<codSeqExame>AB123456789</codSeqExame>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtToxic"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2220", "--contract", "1", "--date", "10/03/2025"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe o exame médico com --exam"));
}

TEST_P(ComandosESocialXmlTeste, ErrosClaros) {
  // A company without a certificate: the demo company's own taken away.
  Conexao().Executar("DELETE FROM ESOCIALCERTIFICADO WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("UPDATE ESOCIALCFG SET CERTIFDIGITAL = NULL, CERTIFDIGITALVENC = NULL WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1000"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("A empresa 1 não tem certificado digital configurado para o evento S-1000."));

  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2400"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("O evento S-2400 não tem gerador de XML."));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2200"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe o contrato com --contract"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2206", "--contract", "1"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a data da alteração com --date"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1005", "--estab", "7"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("gerou vazio"));

  EXPECT_EQ(Rodar({"esocial", "xml", "--event", "S-1000"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a empresa com --company"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe o evento com --event"));
}

// The periodic events of the demo's March 2025 payroll, by competence and
// worker (a contract's person or a CPF), signed and validated; what the
// options refuse.
TEST_P(ComandosESocialXmlTeste, EventosPeriodicosDaFolhaDemonstracao) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1200", "--compet", "03/2025", "--contract", "2"}),
            kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<cpfTrab>98765432100</cpfTrab></ideTrabalhador><dmDev><ideDmDev>"
                                      "FP202503-DEMO0002</ideDmDev>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtRemun"));
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1210", "--compet", "04/2025", "--cpf",
                   "123.456.789-09"}),
            kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<perRef>2025-03</perRef><ideDmDev>ANTERIOR-2025-03-0001</ideDmDev>"
                                      "<vrLiq>2733.39</vrLiq>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtPgtos"));
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1298", "--compet", "12/2026", "--ind-apuracao",
                   "2"}),
            kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<indApuracao>2</indApuracao><perApur>2026</perApur>"));
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1299", "--compet", "03/2025"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<perApur>2025-03</perApur>"));

  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1280", "--compet", "03/2025"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(),
              HasSubstr("Empresa 1, evento S-1280: a competência 03/2025 não tem informações complementares a prestar."));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1200", "--contract", "2"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a competência com --compet (mm/aaaa)"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1200", "--compet", "03/2025"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe o trabalhador com --cpf ou --contract"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1200", "--compet", "03/2025", "--ind-apuracao",
                   "3", "--cpf", "12345678909"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Indicativo de apuração inválido"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1298", "--compet", "03/2025", "--cpf",
                   "12345678909"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --cpf não se aplica ao evento S-1298"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1210", "--compet", "04/2025", "--ind-apuracao",
                   "1", "--cpf", "12345678909"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --ind-apuracao não se aplica ao evento S-1210"));
}

// The competence's periodic events recorded headless: the demo's processed
// S-1200 of 03/2025 (their XML not kept) are rectified with their receipts
// (Daniel's March goes with his termination: his S-1210 pays it),
// and the rectification's XML goes as indRetif 2.
TEST_P(ComandosESocialXmlTeste, GeraEventosPeriodicosDaCompetencia) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  ASSERT_EQ(Rodar({"run", "TnRuvDPeSocialGerarEventosIniciaisPeriodicos", "--company", "1", "--param",
                   "pCodigoEmpresa=1", "--param", "pCompet=03/2025"}),
            kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Eventos periódicos da competência 03/2025"));
  EXPECT_THAT(saida_.str(), HasSubstr("S-1200: 3 gravado(s), 0 ignorado(s), 0 recusado(s)"));
  auto retificacao = Conexao().Abrir(
      "SELECT T.CODIGOESOCIALTRANSACAO, R.RECIBO FROM ESOCIALTRANSACAO T JOIN ESOCIALTRANSACAO R ON R.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND R.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAORETIF WHERE T.EVENTO = 'S-1200' AND "
      "T.OPERACAO = 4 ORDER BY T.CODIGOESOCIALTRANSACAO");
  ASSERT_FALSE(retificacao->IsEmpty());
  const std::string codigo = std::to_string(retificacao->Fields(0).Valor().ComoInt64());
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", codigo}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<indRetif>2</indRetif><nrRecibo>" + retificacao->Fields(1).ComoString() +
                                      "</nrRecibo><indApuracao>1</indApuracao><perApur>2025-03</perApur>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtRemun"));
  // "Eventos iniciais": the table events first, a second run records none.
  for (int vez = 0; vez < 2; ++vez) {
    saida_.str("");
    ASSERT_EQ(Rodar({"run", "TnRuvDPeSocialGerarEventosIniciaisPeriodicos", "--company", "1", "--param",
                     "pCodigoEmpresa=1", "--param", "pCompet=03/2025", "--param", "pEventosIniciais=1"}),
              kSaidaSucesso) << erros_.str();
    for (const char* linha : {"\nS-1005: ", "\nS-1010: ", "\nS-1020: ", "\nS-1070: "})
      EXPECT_THAT(saida_.str(), HasSubstr(linha + std::string(vez == 0 ? "" : "0 gravado(s)")));
  }
  EXPECT_EQ(Rodar({"run", "TnRuvDPeSocialGerarEventosIniciaisPeriodicos", "--company", "1", "--param",
                   "pCompet=03/2025"}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("O campo Empresa é obrigatório"));
  // The bookkeeping recorded in: eSocial, or the domestic employer's; no other.
  erros_.str("");
  EXPECT_EQ(Rodar({"run", "TnRuvDPeSocialGerarEventosIniciaisPeriodicos", "--company", "1", "--param",
                   "pCodigoEmpresa=1", "--param", "pCompet=03/2025", "--param", "pEscrituracao=2"}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("pEscrituracao: O valor 2 não é válido para o campo Escrituração"));
  auto escrituracoes = Conexao().Abrir(
      "SELECT DISTINCT ESCRITURACAO FROM ESOCIALTRANSACAO WHERE ORIGEMTRANSACAO = "
      "'TnRuvDPeSocialGerarEventosIniciaisPeriodicos'");
  ASSERT_FALSE(escrituracoes->IsEmpty());
  EXPECT_EQ(escrituracoes->Fields(0).Valor().ComoInteger(), 1);
}

// The demo's calculated month run headless, then its payment month: March
// records one S-1200 per worker calculated (Ana, Bruno and Carla, each the
// rectification of the demo's processed one) and the S-1210 of Daniel's
// termination paid in March; April one S-1210 per worker paid on
// 04/04/2025, each paying its March receipt's net. Every transaction turns
// into a signed event valid against its schema; running either month again
// records nothing new and lists what it skipped.
TEST_P(ComandosESocialXmlTeste, PeriodicosDoMesCalculadoEDoMesDePagamento) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  const auto rodar = [&](const char* compet) {
    EXPECT_EQ(Rodar({"run", "TnRuvDPeSocialGerarEventosIniciaisPeriodicos", "--company", "1", "--param",
                     "pCodigoEmpresa=1", "--param", std::string("pCompet=") + compet}),
              kSaidaSucesso)
        << erros_.str();
    return saida_.str();
  };
  EXPECT_THAT(rodar("03/2025"), AllOf(HasSubstr("S-1200: 3 gravado(s), 0 ignorado(s), 0 recusado(s)"),
                                      HasSubstr("S-1210: 1 gravado(s), 0 ignorado(s), 0 recusado(s)")));
  EXPECT_THAT(rodar("04/2025"), AllOf(HasSubstr("S-1200: 0 gravado(s), 0 ignorado(s), 0 recusado(s)"),
                                      HasSubstr("S-1210: 3 gravado(s), 0 ignorado(s), 0 recusado(s)")));
  auto transacoes = Conexao().Abrir(
      "SELECT T.CODIGOESOCIALTRANSACAO, T.EVENTO FROM ESOCIALTRANSACAO T WHERE T.ORIGEMTRANSACAO = "
      "'TnRuvDPeSocialGerarEventosIniciaisPeriodicos' ORDER BY T.CODIGOESOCIALTRANSACAO");
  std::string abril;
  int eventos = 0;
  for (transacoes->First(); !transacoes->Eof(); transacoes->Next(), ++eventos) {
    const std::string codigo = std::to_string(transacoes->Fields(0).Valor().ComoInt64());
    const std::string evento = transacoes->Fields(1).ComoString();
    ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", codigo}), kSaidaSucesso)
        << codigo << ": " << erros_.str();
    EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), evento == "S-1200" ? "evtRemun" : "evtPgtos")) << codigo;
    if (saida_.str().find("<perApur>2025-04</perApur>") != std::string::npos) abril += saida_.str();
  }
  EXPECT_EQ(eventos, 7);
  for (const char* pagamento : {"ANTERIOR-2025-03-0001</ideDmDev><vrLiq>2733.39</vrLiq>",
                                "FP202503-DEMO0002</ideDmDev><vrLiq>2187.52</vrLiq>",
                                "FP202503-DEMO0003</ideDmDev><vrLiq>842.00</vrLiq>"})
    EXPECT_THAT(abril, HasSubstr(std::string("<infoPgto><dtPgto>2025-04-04</dtPgto><tpPgto>1</tpPgto><perRef>2025-03"
                                             "</perRef><ideDmDev>") + pagamento));
  EXPECT_THAT(rodar("03/2025"), AllOf(HasSubstr("S-1200: 0 gravado(s), 3 ignorado(s), 0 recusado(s)"),
                                      HasSubstr("S-1210: 0 gravado(s), 1 ignorado(s), 0 recusado(s)"),
                                      HasSubstr("ignorado: CPF 12345678909: a transação ")));
  EXPECT_THAT(rodar("04/2025"), AllOf(HasSubstr("S-1210: 0 gravado(s), 3 ignorado(s), 0 recusado(s)"),
                                      HasSubstr("ignorado: CPF 98765432100: a transação ")));
  EXPECT_EQ(Conexao()
                .Abrir("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ORIGEMTRANSACAO = "
                       "'TnRuvDPeSocialGerarEventosIniciaisPeriodicos'")
                ->Fields(0)
                .Valor()
                .ComoInt64(),
            7);
}

// The rubric of the delivered salary item and the demo's process, signed and
// validated; the demo's gratification has no rubric nature; an option the
// event does not take is refused naming both.
TEST_P(ComandosESocialXmlTeste, RubricaEProcessoDaDemonstracao) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1010", "--payitem", "1"}), kSaidaSucesso)
      << erros_.str();
  for (const char* trecho : {"<codRubr>1</codRubr>", "<natRubr>1000</natRubr>", "<codIncCP>11</codIncCP>",
                             "<iniValid>2024-01</iniValid>"})
    EXPECT_THAT(saida_.str(), HasSubstr(trecho));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtTabRubrica"));
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1010", "--payitem", "1", "--key",
                   "IDETABRUBREXTERIOR=E"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<ideTabRubr>E</ideTabRubr>"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1010", "--payitem", "100"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("EVENTOHISTORICO.CODIGOEVENTOESOCIAL do evento 100 não informado"));

  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1070", "--process-code", "3"}), kSaidaSucesso)
      << erros_.str();
  for (const char* trecho : {"<tpProc>2</tpProc>", "<nrProc>00012345420254036100</nrProc>",
                             "<indMatProc>1</indMatProc>", "<dadosProcJud>", "<infoSusp>"})
    EXPECT_THAT(saida_.str(), HasSubstr(trecho));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtTabProcesso"));

  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1020", "--lotacao", "1"}), kSaidaSucesso)
      << erros_.str();
  for (const char* trecho : {"<codLotacao>1</codLotacao>", "<iniValid>2024-01</iniValid>", "<tpLotacao>01</tpLotacao>",
                             "<fpas>515</fpas>", "<codTercs>0115</codTercs>"})
    EXPECT_THAT(saida_.str(), HasSubstr(trecho));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtTabLotacao"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1020"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a lotação com --lotacao"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1010", "--lotacao", "1"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --lotacao não se aplica ao evento S-1010"));

  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1000", "--payitem", "1"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --payitem não se aplica ao evento S-1000"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("S-1010"));
  EXPECT_THAT(erros_.str(), HasSubstr("S-1020"));
  EXPECT_THAT(erros_.str(), HasSubstr("S-1070"));
}

// The demo lawsuit by its number and the worker's CPF (sequence 1 unless
// --seq names another).
TEST_P(ComandosESocialXmlTeste, ProcessoTrabalhistaDaDemonstracao) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2500", "--process", "00012349520245020001",
                   "--cpf", "123.456.789-09"}),
            kSaidaSucesso)
      << erros_.str();
  for (const char* trecho : {"<nrProcTrab>00012349520245020001</nrProcTrab>", "<codMunic>3550308</codMunic>",
                             "<cpfTrab>12345678909</cpfTrab>", "<ideSeqTrab>1</ideSeqTrab>", "<matricula>DEMO0001</matricula>",
                             "<remuneracao><dtRemun>2024-02-01</dtRemun><vrSalFx>3000.00</vrSalFx>", "<observacoes>",
                             "<idePeriodo><perRef>2024-03</perRef>"})
    EXPECT_THAT(saida_.str(), HasSubstr(trecho));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtProcTrab"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2500", "--cpf", "123.456.789-09"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe o número do processo trabalhista com --process"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-1000", "--seq", "2"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --seq não se aplica ao evento S-1000"));
}

// The demo lawsuit's payment by its number and date (month and year or a
// day of the month), signed; the date is required.
TEST_P(ComandosESocialXmlTeste, TributosDoProcessoTrabalhistaDaDemonstracao) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  for (const char* data : {"01/03/2025", "03/2025"}) {
    SCOPED_TRACE(data);
    ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2501", "--process", "00012349520245020001",
                     "--date", data}),
              kSaidaSucesso)
        << erros_.str();
    for (const char* trecho : {"<perApurPgto>2025-03</perApurPgto>", "<ideSeqProc>1</ideSeqProc>",
                               "<ideTrab cpfTrab=\"12345678909\">", "<infoCRIRRF tpCR=\"593656\" vrCR=\"150.00\"/>"})
      EXPECT_THAT(saida_.str(), HasSubstr(trecho));
    EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtContProc"));
  }
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "S-2501", "--process", "00012349520245020001"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a competência do pagamento com --date"));
}

// A recorded transaction gives its event, operation, key rows and validity:
// the event the XML step would make of it, nothing stored.
TEST_P(ComandosESocialXmlTeste, EventoDeUmaTransacaoGravada) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  using bookkeeping::teste::InserirTransacao;
  InserirTransacao(Conexao(), 1, 9001, "S-1010", bookkeeping::kStatusAgendada, nullptr, bookkeeping::kOperacaoAlteracao);
  InserirTransacao(Conexao(), 1, 9002, "S-1020", bookkeeping::kStatusAgendada);
  InserirTransacao(Conexao(), 1, 9003, "S-1070", bookkeeping::kStatusAgendada, nullptr, bookkeeping::kOperacaoExclusao);
  for (const char* sql :
       {"UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = '2025-02-01' WHERE CODIGOESOCIALTRANSACAO = 9001",
        "INSERT INTO ESOCIALDADOSS1010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOEVENTO, CODIGOSERVICO, "
        "IDETABRUBREXTERIOR) VALUES (1, 9001, 1, 0, 'N')",
        "INSERT INTO ESOCIALDADOSS1020 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOLOTACAO) VALUES (1, 9002, 1)",
        "INSERT INTO ESOCIALDADOSS1070 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOPROCESSOJUDADM) VALUES (1, 9003, 3)"})
    Conexao().Executar(sql);
  struct Caso {
    const char* transacao;
    const char* elemento;
    const char* trecho;
  };
  for (const Caso& c : {Caso{"9001", "evtTabRubrica",
                             "<alteracao><ideRubrica><codRubr>1</codRubr><ideTabRubr>N</ideTabRubr>"
                             "<iniValid>2024-01</iniValid></ideRubrica>"},
                        Caso{"9002", "evtTabLotacao", "<inclusao><ideLotacao><codLotacao>1</codLotacao>"},
                        Caso{"9003", "evtTabProcesso", "<exclusao><ideProcesso><tpProc>2</tpProc>"}}) {
    SCOPED_TRACE(c.transacao);
    ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", c.transacao}), kSaidaSucesso) << erros_.str();
    EXPECT_THAT(saida_.str(), HasSubstr(c.trecho));
    EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), c.elemento));
  }
  EXPECT_THAT(saida_.str(), Not(HasSubstr("dadosProc")));
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", "9001", "--event", "S-1010"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<novaValidade><iniValid>2025-02</iniValid></novaValidade>"));
  EXPECT_EQ(Conexao().Abrir("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO IN "
                            "(9001, 9002, 9003)")->IsEmpty(),
            true)
      << "nothing stored";

  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", "9002", "--event", "S-1010"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("A transação 9002 é do evento S-1020, não do S-1010."));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", "9002", "--lotacao", "1"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --lotacao não se aplica com --transaction"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", "77777"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("A empresa 1 não tem a transação 77777."));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", "x"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Transação inválida: x"));
}

// With the monitor on, the transaction registry's utility runs the four
// automatic controllers by name for the company; the leave that ended
// yesterday is flagged, its alteration scheduled as an S-2230, and the
// event's XML carries the leave's end.
TEST_P(ComandosESocialXmlTeste, FimDeAfastamentoDoPassoAutomatico) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  Conexao().Executar("UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = 1");
  Conexao().Executar("UPDATE ESOCIALCFGSERVICO SET ATIVO = '1'");
  const fw::TnData ontem = fw::TnData::Hoje().SomarDias(-1);
  Conexao().Executar(
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, PERDEVALETRANSP, PERDEDSR, "
      "PERDEFERIAS, ORIGEMDADO, ENVIARDATATERMINOESOCIAL, DATATERMINO, ENVIOUAFASTAMENTOESOCIAL) "
      "VALUES (1, 1, :INICIO, 1, 21, '0', '0', '0', 2, '1', :FIM, '0')",
      {{"INICIO", ontem.SomarDias(-9)}, {"FIM", ontem}});
  ASSERT_EQ(Rodar({"run", "TnRuvDPeSocial", "--param", "pOperacao=11", "--param", "pCodigoEmpresa=1", "--param", "pCompet=12/2026", "--param", "pEvento=S-2230"}), kSaidaSucesso)
      << erros_.str();
  for (const char* linha : {"Processando Contrato Experiência", "Processando Aviso Prévio Futuro",
                            "Processando Afastamentos", "Processando Dependentes de IR"})
    EXPECT_THAT(saida_.str(), HasSubstr(linha));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("não registrada")));
  const auto transacao = Conexao().Abrir(
      "SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-2230' AND "
      "STATUS = 0 AND OPERACAO = 2");
  ASSERT_FALSE(transacao->Fields(0).EhNulo());
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", transacao->Fields(0).ComoString()}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<fimAfastamento><dtTermAfast>" + ontem.ParaTextoISO() +
                                      "</dtTermAfast></fimAfastamento>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtAfastTemp"));
}

// The demo's EFD-Reinf events, signed with its certificate and validated:
// the taxpayer with its contact, the SCP, process 3, the closings of
// 03/2025 (no series 2000 event of the month: every flag "N"); the R-4010
// the periodic generation records prints through --transaction; an option
// an event does not take, or a key it lacks, is refused.
TEST_P(ComandosESocialXmlTeste, EventosDaEFDReinfDaDemonstracao) {
  bookkeeping::TnControleCertificadoDigital::Registrar(Conexao(), 1, cert_.pfx, cert_.senha);
  struct Caso {
    std::vector<std::string> opcoes;
    const char* elemento;
    const char* trecho;
  };
  for (const Caso& c : {
           Caso{{"--event", "R-1000"}, "evtInfoContri",
                "<contato><nmCtt>Ana Demonstração</nmCtt><cpfCtt>52998224725</cpfCtt>"},
           Caso{{"--event", "R-1050", "--entity", "33.555.777/0001-71"}, "evtTabLig",
                "<tpEntLig>4</tpEntLig><cnpjLig>33555777000171</cnpjLig>"},
           Caso{{"--event", "R-1070", "--process-code", "3"}, "evtTabProcesso",
                "<tpProc>2</tpProc><nrProc>00012345420254036100</nrProc>"},
           Caso{{"--event", "R-2098", "--compet", "03/2025"}, "evtReabreEvPer", "<perApur>2025-03</perApur>"},
           Caso{{"--event", "R-2099", "--compet", "03/2025"}, "evtFechaEvPer",
                "<infoFech><evtServTm>N</evtServTm><evtServPr>N</evtServPr><evtAssDespRec>N</evtAssDespRec>"
                "<evtAssDespRep>N</evtAssDespRep><evtComProd>N</evtComProd><evtCPRB>N</evtCPRB><evtAquis>N</evtAquis>"},
           Caso{{"--event", "R-4099", "--compet", "03/2025"}, "evtFech", "<fechRet>0</fechRet>"},
           Caso{{"--event", "R-4099", "--compet", "03/2025", "--key", "INDICATIVOEVENTO=1"}, "evtFech",
                "<fechRet>1</fechRet>"},
           Caso{{"--event", "R-4040", "--compet", "03/2025"}, "evtBenefNId", "<vlrLiq>1000,00</vlrLiq>"},
       }) {
    SCOPED_TRACE(c.elemento);
    std::vector<std::string> argumentos{"esocial", "xml", "--company", "1"};
    argumentos.insert(argumentos.end(), c.opcoes.begin(), c.opcoes.end());
    ASSERT_EQ(Rodar(argumentos), kSaidaSucesso) << erros_.str();
    EXPECT_THAT(saida_.str(), HasSubstr(c.trecho));
    EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), c.elemento, "id"));
  }
  ASSERT_EQ(Rodar({"run", "TnRuvDPEFDReinfGerarEventosPeriodicos", "--company", "1", "--param", "pCodigoEmpresa=1",
                   "--param", "pCompetencia=03/2025", "--param", "pEventos=8"}),
            kSaidaSucesso) << erros_.str();
  auto r4010 = Conexao().Abrir(
      "SELECT MIN(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSR4010 D ON D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'R-4010' AND "
      "D.INSCRFEDERAL = '123.456.789-09'");
  ASSERT_FALSE(r4010->Fields(0).EhNulo());
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--transaction", r4010->Fields(0).ComoString()}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("schemas/evt4010PagtoBeneficiarioPF/v2_01_02\">"));
  EXPECT_THAT(saida_.str(), HasSubstr("<natRend>13002</natRend><infoPgto><dtFG>2025-03-10</dtFG>"
                                      "<vlrRendBruto>5000,00</vlrRendBruto><vlrRendTrib>5000,00</vlrRendTrib>"
                                      "<vlrIR>505,64</vlrIR>"));
  EXPECT_TRUE(VerificaComXmlsec1(saida_.str(), "evtRetPF", "id"));
  ASSERT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "R-4010", "--compet", "03/2025", "--beneficiary",
                   "987.654.321-00"}),
            kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("<natRend>12001</natRend>"));

  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "R-4010", "--compet", "03/2025"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe o beneficiário"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "R-1050"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("--entity"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "R-4040", "--compet", "03/2025", "--beneficiary",
                   "12345678909"}),
            kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("A opção --beneficiary não se aplica ao evento R-4040"));
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "R-2099"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("--compet"));
  Conexao().Executar("UPDATE ESOCIALCFG SET CPFCONTATOREINF = NULL");
  EXPECT_EQ(Rodar({"esocial", "xml", "--company", "1", "--event", "R-1000"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("ESOCIALCFG.CPFCONTATOREINF"));
}

TAVIREL_NOS_DOIS_MOTORES(ComandosESocialXmlTeste);

}  // namespace
}  // namespace nComandosESocialXml_U_test
}  // namespace host
