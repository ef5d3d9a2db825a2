#include "nComandosSelecao_U.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "nHost_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A selection that records what the host hands it, in order.
std::vector<std::string>* gChamadas = nullptr;

class TstSelecao : public fw::TnDMSelecao {
 public:
  void ValidarParametros(fw::TnObjetoParametros& p, std::string& texto, fw::TnActionList* actions) override {
    std::string s = "Validar";
    for (const auto& [nome, valor] : p.Membros()) s += " " + nome + "=" + (valor.EhNulo() ? "null" : valor.ComoString());
    if (actions) s += " actions";
    gChamadas->push_back(s);
    texto = "texto";
  }
  void SetarParametros(fw::TnObjetoParametros* p) override {
    gChamadas->push_back(p ? "Setar" : "Setar null");
  }
};
const fw::TnMetaClasseDe<TstSelecao> kMetaSelecao("TstSelecao");

class AplicarSelecaoTeste : public ::testing::Test {
 protected:
  AplicarSelecaoTeste() { gChamadas = &chamadas_; }
  ~AplicarSelecaoTeste() override {
    fw::DefinirClasseSelecao(nullptr);
    gChamadas = nullptr;
  }
  bool Aplicar(const std::vector<std::pair<const char*, const char*>>& opcoes) {
    fw::TnArgumentos argumentos;
    for (const auto& [opcao, valor] : opcoes) argumentos.AdicionarOpcao(opcao, valor);
    fw::TnExecucao execucao{.argumentos = argumentos,
                            .saida = saida_,
                            .erros = erros_,
                            .contexto = contexto_,
                            .tabela = tabela_,
                            .bibliotecas = {},
                            .entrada = entrada_};
    return AplicarSelecao(execucao);
  }
  fw::TnContextoHost contexto_;
  fw::TnTabelaComandos tabela_{"tavirel"};
  std::ostringstream saida_, erros_;
  std::istringstream entrada_;
  std::vector<std::string> chamadas_;
};

TEST_F(AplicarSelecaoTeste, SemOpcoesNadaAcontece) {
  fw::DefinirClasseSelecao(&kMetaSelecao);
  EXPECT_FALSE(Aplicar({}));
  EXPECT_TRUE(chamadas_.empty());
  EXPECT_EQ(fw::SelecaoAtivaSeExiste(contexto_), nullptr);
}

TEST_F(AplicarSelecaoTeste, OpcoesViramOObjetoDoCaminhoWebValidadoEDepoisSetado) {
  fw::DefinirClasseSelecao(&kMetaSelecao);
  EXPECT_TRUE(Aplicar({{fw::kOpcaoEmpresa, "1"}, {fw::kOpcaoCompetAte, "31/03/2025"}}));
  EXPECT_EQ(chamadas_, (std::vector<std::string>{"Validar CODIGOEMPRESA=1 CODIGOPERCALCULO=null COMPET_MAIORIGUAL=null "
                                                 "COMPET_MENORIGUAL=31/03/2025 actions",
                                                 "Setar"}));
  EXPECT_NE(fw::SelecaoAtivaSeExiste(contexto_), nullptr);
}

TEST_F(AplicarSelecaoTeste, SemClasseDeSelecaoFalhaComMensagem) {
  try {
    Aplicar({{fw::kOpcaoPeriodo, "1"}});
    FAIL() << "aplicou sem classe de seleção";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("seleção"));
  }
}

TEST(EscreverGlobais, UmNomeValorPorLinhaEmOrdem) {
  fw::TnContextoHost contexto;
  contexto.SetarValorExternalVar("gDataIniCalc", "01/03/2025");
  contexto.SetarValorExternalVar("CodigoEmpresa", "1");
  contexto.SetarValorExternalVar("gCodigoEmpresa", "1");
  std::ostringstream saida;
  EscreverGlobais(contexto, saida);
  EXPECT_EQ(saida.str(), "CodigoEmpresa=1\ngCodigoEmpresa=1\ngDataIniCalc=01/03/2025\n");
}

// The built executable on a demo database.
class SelecaoTavirelTeste : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta_ = new fs::path(fs::temp_directory_path() / ("tavirel_selecao_" + std::to_string(getpid())));
    fs::remove_all(*pasta_);
    fs::create_directories(*pasta_);
    banco_ = new std::string((*pasta_ / "demo.fdb").string());
  }
  static void TearDownTestSuite() {
    fs::remove_all(*pasta_);
    delete pasta_;
    delete banco_;
  }
  struct TnSaida {
    int codigo = -1;
    std::string saida, erros;
  };
  // The arguments are this test's own texts, without quotes or spaces.
  static TnSaida Tavirel(const std::string& argumentos) {
    const fs::path erros = *pasta_ / "stderr";
    const std::string comando = std::string(TAVIREL_EXE) + " " + argumentos + " --database " + *banco_ + " 2>" +
                                erros.string();
    TnSaida r;
    FILE* p = popen(comando.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.saida.append(buf, n);
    const int estado = pclose(p);
    r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    std::ifstream f(erros);
    std::stringstream s;
    s << f.rdbuf();
    r.erros = s.str();
    return r;
  }
  static inline fs::path* pasta_ = nullptr;
  static inline std::string* banco_ = nullptr;
};

TEST_F(SelecaoTavirelTeste, GlobalsNoBancoDeDemonstracaoEErrosDoCaminhoWeb) {
  const TnSaida init = Tavirel("db init --demo");
  ASSERT_EQ(init.codigo, 0) << init.erros;
  const TnSaida check = Tavirel("db check");
  EXPECT_EQ(check.codigo, 0) << check.saida << check.erros;

  const TnSaida g =
      Tavirel("globals --company 1 --period 1 --compet-from 01/03/2025 --compet-to 31/03/2025");
  ASSERT_EQ(g.codigo, 0) << g.erros;
  for (const char* linha :
       {"\ngCodigoEmpresa=1\n", "\ngCodigoEmpresaAtiva=1\n", "\ngCodigoPerCalculo=1\n", "\ngDataIniCalc=01/03/2025\n",
        "\ngDataFinCalc=31/03/2025\n", "\ngCompetCalculo=01/03/2025\n", "\ngCompet_MAIORIGUAL=01/03/2025\n",
        "\ngCompet_MENORIGUAL=31/03/2025\n", "\ngDataPgto_MAIORIGUAL=01/03/2025\n",
        "\ngDataLctoCtr_MENORIGUAL=31/03/2025\n", "\ngCompetRefeicao_MENORIGUAL=31/03/2025\n",
        "\ngDataAfast_MAIORIGUAL=01/01/2025\n"})
    EXPECT_THAT("\n" + g.saida, HasSubstr(linha));

  const std::pair<const char*, const char*> erros[] = {
      {"--period 1 --compet-from 01/03/2025 --compet-to 31/03/2025", "O campo Empresa é obrigatório"},
      {"--company 1 --period 7 --compet-from 01/03/2025 --compet-to 31/03/2025",
       "O Período de cálculo selecionado é inválido"},
      {"--company 1 --period 1 --compet-to 31/03/2025", "O campo Competência Inicial é obrigatório"},
      {"--company 1 --period 1 --compet-from 01/03/2025", "O campo Competência Final é obrigatório"},
  };
  for (const auto& [opcoes, mensagem] : erros) {
    const TnSaida r = Tavirel(std::string("globals ") + opcoes);
    EXPECT_EQ(r.codigo, 1) << opcoes;
    EXPECT_EQ(r.erros, std::string("tavirel: ") + mensagem + "\n") << opcoes;
    EXPECT_EQ(r.saida, "") << opcoes;
  }
}

}  // namespace
}  // namespace host
