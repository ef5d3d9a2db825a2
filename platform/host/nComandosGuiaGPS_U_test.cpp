#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "nHostEmTeste_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"

namespace host {
namespace nComandosGuiaGPS_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

// The demo company's GPS of 03/2025 printed through `tavirel`, as a person
// at the command line asks for the guide and for its emission with the bar code.
class GuiaGPSPelaLinhaDeComandoTeste : public teste::TnHostNoDemo {
 protected:
  std::string Guias(const char* classe, const std::string& extensao) {
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("guia-gps-" + std::to_string(GetParam()) + extensao);
    std::filesystem::remove_all(pasta);
    EXPECT_EQ(Tavirel({"run", classe, "--param", "pDataInicial=01/03/2025", "--param", "pDataFinal=31/03/2025",
                       "--param", "pCodigoEmpresa=1", "--files", pasta.string()}),
              kSaidaSucesso)
        << erros_.str();
    std::string todas;
    if (std::filesystem::exists(pasta))
      for (const auto& arquivo : std::filesystem::directory_iterator(pasta)) {
        EXPECT_EQ(arquivo.path().extension(), extensao);
        EXPECT_EQ(arquivo.path().filename().string().rfind("GPS_1_", 0), 0u) << arquivo.path();
        std::ifstream f(arquivo.path());
        std::stringstream t;
        t << f.rdbuf();
        todas += t.str();
      }
    std::filesystem::remove_all(pasta);
    return todas;
  }
};

TEST_P(GuiaGPSPelaLinhaDeComandoTeste, GuiaEEmissaoDoMesDaDemonstracao) {
  const std::string banco = TnHostEmTeste::banco_;
  TnHostEmTeste::banco_.clear();
  ASSERT_EQ(Tavirel({"menu", "--search", "GPS"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Impostos\\INSS\\GPS - Guia da Previdência Social [actnDurnRRDebitoGPS]"));
  EXPECT_THAT(saida_.str(), HasSubstr("Impostos\\INSS\\Emissão GPS com Código de Barras [actTnDurnDPEmitirGPS]"));
  TnHostEmTeste::banco_ = banco;

  const std::string gps = Guias("nDurnRRDebitoGPS", ".txt");
  for (const char* campo : {"3 CÓDIGO DE PAGAMENTO: 2100\n", "4 COMPETÊNCIA: 03/2025\n",
                            "5 IDENTIFICADOR: 12.345.678/0001-95\n", "ATENÇÃO: É vedada"})
    EXPECT_THAT(gps, HasSubstr(campo));
  const std::string emitida = Guias("TnDurnDPEmitirGPS", ".html");
  EXPECT_THAT(emitida, HasSubstr("<td>4 COMPETÊNCIA</td><td>03/2025</td>"));
  // The bar code carries the INSS, code 2100, the CNPJ and the competence.
  EXPECT_THAT(emitida, HasSubstr("02702100123456780001952025031</p>"));
  EXPECT_THAT(emitida, HasSubstr("<svg "));
}

TAVIREL_NOS_DOIS_MOTORES(GuiaGPSPelaLinhaDeComandoTeste);

// The same guide from the web client's panel: offered as a file to download.
class GuiaGPSNaWebTeste : public teste::TnProcessoWebDemo {};

TEST_F(GuiaGPSNaWebTeste, GuiaDeMarcoOferecidaComoArquivo) {
  const json aberto = Operar("process.open", {{"action", "actTnDurnDPEmitirGPS"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  instancia_ = aberto["result"]["instance"];
  EXPECT_EQ(Item(aberto["result"]["params"], "pChaveDebitoGPS")["caption"], "Chaves dos Débitos");
  const json r = Operar("process.run", {{"params",
                                         {{"pDataInicial", "01/03/2025"},
                                          {"pDataFinal", "31/03/2025"},
                                          {"pCodigoEmpresa", "1"}}}});
  ASSERT_EQ(r["state"], "done") << r.dump();
  ASSERT_EQ(r["result"]["files"].size(), 1u) << r.dump();
  const json arquivo = r["result"]["files"][0];
  EXPECT_EQ(arquivo["type"], "text/html; charset=UTF-8");
  fw::TnArquivoOferecido guia;
  ASSERT_TRUE(fw::ArquivosOferecidos(*contexto_).Buscar(arquivo["id"].get<std::string>(), guia));
  EXPECT_THAT(guia.conteudo, HasSubstr("GUIA DA PREVIDÊNCIA SOCIAL - GPS"));
  EXPECT_THAT(guia.conteudo, HasSubstr("<td>3 CÓDIGO DE PAGAMENTO</td><td>2100</td>"));
  Operar("module.close", {});
}

}  // namespace
}  // namespace nComandosGuiaGPS_U_test
}  // namespace host
