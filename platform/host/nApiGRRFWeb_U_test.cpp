// The GRRF through the web host, on the demo: the run writes no server file
// but offers "GRRF.RE" to the session, fetched through the API as the web
// client downloads it: Latin-1, records of 360 characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nServeDemoHostTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace host {
namespace nApiGRRFWeb_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;

constexpr const char* kAcaoGRRF = "actTnruvDPGerarGRRF";

fw::TnValor Data(const char* br) { return fw::TnValor(*fw::TnData::LerBR(br)); }
fw::TnValor Dec(const char* texto) { return fw::TnValor(fw::TnDecimal::DeTexto(texto)); }

// The demo's terminations fall under FGTS Digital: Ana (contract 1) is
// dismissed on 29/02/2024, before it, and the responsible accountant's
// e-mail holds a letter that UTF-8 writes in two bytes.
class ApiGRRFWebTest : public teste::TnServeDemo {
 protected:
  void SetUp() override {
    TnServeDemo::SetUp();
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    fw::teste::InserirLinhaMinima(*conexao, "RESCISAO",
                                  {{"CODIGOEMPRESA", fw::TnValor(1)},
                                   {"CODIGOFUNCCONTR", fw::TnValor(1)},
                                   {"COMPLEMENTAR", fw::TnValor(1)},
                                   {"TIPORESCISAO", fw::TnValor(1)},
                                   {"CODIGOCAUSA", fw::TnValor(2)},
                                   {"DATARESC", Data("29/02/2024")},
                                   {"DATAPGTORESC", Data("08/03/2024")},
                                   {"TIPOAFASTSEFIP", fw::TnValor("I1")},
                                   {"CODIGOSAQUE", fw::TnValor(1)},
                                   {"AVISOPREVIO", fw::TnValor(2)},
                                   {"REPOSICAOVAGA", fw::TnValor("0")},
                                   {"REMMES", Dec("4500.00")},
                                   {"VALORMES", Dec("390.00")},
                                   {"REMMULTA", Dec("3000.00")},
                                   {"VALORMULTA", Dec("1200.00")}});
    conexao->Executar("UPDATE CONTADOR SET EMAIL = :E WHERE CODIGOCONT = 1", {{"E", fw::TnValor("joão@contab.demo")}});
  }
  json Gerar(const teste::TnSessaoWeb& s, const char* de, const char* ate) {
    const json aberto = Operar(s, "POST", std::string("/api/processes/") + kAcaoGRRF);
    EXPECT_EQ(aberto["state"], "done") << aberto.dump();
    return Operar(s, "POST", "/api/instances/" + aberto["result"]["instance"].get<std::string>() + "/run",
                  {{"params",
                    {{"pDataRecol", "09/03/2024"},
                     {"pDataInicial", de},
                     {"pDataFinal", ate},
                     {"Empresas", "1"},
                     {"pRespArq", "1"},
                     {"pPessoaContato", "1"}}}});
  }
};

// The same in the web build and without it.
TEST_F(ApiGRRFWebTest, ArquivoOferecidoABaixarPelaSessao) {
  for (const bool cloud : {false, true}) {
    SCOPED_TRACE(cloud ? "--cloud" : "sem --cloud");
    Servir(cloud ? std::vector<std::string>{"--cloud"} : std::vector<std::string>{});
    const teste::TnSessaoWeb ana = Entrar();
    SelecionarDemo(ana);
    const json r = Gerar(ana, "01/02/2024", "29/02/2024");
    ASSERT_EQ(r["state"], "done") << r.dump();
    ASSERT_EQ(r["result"]["files"].size(), 1u) << r.dump();
    const json arquivo = r["result"]["files"][0];
    EXPECT_EQ(arquivo["name"], "GRRF.RE");
    EXPECT_EQ(arquivo["type"], "text/plain; charset=ISO-8859-1");

    const TnRespostaWeb baixado = Pedir(ana, "GET", "/api/files/" + arquivo["id"].get<std::string>());
    ASSERT_EQ(baixado.status, 200) << baixado.corpo;
    EXPECT_EQ(baixado.tipo, "text/plain; charset=ISO-8859-1");
    const std::string& texto = baixado.corpo;
    EXPECT_EQ(arquivo["size"], texto.size());
    // 00, 10, 40 and 90: CRLF after each record but the trailer.
    ASSERT_EQ(texto.size(), 4u * 360u + 3u * 2u) << texto;
    std::vector<std::string> registros;
    for (std::size_t i = 0; i < 4; ++i) {
      registros.push_back(texto.substr(i * 362, 360));
      EXPECT_EQ(registros.back().back(), '*') << i;
      if (i < 3) {
        EXPECT_EQ(texto.substr(i * 362 + 360, 2), "\r\n") << i;
      }
    }
    EXPECT_EQ(registros[0].substr(0, 2), "00");
    EXPECT_EQ(registros[0].substr(231, 16), "jo\xE3o@contab.demo") << "Latin-1, one byte a letter";
    EXPECT_EQ(registros[1].substr(0, 2), "10");
    EXPECT_EQ(registros[2].substr(0, 2), "40");
    EXPECT_EQ(registros[2].substr(164, 8), "29022024");
    EXPECT_EQ(registros[3].substr(0, 2), "90");
    EXPECT_EQ(texto.find('\xC3'), std::string::npos) << "no UTF-8 left";

    // The run's messages name the file offered, never a server path.
    const std::string mensagens = r.dump();
    EXPECT_NE(mensagens.find("GRRF.RE"), std::string::npos) << mensagens;
    EXPECT_EQ(mensagens.find("temp"), std::string::npos) << mensagens;

    // The demo's February 2025 falls under FGTS Digital: nothing offered.
    const json fgtsDigital = Gerar(ana, "01/02/2025", "28/02/2025");
    ASSERT_EQ(fgtsDigital["state"], "done") << fgtsDigital.dump();
    EXPECT_TRUE(fgtsDigital["result"].value("files", json::array()).empty()) << fgtsDigital.dump();
  }
}

}  // namespace
}  // namespace nApiGRRFWeb_U_test
}  // namespace host
