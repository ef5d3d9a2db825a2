/*
 * Checks the DCTFWeb route at two levels. The free functions that build the observation, status
 * and error line are run over small tables of items, with no server or database. The service
 * fixture then takes one declaration through send, poll and download against a loopback HTTPS
 * server and the demo database. Each step there relies on the one before, because it lists rows by
 * the status just written. Replies are queued ahead of the call that consumes them, and the
 * recorded requests keep adding up through the test.
 */
#include "nRuvTipoIntegracaoDCTFWeb_U.h"

#include <gtest/gtest.h>

#include <string>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "corvane/guides/api/nRuvDPControllerControleTransmissao_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvTipoIntegracaoDCTFWeb_U_test {

using namespace fw;
namespace {

// The three amounts default to 0, so a case that leaves them out is decided by its texts alone: a
// balance of 0 never passes the balance test.
TResponseStatusDCTFWebDados Item(const char* etapa, const char* status, const char* mensagem, double saldo = 0,
                                 double debito = 0, double margem = 0) {
  TResponseStatusDCTFWebDados i;
  i.id = 7;
  i.etapa = etapa;
  i.status = status;
  i.mensagem = mensagem;
  i.saldoPagarCapturadoEcac = saldo;
  i.valorDebitoGestaoContabil = debito;
  i.margemErroSaldoPagar = margem;
  return i;
}

// The waiting note for the queue received in any letter case, "ã" too; the
// status and message only when not blank.
TEST(StatusDCTFWeb, ObservacaoDaEtapaStatusEMensagem) {
  struct Caso {
    TResponseStatusDCTFWebDados item;
    const char* observacao;
  };
  // The last case has an etapa that is only the beginning of the awaited one and must not get the
  // note, so the match is on the whole text. Its status of two spaces counts as blank and leaves
  // no " - Status: " behind.
  const Caso casos[] = {
      {Item("fila de transmissão recebida", "", ""),
       "Etapa: fila de transmissão recebida - Aguarde! Consulta da Guia a partir de 18hrs"},
      {Item("FILA DE TRANSMISSÃO RECEBIDA", "Processando", " "),
       "Etapa: FILA DE TRANSMISSÃO RECEBIDA - Status: Processando - Aguarde! Consulta da Guia a partir de 18hrs"},
      {Item("Transmitida", "erro", "Certificado vencido"),
       "Etapa: Transmitida - Status: erro - Mensagem: Certificado vencido"},
      {Item("Fila de Transmissão", "  ", "x"), "Etapa: Fila de Transmissão - Mensagem: x"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ObservacaoStatusDCTFWeb(c.item), c.observacao);
}

TEST(StatusDCTFWeb, ObservacaoNuncaPassaDeQuinhentosCaracteres) {
  const std::string longa(600, 'a');
  // The texts before the message take 33 characters ("Etapa: E" 8, " - Status: S" 12, " -
  // Mensagem: " 13), so 467 of the 600 letters remain.
  EXPECT_EQ(ContarCaracteresUTF8(ObservacaoStatusDCTFWeb(Item("E", "S", longa.c_str()))), 500u);
  std::string ces;
  for (int i = 0; i < 600; ++i) ces += "ç";
  // "ç" takes two bytes in UTF-8, so this tells a cut by characters from a cut by bytes: 21
  // characters of prefix and 479 "ç" make 500 characters in 979 bytes. The last two bytes must
  // still form a whole letter.
  const std::string cortada = ObservacaoStatusDCTFWeb(Item("E", "", ces.c_str()));
  EXPECT_EQ(ContarCaracteresUTF8(cortada), 500u);
  EXPECT_EQ(cortada.substr(cortada.size() - 2), "ç");
}

// The balance test first (never for a balance of 0), then the status text in
// any letter case.
TEST(StatusDCTFWeb, StatusPeloSaldoEPeloTexto) {
  struct Caso {
    TResponseStatusDCTFWebDados item;
    TnStatusGuiaAutomatizada status;
  };
  // With debt 100 and margin 5 the limit is 105: 105.01 is above it and overrides SUCESSO, while
  // 105.00 only equals it and leaves the text to decide. In the third case 0 is above -15, yet a
  // balance of 0 skips the test. The spaces around "erro" are ignored.
  const Caso casos[] = {
      {Item("E", "SUCESSO", "", 105.01, 100, 5), TnStatusGuiaAutomatizada::sVerificar},
      {Item("E", "SUCESSO", "", 105.00, 100, 5), TnStatusGuiaAutomatizada::sConcluido},
      {Item("E", "sucesso", "", 0, -10, -5), TnStatusGuiaAutomatizada::sConcluido},
      {Item("E", " erro ", "", 0, 0, 0), TnStatusGuiaAutomatizada::sVerificar},
      {Item("E", "Em processamento", "", 0, 0, 0), TnStatusGuiaAutomatizada::sProcessando},
      {Item("E", "", "", 0, 0, 0), TnStatusGuiaAutomatizada::sProcessando},
  };
  for (const Caso& c : casos) EXPECT_EQ(StatusDoItemDCTFWeb(c.item), c.status) << c.item.status;
}

TEST(StatusDCTFWeb, ErroDeLinhaComEmpresaEMarcador) {
  EXPECT_EQ(ErroLinhaDCTFWeb(3, "03/2025", kMsgGuiaNaoEncontrada),
            "3<|>Tipo Apuração: DCTFWeb - Mensal | Competência: 03/2025 | Mensagem: Guia não encontrada!");
}

// The expiry lies far ahead so that one token serves the whole test; the request counts below
// depend on it being asked for once.
constexpr const char* kTokenGuiasTeste =
    R"({"sucesso":true,"dados":{"acessToken":"tk-guias","expiresIn":"2999-01-01T00:00:00"},"mensagens":[]})";

// The demo's guide list against the guide service played by the loopback
// server: the scheduled 04/2025 DCTFWeb row queued, polled and downloaded.
class DCTFWebServicoTeste : public fw::teste::TnTesteModulo {
 public:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // The base may skip the test, and the body then doesn't run; rest_ stays null, which TearDown
    // accepts.
    if (IsSkipped()) return;
    rest_ = std::make_unique<corvane::teste::TnAmbienteRestTeste>("dctfweb");
    const std::string ca = rest_->pasta + "/ca.pem";
    // The temporary stream closes at the end of this statement, so the certificate is fully
    // written before its path goes into the settings.
    std::ofstream(ca) << rest_->servidor.CertificadoPEM();
    auto& v = rest_->variaveis;
    v.Definir(kConfigApiGuiasUrl, rest_->servidor.Endereco("/api/"));
    v.Definir(kConfigApiGuiasChave, "A1B2C3D4E5F60718293A4B5C6D7E8F9012345678");
    v.Definir(kConfigApiGuiasCA, ca);
    v.Remover(kConfigApiGuiasHomologacao);
    v.Definir(kConfigInscricaoCliente, "12.345.678/0001-99");
    v.Definir("TAVIREL_CODIGO_CLIENTE", "777");
    // Queued before any reply of a test because the client asks for its token first; the test's
    // own requests therefore start at index 1.
    rest_->servidor.Enfileirar({200, kTokenGuiasTeste, "application/json"});
  }
  void TearDown() override {
    rest_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  // The rows of a status, as the guide processes load them.
  TnClientDataSet& Lista(const char* status) {
    // Each call runs the query again, so the list reflects the statuses written by the previous
    // step.
    auto& l = Abrir<TnRuvDPControllerControleTransmissao>("TnRuvDPControllerControleTransmissao");
    l.SetControlValues("pStatus", status);
    EXPECT_EQ(Erro([&] { l.Processar(); }), "");
    return l.nClientDataSet();
  }
  void Responder(const std::string& corpo) { rest_->servidor.Enfileirar({200, corpo, "application/json"}); }
  std::string Procurador() {
    const std::string s = Linhas("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    // Linhas ends each row with ";", which is dropped here to leave the bare registration number.
    return s.substr(0, s.size() - 1);
  }
  std::unique_ptr<corvane::teste::TnAmbienteRestTeste> rest_;
};

TEST_P(DCTFWebServicoTeste, EnviaConsultaEBaixaPelaFila) {
  auto dctf = TnRuvTipoIntegracaoGuiaAutomatizada::New<TnRuvTipoIntegracaoDCTFWeb>();
  // The proxy comes back with a space on each side, so the row is matched only if the reply's
  // value is trimmed.
  Responder(R"({"sucesso":true,"dados":[{"id":501,"competencia":"04/2025","categoria":40,"procuradorPessoaJuridica":" )" +
            Procurador() + R"( "}],"mensagens":[]})");
  dctf->SetDataSet(&Lista("0")).EnviarRegistro();
  EXPECT_EQ(Linhas("SELECT CODIGOAPI, TIPOENVIOAPI, STATUS FROM LISTAGUIAAUTOMATIZADA WHERE COMPET = '2025-04-01'"
                   " AND TIPOAPURACAO = 40"),
            "501,1,1;");
  auto pedidos = rest_->servidor.Pedidos();
  // One request for the token and one for the send.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].caminho, "/api/Transmissao/enviar-fila");
  EXPECT_NE(pedidos[1].corpo.find(R"("competencia":"04/2025")"), std::string::npos);

  // Polled once per id; the etapa in lower case gets the waiting note and
  // "erro" counts as ERRO.
  Responder(R"({"sucesso":true,"dados":[{"id":501,"etapa":"fila de transmissão recebida","status":"erro",)"
            R"("mensagem":"","valorDebitoGestaoContabil":10,"margemErroSaldoPagar":1,"saldoPagarCapturadoEcac":0}]})");
  dctf->SetDataSet(&Lista("1")).AtualizarStatus();
  pedidos = rest_->servidor.Pedidos();
  // Only one more than before: the poll went out as a single batch and reused the token.
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(pedidos[2].metodo, "GET");
  EXPECT_EQ(pedidos[2].caminho, "/api/Transmissao/pegar-status-em-lote");  // its body: TStatusDCTFWeb's tests
  // The balance of 0 leaves the decision to the text, and "erro" gives status 2, which the next
  // lists ask for.
  EXPECT_EQ(Linhas("SELECT STATUS, OBSERVACAO FROM LISTAGUIAAUTOMATIZADA WHERE CODIGOAPI = 501"),
            "2,Etapa: fila de transmissão recebida - Status: erro - Aguarde! Consulta da Guia a partir de 18hrs;");

  // A reply without the word raises it whole.
  Responder("<html>502</html>");
  EXPECT_EQ(Erro([&] { dctf->SetDataSet(&Lista("2")).AtualizarStatus(); }), "Erro da API: <html>502</html>");

  // The guide lands at its name under the company's folder, replaced when there.
  const std::filesystem::path raiz = rest_->pasta + "/guias";
  TnClientDataSet& verificar = Lista("2");
  // The two passes send different contents under the same queue id and due date, hence the same
  // file name. Only a replaced file can hold the second content at the end.
  for (const char* conteudo : {"JVBERi0xLjQ=", "JVBERi0xLjU="}) {
    verificar.First();
    // One reply per row, since the download asks for each row's guide separately.
    for (; !verificar.Eof(); verificar.Next())
      Responder(std::string(R"({"sucesso":true,"dados":{"filaTransmissaoId":501,"dataVencimento":"2025-05-20T00:00:00",)") +
                R"("guia":")" + conteudo + R"("}})");
    std::vector<std::string> erros;
    dctf->SetDataSet(&verificar).SetarListaErros(&erros).BaixarGuia(raiz.string());
    EXPECT_TRUE(erros.empty());
  }
  std::ifstream pdf(raiz / "Empresa_1" / "DCTFWeb_Fila_501_Vencimento_20-05-2025.pdf", std::ios::binary);
  std::stringstream lido;
  lido << pdf.rdbuf();
  EXPECT_EQ(lido.str(), "%PDF-1.5");

  // A reply without the guide is the row's error, gathered or raised alone.
  std::vector<std::string> erros;
  verificar.First();
  for (; !verificar.Eof(); verificar.Next()) Responder(R"({"sucesso":true,"dados":null})");
  dctf->SetDataSet(&verificar).SetarListaErros(&erros).BaixarGuia(raiz.string());
  // Stops the test here when the list is empty, as the next lines read its first element.
  ASSERT_FALSE(erros.empty());
  EXPECT_EQ(erros[0].substr(0, 5), "1<|>T");
  EXPECT_NE(erros[0].find("Guia não encontrada!"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(DCTFWebServicoTeste);

}  // namespace
}  // namespace nRuvTipoIntegracaoDCTFWeb_U_test
}  // namespace corvane
