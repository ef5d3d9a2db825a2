/*
 * Checks the JSON bodies of the DCTFWeb requests built from rows of the guide list. Each case
 * creates an empty list dataset, appends rows through Linha, passes it to a request's FromDataSet
 * and compares the ToJson text, whole or in part. The fixture puts a fixed customer code and
 * inscription in the process environment before each test and restores the former values
 * afterwards. The second-generation case also queues replies on a loopback server and inspects the
 * calls that reached it, so its replies must be queued before the request is built.
 */
#include "nRuvDCTFWeb_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "corvane/guides/api/nRuvDPControllerControleTransmissao_U.h"
#include "corvane/guides/api/nRuvServicosGuiaTeste_U.h"
#include "corvane/guides/api/nRuvStatusDCTFWeb_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nControleOpcaoKiv_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {
namespace nRuvDCTFWeb_U_test {

using namespace fw;
namespace fs = std::filesystem;
namespace {

class DCTFWebPedidosTeste : public fw::teste::TnTesteModulo {
 public:
  // The former values are read before setenv overwrites them, and copied into strings because the
  // pointer getenv returns may not survive a later setenv.
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    for (const char* nome : {"TAVIREL_CODIGO_CLIENTE", "TAVIREL_INSCRICAO_CLIENTE"}) {
      const char* v = std::getenv(nome);
      antes_.emplace_back(nome, v ? std::optional<std::string>(v) : std::nullopt);
    }
    ::setenv("TAVIREL_CODIGO_CLIENTE", "777", 1);
    ::setenv("TAVIREL_INSCRICAO_CLIENTE", "11222333000181", 1);
  }
  void TearDown() override {
    // A variable that was unset before the test is removed again, not left as empty text, so later
    // tests in the same process see the environment as it was.
    for (const auto& [nome, valor] : antes_)
      valor ? ::setenv(nome.c_str(), valor->c_str(), 1) : ::unsetenv(nome.c_str());
    fw::teste::TnTesteModulo::TearDown();
  }
  // Appends and posts one list row with the fields these tests vary. The tolerance is fixed at
  // 5.00 and the send type at "3", so neither can split two rows into separate queue items. A
  // codigoApi of 0 leaves CODIGOAPI null.
  static void Linha(TnClientDataSet& ds, const char* compet, int apuracao, int tipoInscr, const char* procurador,
                    const char* certificado, const char* valor, std::int64_t codigoApi) {
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
    ds.FieldByName("Compet").DefinirValor(std::string(compet));
    ds.FieldByName("TIPOAPURACAO").DefinirValor(apuracao);
    ds.FieldByName("TIPOINSCR").DefinirValor(tipoInscr);
    ds.FieldByName("PROCURADORPESSOAJURIDICA").DefinirValor(std::string(procurador));
    ds.FieldByName("INSCRICAOFEDERALCERTIFICADO").DefinirValor(std::string(certificado));
    ds.FieldByName("VALORAPURACAOTAVIREL").DefinirValor(fw::teste::Dec(valor));
    ds.FieldByName("ARREDONDAMENTO").DefinirValor(fw::teste::Dec("5.00"));
    ds.FieldByName("TIPOENVIOVANTA").DefinirValor(std::string("3"));
    if (codigoApi) ds.FieldByName("CODIGOAPI").DefinirValor(static_cast<int>(codigoApi));
    ds.Post();
  }
  // Name and former value of each variable the fixture replaces; nullopt means it was not set at
  // all.
  std::vector<std::pair<std::string, std::optional<std::string>>> antes_;
};

// Two equal adjacent rows are one queue item, the same rows apart two; a
// CNO employer's 13th salary goes as category 51; the first generation of
// the portal fills "kiv" and "kiv2" stays null.
TEST_P(DCTFWebPedidosTeste, FilaAgrupaLinhasIguaisSeguidasECategoriaDoCNO) {
  auto ds = CriarDataSetListaGuia();
  // Rows one and two are equal and collapse into one item. Row three differs from them only in its
  // competence, which is enough to start another. Row four has apuração 41 with inscription kind
  // 3, hence category 51. Four rows give three items.
  Linha(*ds, "03/2025", 40, 2, "11.222.333/0001-81", "11.222.333/0001-81", "1500.10", 10);
  Linha(*ds, "03/2025", 40, 2, "11.222.333/0001-81", "11.222.333/0001-81", "1500.10", 10);
  Linha(*ds, "04/2025", 40, 2, "11.222.333/0001-81", "11.222.333/0001-81", "1500.10", 11);
  Linha(*ds, "12/2025", 41, 3, "12.345.678/0001-95", "44.555.666/0001-72", "0", 10);
  EXPECT_EQ(TDCTFWeb::New()->FromDataSet(*ds, false).ToJson(),
            corvane::teste::EsperadoTestdataGuia("dctfweb_fila.json"));
  // The status request lists each code once: 10 stands in rows one, two and four, which are not
  // all adjacent, and still appears a single time.
  EXPECT_EQ(TStatusDCTFWeb::New()->FromDataSet(*ds, false).ToJson(), R"({"transmissoesId":[10,11]})");
  // The download request reads the current row and does not search the dataset, so the cursor is
  // placed first; the last row holds code 10.
  ds->Last();
  EXPECT_EQ(TDCTFWebDownloadGuia::New()->FromDataSet(*ds, false).ToJson(), R"({"filaTransmissaoId":10})");
}

TEST_P(DCTFWebPedidosTeste, CategoriaDoCNOIdaEVolta) {
  struct Caso {
    int apuracao;
    int tipoInscr;
    int categoria;
  };
  // Only kind 3 shifts the category by ten: 40 becomes 50 and 41 becomes 51, while kinds 1 and 2
  // keep the apuração. The way back needs no kind, since 50 and 51 already tell it.
  for (const Caso& c : {Caso{40, 2, 40}, Caso{41, 2, 41}, Caso{40, 3, 50}, Caso{41, 3, 51}, Caso{40, 1, 40}}) {
    EXPECT_EQ(CategoriaDCTFWeb(c.apuracao, c.tipoInscr), c.categoria);
    EXPECT_EQ(ApuracaoDaCategoriaDCTFWeb(c.categoria), c.apuracao);
  }
}

// The second portal generation: "kiv2" with the portal's company id (the
// company registered when the portal has none) and "kiv" null; without the
// portal nothing is sent.
TEST_P(DCTFWebPedidosTeste, SegundaGeracaoDoPortalComAEmpresaDele) {
  corvane::teste::TnAmbienteRestTeste rest("kiv2");
  rest.variaveis.Definir("TAVIREL_KIV_II", "sim");
  rest.variaveis.Definir("TAVIREL_KIV_URL", "https://kiv.exemplo/api");
  rest.variaveis.Definir("TAVIREL_KIV_USUARIO", "usuario-9");
  auto ds = CriarDataSetListaGuia();
  Linha(*ds, "03/2025", 40, 2, "11.222.333/0001-81", "11.222.333/0001-81", "10", 10);
  // The second generation is switched on here but the portal is not yet set up, so building the
  // request raises the message before any call reaches the server.
  EXPECT_EQ(Erro([&] { TDCTFWeb::New()->FromDataSet(*ds, false); }), "Integração com o Vanta não configurada.");
  EXPECT_TRUE(rest.servidor.Pedidos().empty());

  corvane::teste::PortalVantaNoLoopback(rest);
  // Replies are queued in the order of the calls: an empty company list for the lookup, then the
  // registration's answer, whose id 4321 must come back as the text empresaId in the body.
  rest.servidor.Enfileirar({200, "[]", "application/json"});
  rest.servidor.Enfileirar({200, R"({"id": 4321})", "application/json"});
  const std::string corpo = TDCTFWeb::New()->FromDataSet(*ds, false).ToJson();
  EXPECT_NE(corpo.find(R"("kiv":null,"kiv2":{"url":"https://kiv.exemplo/api","listaDocumentosKiv2":[{"tipoDocumento":"3",)"
                       R"("usuarioId":"usuario-9","empresaId":"4321","subPastaId":"3","assunto":"Guias Automatizadas",)"
                       R"("observacao":""}]})"),
            std::string::npos)
      << corpo;
  auto pedidos = rest.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].caminho, "/portal/empresas");
  EXPECT_EQ(pedidos[1].metodo, "POST");
  EXPECT_NE(pedidos[1].corpo.find(R"("inscricao":"11222333000181")"), std::string::npos);
  EXPECT_EQ(pedidos[1].cabecalhos.at("authorization"), "Bearer token-do-portal");

  // A company the portal knows is not registered again.
  rest.servidor.Enfileirar({200, R"([{"id": 77, "inscricao": "11222333000181"}])", "application/json"});
  // The formatted inscription has to match the digits-only one in the reply. The total of 3 is the
  // two earlier calls plus this single lookup, so no registration followed.
  EXPECT_EQ(payroll::ValidarCadastrarEmpresaKiv("11.222.333/0001-81", TnDataHora::Agora()), 77);
  EXPECT_EQ(rest.servidor.Pedidos().size(), 3u);
}

TEST(ControleOpcaoKiv, SegundaGeracaoDesligadaSemAjuste) {
  corvane::teste::TnAmbienteVariaveisTeste v;
  // Both variables are removed first, so a value set in the shell that runs the tests can't change
  // the result. "0" counts as off; "True" counts as on, as "sim" does in the case above.
  v.Remover("TAVIREL_KIV_II");
  v.Remover("TAVIREL_KIV_URL");
  EXPECT_FALSE(payroll::ControleOpcaoKiv::EhOpcaoKivII());
  EXPECT_EQ(payroll::ControleOpcaoKiv::GetUrlKiv(), "");
  v.Definir("TAVIREL_KIV_II", "0");
  EXPECT_FALSE(payroll::ControleOpcaoKiv::EhOpcaoKivII());
  v.Definir("TAVIREL_KIV_II", "True");
  EXPECT_TRUE(payroll::ControleOpcaoKiv::EhOpcaoKivII());
}

TAVIREL_NOS_DOIS_MOTORES(DCTFWebPedidosTeste);

}  // namespace
}  // namespace nRuvDCTFWeb_U_test
}  // namespace corvane
