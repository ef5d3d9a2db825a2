/*
 * Runs the `menu` command through the test host with the arguments a person would type and checks
 * its exit code, output and errors. The fixture registers three small classes beside those the
 * libraries bring, sets the plugin folder and the log by environment variables, and takes it all
 * back at the end. Because the libraries' items are in the menu too, the tree test looks for lines
 * in relative order, while the search test compares whole outputs. After each Tavirel call, saida_
 * and erros_ hold the text of that run.
 */
#include "nComandosMenu_U.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host {
namespace nComandosMenu_U_test {

using namespace fw;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Classes a unit would register: a payroll module, its lookup twin, and a
// class of a product module the host does not run.
class TnDMMenuRescisao : public fw::TnDM {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando) {
    if (!fw::ModulosAtendem({fw::kModuloFolha}, rodando)) return;
    // The number at the head of a level gives its place and is not printed: this one shows as
    // Funcionários, then Rescisões, then the item.
    lista.Adicionar("actTnDMMenuRescisao")
        .SetCategoria("02 Funcionários\\060 Rescisões")
        .SetCaption("Rescisão")
        .SetOnExecute(executar);
  }
};
class TnDCMenuRescisao : public fw::TnDM {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando) {
    if (!fw::ModulosAtendem({fw::kModuloFolha}, rodando)) return;
    // These levels also end in Funcionários and Rescisões, but two levels deeper, so the tree test
    // tells the two branches apart by their indentation.
    lista.Adicionar("actTnDCMenuRescisao")
        .SetCategoria("01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões")
        .SetCaption("Eventos Rescisão")
        .SetControlaDireito(false)
        .SetOnExecute(executar);
  }
  static int PegarTipoObjeto() { return fw::TnMetaClasse::kTipoObjetoConsulta; }
};
class TnDMMenuOutroProduto : public fw::TnDM {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos& rodando) {
    // The command sets two running modules and 9 is expected to be neither, so this action must
    // stay out of the tree; the tree test looks for its name.
    if (fw::ModulosAtendem({9}, rodando)) lista.Adicionar("actTnDMMenuOutroProduto").SetCategoria("09 X");
  }
};

class ComandosMenuTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  ComandosMenuTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    // The process id keeps test processes that run side by side out of each other's folder.
    pasta_ = fs::temp_directory_path() / ("tavirel_menu_" + std::to_string(getpid()));
    fs::create_directories(pasta_);
    setenv("TAVIREL_LOG", (pasta_ / "tavirel.log").c_str(), 1);
    // The metaclass objects are members, so they already exist when the constructor's body
    // registers them.
    fw::nRegisterClass(rescisao_);
    fw::nRegisterClass(consulta_);
    fw::nRegisterClass(outro_);
  }
  ~ComandosMenuTest() override {
    // Each test builds a new fixture while the registry belongs to the process, so without this
    // the next test would register the same names again. The destructor's body also runs before
    // the members are destroyed, so the objects are still alive here.
    fw::nUnRegisterClass(rescisao_);
    fw::nUnRegisterClass(consulta_);
    fw::nUnRegisterClass(outro_);
    unsetenv("TAVIREL_PLUGIN_DIR");
    unsetenv("TAVIREL_LOG");
    fs::remove_all(pasta_);
  }
  fs::path pasta_;
  fw::TnMetaClasseDe<TnDMMenuRescisao> rescisao_{"TnDMMenuRescisao"};
  fw::TnMetaClasseDe<TnDCMenuRescisao> consulta_{"TnDCMenuRescisao"};
  fw::TnMetaClasseDe<TnDMMenuOutroProduto> outro_{"TnDMMenuOutroProduto"};
};

TEST_F(ComandosMenuTest, PrintsTheTreeOfTheRunningModulesActions) {
  ASSERT_EQ(Tavirel({"menu"}), kSaidaSucesso) << erros_.str();
  // The libraries' own classes are in the tree too; these are the test's.
  // Other classes' levels may come between the test's ones.
  const std::string saida = saida_.str();
  // With no line break in front, this level is found even when it is the first line of the output.
  const size_t cadastros = saida.find("Cadastros\n");
  ASSERT_NE(cadastros, std::string::npos) << saida;
  // Other branches of the lookups (Cadastros, Configurações...) may come
  // before the workers'.
  const size_t consultas = saida.find("\n    Funcionários\n", saida.find("\n  Consultas\n", cadastros));
  // Each search starts where the former match began, at its line break, so two neighbouring lines
  // can share the break between them. A miss gives npos, and a search from npos misses as well, so
  // the checks further down still catch a level lost higher up.
  const size_t rescisoesConsulta = saida.find("\n      Rescisões\n", consultas);
  const size_t item = saida.find("\n        Eventos Rescisão [actTnDCMenuRescisao]\n", rescisoesConsulta);
  // The collective batches' lookups, in a level of their own.
  const size_t coletivas = saida.find(
      "\n        Coletivas\n          Aviso Prévio/Rescisão Coletiva [actTnRuvDCAvisoPrevRescColet]\n"
      "          Aviso Prévio/Rescisão Coletiva Funcionários [actTnRuvDCAvisoPrevRescColetFunc]\n",
      rescisoesConsulta);
  ASSERT_NE(rescisoesConsulta, std::string::npos) << saida;
  ASSERT_NE(coletivas, std::string::npos) << saida;
  ASSERT_NE(consultas, std::string::npos) << saida;
  ASSERT_NE(item, std::string::npos) << saida;
  EXPECT_LT(consultas, item);
  // No spaces after the break: only the top level matches, since the lookups' Funcionários sits
  // four spaces in.
  const size_t funcionarios = saida.find("\nFuncionários\n");
  const size_t rescisoes = saida.find("\n  Rescisões\n", funcionarios);
  const size_t rescisao = saida.find("\n    Rescisão [actTnDMMenuRescisao]\n", rescisoes);
  EXPECT_NE(saida.find("\n    Lote Aviso Prévio/Rescisão Coletiva [actTnRuvDMAvisoPrevRescColet]\n", rescisoes),
            std::string::npos);
  ASSERT_NE(rescisoes, std::string::npos) << saida;
  ASSERT_NE(funcionarios, std::string::npos) << saida;
  ASSERT_NE(rescisao, std::string::npos) << saida;
  EXPECT_LT(funcionarios, rescisao);
  EXPECT_THAT(saida_.str(), Not(HasSubstr("actTnDMMenuOutroProduto")));
  EXPECT_THAT(erros_.str(), IsEmpty());
}

TEST_F(ComandosMenuTest, SearchListsTheMatchingItemsWithTheirPaths) {
  struct Caso {
    const char* texto;
    const char* saida;
  };
  // Case and accents are both ignored, so RESCISAO finds Rescisão Rateio. The plural does not
  // count as a match: Rescisões without its accent is rescisoes, which does not hold rescisao, so
  // Aviso Prévio Proporcional, which sits under that level, is missing from that list.
  const Caso casos[] = {
      // Part of a caption, in any case (the libraries' own items with "eventos" left aside).
      {"eventos resc",
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Eventos Rescisão [actTnDCMenuRescisao]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Eventos Rescisão [actTnRuvDCRescisaoEvento]\n"},
      {"RESCISAO",
       "Áreas de Trabalho\\Dissídio\\Cálculo do Dissídio\\Cadastro de Rescisão Complementar do Dissídio "
       "[actTnRuvDMRescisaoComplDissidio]\n"
       "Cadastros\\Consultas\\Funcionários\\Férias\\Recibo de Férias - Rescisão [actTnRuvDCReciboFeriasResc]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Coletivas\\Aviso Prévio/Rescisão Coletiva "
       "[actTnRuvDCAvisoPrevRescColet]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Coletivas\\Aviso Prévio/Rescisão Coletiva Funcionários "
       "[actTnRuvDCAvisoPrevRescColetFunc]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Eventos Rescisão [actTnDCMenuRescisao]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Eventos Rescisão [actTnRuvDCRescisaoEvento]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Rescisão Rateio [actTnRuvDCRescisaoRateio]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Rescisão Funcionário [actTnRuvDCRescisao]\n"
       "Cadastros\\Consultas\\Cadastro\\Movimento da Rescisão [actTnRuvDCRescisaoMovim]\n"
       "Funcionários\\Férias\\Recibo Rescisão [actTnRuvDMReciboFeriasResc]\n"
       "Funcionários\\Férias\\Detalhamento Eventos por Tipo Aula - Rescisão [actTnRuvDMRescisaoEventoProf]\n"
       "Funcionários\\Rescisões\\Eventos da Rescisão [actTnRuvDMRescisaoEvento]\n"
       "Funcionários\\Rescisões\\Movimento Rescisão KIV [actTnRuvDMRescisaoMovimKIV]\n"
       "Funcionários\\Rescisões\\Rescisão [actTnDMMenuRescisao]\n"
       "Funcionários\\Rescisões\\Rescisão Rateio [actTnRuvDMRescisaoRateio]\n"
       "Funcionários\\Rescisões\\Rescisão Normal/Complementar [actTnRuvDMRescisao]\n"
       "Funcionários\\Rescisões\\Rescisão Coletiva [actTnRuvDPRescisaoColetiva]\n"
       "Funcionários\\Rescisões\\FGTS Rescisão [actTnRuvDMFGTSRescisao]\n"
       "Funcionários\\Rescisões\\Outras Informações Rescisão [actTnRuvDMRescisaoOut]\n"
       "Funcionários\\Rescisões\\Lote Aviso Prévio/Rescisão Coletiva [actTnRuvDMAvisoPrevRescColet]\n"
       "Funcionários\\Rescisões\\Limpar do Aviso Prévio/Rescisão Coletiva "
       "[actTnRuvDPAvisoPrevRescColetLimpeza]\n"
       "Relatórios\\Rescisões\\Termo de Rescisão (TRCT) [actTnRuvRRTermoRescisao]\n"},
      // The proportional-notice tables among the unions; their lookups among the terminations'.
      {"aviso prévio proporcional",
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Aviso Prévio Proporcional [actTnRuvDCAVISOPREVIOPROPITENS]\n"
       "Cadastros\\Consultas\\Funcionários\\Rescisões\\Aviso Prévio Proporcional [actTnRuvDCAVISOPREVIOPROP]\n"
       "Cadastros\\Sindicatos\\Aviso Prévio Proporcional [actTnRuvDMAVISOPREVIOPROP]\n"},
      {"zzz", "Nenhum item do menu contém \"zzz\".\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    ASSERT_EQ(Tavirel({"menu", "--search", c.texto}), kSaidaSucesso) << erros_.str();
    // The comparison is exact, so the order of the items counts too, and a library item added with
    // one of these texts in its caption or path changes the expected list.
    EXPECT_EQ(saida_.str(), c.saida);
  }
}

// The eSocial test-environment utilities are in the menu only when the
// installation runs for internal use or turns on one of their two switches.
TEST_F(ComandosMenuTest, TestEnvironmentUtilitiesOnlyWithTheirSwitches) {
  const char* item = "Arquivos\\eSocial\\eSocial - Ambiente de Testes [actTnRuvDPeSocial]\n";
  ASSERT_EQ(Tavirel({"menu", "--search", "eSocial - Ambiente de Testes"}), kSaidaSucesso) << erros_.str();
  // The action's name is checked and not the caption, because the message for an empty search
  // repeats the text searched for and would hold the caption.
  EXPECT_THAT(saida_.str(), Not(HasSubstr("actTnRuvDPeSocial")));
  // Each variable is set alone, which shows that any one of the three is enough to bring the item
  // in.
  for (const char* chave : {"TAVIREL_USO_INTERNO", "TAVIREL_DATA_FIXA", "TAVIREL_USAR_DP_ESOCIAL"}) {
    SCOPED_TRACE(chave);
    setenv(chave, "1", 1);
    const int saida = Tavirel({"menu", "--search", "eSocial - Ambiente de Testes"});
    // Unset before the assertion: a failed ASSERT leaves the test at once, and the variable would
    // stay set for the tests that follow in this process.
    unsetenv(chave);
    ASSERT_EQ(saida, kSaidaSucesso) << erros_.str();
    EXPECT_THAT(saida_.str(), HasSubstr(item));
  }
}

// The menu takes the database as the other commands do.
TEST_F(ComandosMenuTest, TakesTheDatabaseOption) {
  // First a database that exists, where the payroll item must still be found.
  banco_ = *fw::teste::BancoDemoTemporario(fw::teste::kFirebird);
  ASSERT_EQ(Tavirel({"menu", "--search", "Rescisão"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("[actTnDMMenuRescisao]"));
  // The folder exists but the file does not, so the command has to fail when it opens the
  // database.
  banco_ = (pasta_ / "nao-existe.fdb").string();
  EXPECT_EQ(Tavirel({"menu"}), kSaidaFalha);
  // The failure must come from the missing database; this message would mean that the command had
  // refused the option itself.
  EXPECT_THAT(erros_.str(), Not(HasSubstr("não se aplica")));
  banco_.clear();
}

TEST_F(ComandosMenuTest, ExtraArgumentsAreRefused) {
  // The command takes no positional argument, so a text to look for is accepted only through
  // --search.
  EXPECT_EQ(Tavirel({"menu", "Rescisão"}), kSaidaArgumentos);
  // An option that needs a value is refused without one, and is not taken as a search for an empty
  // text.
  EXPECT_EQ(Tavirel({"menu", "--search"}), kSaidaArgumentos);
  EXPECT_THAT(saida_.str(), IsEmpty());
}

}  // namespace
}  // namespace nComandosMenu_U_test
}  // namespace host
