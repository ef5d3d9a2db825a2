#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "nHostEmTeste_U.h"

namespace host {
namespace nComandosPlanilha_U_test {

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A workbook template run by the spreadsheet module through `tavirel run`.
class PlanilhaPelaLinhaDeComandoTeste : public teste::TnHostNoDemo {
 protected:
  void SetUp() override {
    TnHostNoDemo::SetUp();
    if (IsSkipped()) return;
    std::string modelo = (fs::temp_directory_path() / "tavirel-planilha-XXXXXX").string();
    ASSERT_NE(mkdtemp(modelo.data()), nullptr);
    pasta_ = modelo;
    fs::create_directories(pasta_ / "saida");
  }
  void TearDown() override {
    std::error_code ignorado;
    if (!pasta_.empty()) fs::remove_all(pasta_, ignorado);
    TnHostNoDemo::TearDown();
  }
  fs::path Modelo(const std::string& texto) {
    const fs::path arquivo = pasta_ / "modelo.json";
    std::ofstream(arquivo) << texto;
    return arquivo;
  }
  int Rodar(const fs::path& arquivo) {
    saida_.str("");
    erros_.str("");
    return Tavirel({"run", "TnDMPlanilha", "--param", "pArquivo=" + arquivo.string(), "--files", (pasta_ / "saida").string()});
  }
  fs::path pasta_;
};

TEST_P(PlanilhaPelaLinhaDeComandoTeste, RecalculaListaEOfereceOResultado) {
  const std::string banco = TnHostEmTeste::banco_;  // listing the classes takes no database
  TnHostEmTeste::banco_.clear();
  ASSERT_EQ(Tavirel({"classes"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("TnDMPlanilha"));
  TnHostEmTeste::banco_ = banco;

  const fs::path arquivo = Modelo(R"json({"paginas":[{"nome":"Modelo","celulas":{
      "A1":"Total","B1":"=B2*2+C1","B2":"7","C1":"=ROUND(0.025;2)","A3":"=REPT(\"ab\";3)","A4":"=gerPAG()",
      "A5":"=1/0","A6":"=FMTNUM(1234.5;\"9.999,99\")"}}],"nomes":{"Total":"Modelo!B1"},"ativa":0})json");
  ASSERT_EQ(Rodar(arquivo), kSaidaSucesso) << erros_.str() << saida_.str();
  const std::string saida = saida_.str();
  for (const char* linha : {"Modelo!A1 = Total", "Modelo!B1 = 14.03", "Modelo!B2 = 7", "Modelo!C1 = 0.03",
                            "Modelo!A3 = ababab", "Modelo!A4 = Modelo", "Modelo!A5 = #DIV/0!", "Modelo!A6 = 1.234,5"})
    EXPECT_THAT(saida, HasSubstr(linha));
  EXPECT_TRUE(fs::exists(pasta_ / "saida" / "modelo-resultado.json"));
  EXPECT_TRUE(fs::exists(pasta_ / "saida" / "modelo-resultado.xlsx"));
  std::ifstream json(pasta_ / "saida" / "modelo-resultado.json");
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(json), {}), HasSubstr("\"B1\": \"=B2*2+C1\""));
}

TEST_P(PlanilhaPelaLinhaDeComandoTeste, ArquivoMalFormadoRecusadoComPosicao) {
  const fs::path arquivo = Modelo(R"({"paginas":[{"nome":"Modelo" "celulas":{}}]})");
  EXPECT_NE(Rodar(arquivo), kSaidaSucesso);
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("Arquivo de planilha inválido: posição 38"));
  EXPECT_FALSE(fs::exists(pasta_ / "saida" / "modelo-resultado.json"));
}

// The payroll spreadsheet's sample template on the demo company: page Emp1
// with one row per contract of period 1, its formulas frozen.
TEST_P(PlanilhaPelaLinhaDeComandoTeste, PlanilhaDaFolhaPreencheAPaginaDaEmpresa) {
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  const fs::path exemplo =
      fs::path(raiz ? raiz : ".") / "corvane/reports/spreadsheet/exemplos/FolhaPorFuncionario.json";
  const auto rodar = [this](const fs::path& arquivo) {
    saida_.str("");
    erros_.str("");
    return Tavirel({"run", "TnRuvDMPlanilha", "--param", "pArquivo=" + arquivo.string(), "--files",
                    (pasta_ / "saida").string(), "--company", "1"});
  };
  ASSERT_EQ(rodar(exemplo), kSaidaSucesso) << erros_.str() << saida_.str();
  const std::string saida = saida_.str();
  for (const char* linha : {"Emp1!C7 = Ana Souza", "Emp1!D7 = 3000", "Emp1!C8 = Bruno Lima", "Emp1!D8 = 2200",
                            "Emp1!C9 = Carla Ferreira", "Emp1!D9 = 900"})
    EXPECT_THAT(saida, HasSubstr(linha));
  EXPECT_THAT(saida, ::testing::Not(HasSubstr("Emp1!A10")));
  std::ifstream json(pasta_ / "saida" / "FolhaPorFuncionario-resultado.json");
  const std::string resultado(std::istreambuf_iterator<char>(json), {});
  const auto emp1 = resultado.find("\"Emp1\"");
  ASSERT_NE(emp1, std::string::npos);
  EXPECT_EQ(resultado.find("\"=", emp1), std::string::npos);  // no formula left on the page

  EXPECT_NE(rodar(Modelo(R"({"paginas":[{"nome":"Modelo","celulas":{"B2":"1"}}],"nomes":{"PeriodoCalculo":"Modelo!B2"}})")),
            kSaidaSucesso);
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("Empresas não informada"));
}

TAVIREL_NOS_DOIS_MOTORES(PlanilhaPelaLinhaDeComandoTeste);

}  // namespace
}  // namespace nComandosPlanilha_U_test
}  // namespace host
