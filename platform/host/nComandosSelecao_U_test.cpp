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
#include "nHostEmTeste_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host {
namespace nComandosSelecao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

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
      {"--compet-from 01/03/2025 --compet-to 31/03/2025", "O campo Empresa é obrigatório: informe --company"},
      {"--company 1 --period 8 --compet-from 01/03/2025 --compet-to 31/03/2025",
       "O Período de cálculo selecionado é inválido: informe --period"},
      {"--company 1 --period 1 --compet-to 31/03/2025",
       "O campo Competência Inicial é obrigatório: informe --compet-from"},
      {"--company 1 --period 1 --compet-from 01/03/2025",
       "O campo Competência Final é obrigatório: informe --compet-to"},
  };
  for (const auto& [opcoes, mensagem] : erros) {
    const TnSaida r = Tavirel(std::string("globals ") + opcoes);
    EXPECT_EQ(r.codigo, 1) << opcoes;
    EXPECT_EQ(r.erros, std::string("tavirel: ") + mensagem + "\n") << opcoes;
    EXPECT_EQ(r.saida, "") << opcoes;
  }
}

// The selection of the libraries on a demo database, as the command line
// confirms it for a user: the dialog's checks, the period right and the
// selection kept for the user's next command.
class SelecaoUsuarioComandoTeste : public fw::teste::TnTesteBanco, protected teste::TnHostEmTeste {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    teste::TnHostEmTeste::banco_ = Banco();
    AdicionarUsuario(Conexao(), "caio", "senha-do-caio", false, CustoSenhaMinimo());
  }
  void TearDown() override {
    unsetenv("TAVIREL_PLUGIN_DIR");
    TnTesteBanco::TearDown();
  }
  int PeriodoDaEmpresa() {
    return fw::PegarValorCampo(Conexao(), "CFGEMPRESARUV", "CODIGOPERCALCULO", "CODIGOEMPRESA = 1").ComoInteger();
  }
  static std::vector<std::string> Globals(std::vector<std::string> extra) {
    std::vector<std::string> a = {"globals", "--company", "1", "--compet-from", "01/04/2025", "--compet-to",
                                  "30/04/2025"};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }
};

TEST_P(SelecaoUsuarioComandoTeste, CompetenciaInicialDepoisDaFinalRecusadaNaOpcao) {
  EXPECT_EQ(Tavirel({"globals", "--company", "1", "--period", "1", "--compet-from", "01/04/2025", "--compet-to",
                     "31/03/2025"}),
            kSaidaFalha);
  EXPECT_EQ(erros_.str(), "tavirel: Período inválido: a competência inicial é posterior à competência final: "
                          "informe --compet-from\n");
  EXPECT_EQ(saida_.str(), "");
}

// What the options leave out is proposed as the selection dialog proposes
// it, said in one line on standard error; what cannot be proposed is refused
// naming the option to give. The demo's company 1 has the periods 1 to 5 and
// 30, its current one 1 (03/2025); company 2 gets period 1 of its own.
TEST_P(SelecaoUsuarioComandoTeste, OsOpcoesQueFaltamSaoPropostasComoNoDialogo) {
  Conexao().Executar("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Segunda')");
  Conexao().Executar("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Terceira')");
  Conexao().Executar(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) SELECT 2, 8, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  Conexao().Executar(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) SELECT 2, 2, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
  struct Caso {
    std::vector<std::string> opcoes;
    std::string erros;   // standard error, whole
    std::string global;  // a line of the output when it passes ("" when refused)
  };
  const Caso casos[] = {
      // The company alone: its current period and that period's year.
      {{"--company", "1"}, "Seleção: empresa 1, período 1 (03/2025), competências 01/2025 a 12/2025\n",
       "gCompet_MENORIGUAL=31/12/2025"},
      // The period alone: the one company that has it.
      {{"--period", "3"}, "Seleção: empresa 1, período 3 (11/2026), competências 01/2026 a 12/2026\n",
       "gCodigoEmpresaAtiva=1"},
      // Both: the period's year.
      {{"--company", "1", "--period", "2"}, "Seleção: empresa 1, período 2 (04/2025), competências 01/2025 a 12/2025\n",
       "gCompet_MAIORIGUAL=01/01/2025"},
      // All four given: nothing proposed, nothing said.
      {{"--company", "1", "--period", "1", "--compet-from", "03/2025", "--compet-to", "03/2025"}, "",
       "gCodigoPerCalculo=1"},
      // Neither company nor period.
      {{"--compet-from", "01/2025", "--compet-to", "12/2025"},
       "tavirel: O campo Empresa é obrigatório: informe --company\n", ""},
      // One competence given: the other is the person's to give.
      {{"--company", "1", "--compet-to", "31/03/2025"},
       "tavirel: O campo Competência Inicial é obrigatório: informe --compet-from\n", ""},
      {{"--company", "1", "--period", "1", "--compet-from", "01/03/2025"},
       "tavirel: O campo Competência Final é obrigatório: informe --compet-to\n", ""},
      // A period of another company.
      {{"--company", "1", "--period", "8"},
       "tavirel: O Período de cálculo selecionado é inválido: informe --period\n", ""},
      // A period two companies have, one no company has, a company that does not exist.
      {{"--period", "2"}, "tavirel: O período de cálculo 2 existe nas empresas 1, 2: informe --company\n", ""},
      {{"--period", "77"}, "tavirel: Período de cálculo 77 não encontrado: informe --period\n", ""},
      {{"--company", "99"}, "tavirel: Empresa 99 não encontrada: informe --company\n", ""},
      // A company without periods has nothing to propose.
      {{"--company", "3"}, "tavirel: O campo Competência Inicial é obrigatório: informe --compet-from\n", ""},
  };
  for (const Caso& c : casos) {
    std::string opcoes;
    for (const auto& o : c.opcoes) opcoes += o + " ";
    SCOPED_TRACE(opcoes);
    std::vector<std::string> argumentos = {"globals"};
    argumentos.insert(argumentos.end(), c.opcoes.begin(), c.opcoes.end());
    EXPECT_EQ(Tavirel(argumentos), c.global.empty() ? kSaidaFalha : kSaidaSucesso);
    EXPECT_EQ(erros_.str(), c.erros);
    if (c.global.empty()) EXPECT_EQ(saida_.str(), "");
    else EXPECT_THAT("\n" + saida_.str(), HasSubstr("\n" + c.global + "\n"));
  }
}

// A module command takes the proposal too: the rows of the proposed selection.
TEST_P(SelecaoUsuarioComandoTeste, ShowComAEmpresaSo) {
  ASSERT_EQ(Tavirel({"show", "TnRuvDMEventoFixo", "--company", "1"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(erros_.str(), "Seleção: empresa 1, período 1 (03/2025), competências 01/2025 a 12/2025\n");
  EXPECT_THAT(saida_.str(), HasSubstr("Gratificação"));
}

// The company's recorded period is every user's: --period records it only
// for a user with the right, or where no user is named.
TEST_P(SelecaoUsuarioComandoTeste, PeriodoGravadoParaTodosSoComODireito) {
  ASSERT_EQ(PeriodoDaEmpresa(), 1);
  struct Caso {
    const char* periodo;
    std::vector<std::string> usuario;
    bool conceder;
    int gravado;  // the company's period afterwards
  };
  const Caso casos[] = {
      {"2", {"--user", "caio"}, false, 1},
      {"2", {"--user", "caio"}, true, 2},
      {"1", {}, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.periodo);
    if (c.conceder) ConcederDireito(Conexao(), "caio", "DireitoRuvSelecaoPerCalc", fw::kDireitoConcedido);
    std::vector<std::string> extra = {"--period", c.periodo};
    extra.insert(extra.end(), c.usuario.begin(), c.usuario.end());
    ASSERT_EQ(Tavirel(Globals(extra)), kSaidaSucesso) << erros_.str();
    EXPECT_THAT(saida_.str(), HasSubstr(std::string("\ngCodigoPerCalculo=") + c.periodo + "\n"));
    EXPECT_EQ(PeriodoDaEmpresa(), c.gravado);
  }
}

TEST_P(SelecaoUsuarioComandoTeste, OUsuarioRetomaSuaUltimaSelecao) {
  ASSERT_EQ(Tavirel(Globals({"--period", "2", "--user", "caio"})), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Tavirel({"globals", "--user", "caio"}), kSaidaSucesso) << erros_.str();
  for (const char* linha : {"\ngCodigoEmpresaAtiva=1\n", "\ngCodigoPerCalculo=2\n", "\ngDataIniCalc=01/04/2025\n",
                            "\ngCompet_MENORIGUAL=30/04/2025\n"})
    EXPECT_THAT("\n" + saida_.str(), HasSubstr(linha));
  // Nobody in particular has no selection kept.
  ASSERT_EQ(Tavirel({"globals"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), Not(HasSubstr("gCodigoEmpresaAtiva")));
}

// What the company's switches turn off is refused by name, as in the web client.
TEST_P(SelecaoUsuarioComandoTeste, CadastroDesligadoPelaEmpresaRecusadoPeloNome) {
  const std::vector<std::string> mostrar = {"show", "TnRuvDMEstrutSalarial", "--company", "1", "--period", "1",
                                            "--compet-from", "01/03/2025", "--compet-to", "31/03/2025"};
  ASSERT_EQ(Tavirel(mostrar), kSaidaSucesso) << erros_.str();
  Conexao().Executar("UPDATE CFGEMPRESARUV SET UTILESTRUTSAL = '0' WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(Tavirel(mostrar), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "tavirel: Ação desabilitada para a empresa selecionada: Estrutura Salarial\n");
}

TAVIREL_NOS_DOIS_MOTORES(SelecaoUsuarioComandoTeste);

}  // namespace
}  // namespace nComandosSelecao_U_test
}  // namespace host
