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

namespace host {
namespace nComandosGuiaSindical_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

// The union guides through `tavirel` on the demo company, as a person at the
// command line runs them.
class GuiaSindicalPelaLinhaDeComandoTeste : public teste::TnHostNoDemo {
 protected:
  void SetUp() override {
    TnHostNoDemo::SetUp();
    if (IsSkipped()) return;
    for (const char* t : {"DEBITOSINDICAL", "CREDITOINDEVSINDICAL"})
      Conexao().Executar(std::string("DELETE FROM ") + t);
  }
  int Rodar(const char* classe, const std::vector<std::string>& params,
            const std::vector<std::string>& mais = {}) {
    std::vector<std::string> a = {"run",           classe,    "--company",    "1",
                                  "--compet-from", "03/2025", "--compet-to", "03/2025"};
    for (const std::string& p : params) a.insert(a.end(), {"--param", p});
    a.insert(a.end(), mais.begin(), mais.end());
    return Tavirel(a);
  }
};

TEST_P(GuiaSindicalPelaLinhaDeComandoTeste, ClassesMenusEGeracao) {
  // Neither listing takes a database.
  const std::string banco = TnHostEmTeste::banco_;
  TnHostEmTeste::banco_.clear();
  ASSERT_EQ(Tavirel({"classes"}), kSaidaSucesso) << erros_.str();
  for (const char* classe : {"TnruvDPCalculoGRCSEmp", "TnruvDPCalculoGRCSFunc", "nDurnRRDebitoSindical"})
    EXPECT_THAT(saida_.str(), HasSubstr(classe));
  ASSERT_EQ(Tavirel({"menu", "--search", "Cálculo"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Impostos\\Sindicais\\Cálculo Empresas [actTnruvDPCalculoGRCSEmp]"));
  EXPECT_THAT(saida_.str(), HasSubstr("Impostos\\Sindicais\\Cálculo Funcionários [actTnruvDPCalculoGRCSFunc]"));
  TnHostEmTeste::banco_ = banco;

  // The employers' guide of 03/2025 with its statement saved where the operator says.
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("guia-sindical-" + std::to_string(GetParam()));
  std::filesystem::remove_all(pasta);
  ASSERT_EQ(Rodar("TnruvDPCalculoGRCSEmp", {"pCompet=03/2025", "pImprimiRel=2"}, {"--files", pasta.string()}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Geração GRCS Empresa"));
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, VALORDEBITO FROM DEBITOSINDICAL"), "2,860.00;");
  std::ifstream arquivo(pasta / "DebitosSindicais_2025-03.txt");
  std::stringstream texto;
  texto << arquivo.rdbuf();
  EXPECT_THAT(texto.str(), HasSubstr("Sindicato 0002 - Sindicato do Comércio Varejista"));
  std::filesystem::remove_all(pasta);

  // The workers' guides of a union with nothing withheld: the warning, nothing generated.
  ASSERT_EQ(Rodar("TnruvDPCalculoGRCSFunc", {"pDataInicial=01/03/2025", "pDataFinal=31/03/2025", "TipoGRCS1=1",
                                              "Sinds=3"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Nenhuma empresa encontrada para Geração GRCS."));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOSINDICAL WHERE CODIGOSIND = 3"), "0;");
  EXPECT_EQ(Rodar("TnruvDPCalculoGRCSFunc", {"pDataInicial=01/03/2025", "TipoGRCS1=1"}), kSaidaFalha);
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("O campo Data Final é obrigatório"));
}

TAVIREL_NOS_DOIS_MOTORES(GuiaSindicalPelaLinhaDeComandoTeste);

// The workers' union guide panel as the web client drives it: contracts and
// unions go with the companies, a group switches the companies off.
class GuiaSindicalNaWebTeste : public teste::TnProcessoWebDemo {};

TEST_F(GuiaSindicalNaWebTeste, ContratosESindicatosSeguemAsEmpresas) {
  const json aberto = Operar("process.open", {{"action", "actTnruvDPCalculoGRCSFunc"}});
  ASSERT_EQ(aberto["state"], "done") << aberto.dump();
  instancia_ = aberto["result"]["instance"];
  const json& params = aberto["result"]["params"];
  EXPECT_EQ(Item(params, "Funcs")["hint"], "Código do COntrato dos Funcionários");
  json r = Digitar("Empresas", "1");
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_TRUE(Item(r["result"]["params"], "Funcs")["enabled"]);
  r = Digitar("Empresas", "");
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_FALSE(Item(r["result"]["params"], "Funcs")["enabled"]);
  EXPECT_FALSE(Item(r["result"]["params"], "Sinds")["enabled"]);
  r = Digitar("Empresas", "1");
  EXPECT_TRUE(Item(r["result"]["params"], "Sinds")["enabled"]);
  r = Digitar("CodigoGrupoProc", "7");
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_FALSE(Item(r["result"]["params"], "Empresas")["enabled"]);
  EXPECT_EQ(Item(r["result"]["params"], "Empresas")["value"], "");
  Operar("module.close", {});
}

}  // namespace
}  // namespace nComandosGuiaSindical_U_test
}  // namespace host
