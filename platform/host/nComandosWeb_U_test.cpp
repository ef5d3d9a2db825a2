#include "nComandosWeb_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nHost_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {
namespace nComandosWeb_U_test {
namespace {

using ::testing::HasSubstr;

class ComandosWebTest : public ::testing::Test {
 protected:
  ComandosWebTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);  // user grant reads the libraries' rights
    banco_ = fw::teste::BancoFirebirdTemporario();
    conexao_ = fw::TnDMConexao::Conectar(banco_);
    for (const char* t : {"USUARIO", "USUARIODIREITO"})
      conexao_->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela(t), 0));
  }

  int Executar(std::vector<std::string> argumentos) {
    fw::TnTabelaComandos tabela("tavirel");
    tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoBanco, .valor = "D"});
    AdicionarComandosWeb(tabela, [this](std::ostream& erros) {
      erros << "Senha: ";
      ++senhasLidas_;
      return senha_;
    });
    argumentos.insert(argumentos.end(), {"--database", banco_});
    saida_.str("");
    erros_.str("");
    return TnHost(std::move(tabela), saida_, erros_).Executar(argumentos);
  }
  std::string Coluna(const char* coluna, const char* nome) {
    return fw::PegarValorCampo(*conexao_, "USUARIO", coluna, "NOMEUSUARIO = :N", {{"N", nome}}).ComoString();
  }

  std::string banco_;
  std::unique_ptr<fw::TnDMConexao> conexao_;
  std::string senha_ = "uma-senha-longa";
  int senhasLidas_ = 0;
  std::ostringstream saida_, erros_;
};

TEST_F(ComandosWebTest, UserAddStoresAHashThatVerifies) {
  ASSERT_EQ(Executar({"user", "add", "ana", "--admin"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Usuário gravado: ana (código 1, administrador)"));
  const std::string hash = Coluna("SENHAHASH", "ana");
  EXPECT_NE(hash, senha_);
  EXPECT_TRUE(VerificarSenha(hash, senha_));
  EXPECT_EQ(Coluna("ADMINISTRADOR", "ana"), "1");
  EXPECT_THAT(saida_.str() + erros_.str(), Not(HasSubstr(senha_)));
  senha_ = "outra-senha-longa";
  EXPECT_EQ(Executar({"user", "add", "ana"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("O usuário ana já tem senha"));
  EXPECT_EQ(Coluna("SENHAHASH", "ana"), hash);
}

TEST_F(ComandosWebTest, UserAddRefusesAndWritesNothing) {
  senha_ = "curta";
  EXPECT_EQ(Executar({"user", "add", "ana"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("A senha deve ter pelo menos 10 caracteres"));
  senha_ = "";
  EXPECT_EQ(Executar({"user", "add", "ana"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Informe a senha"));
  EXPECT_FALSE(ExisteUsuarioComSenha(*conexao_));
  EXPECT_EQ(Executar({"user", "add"}), kSaidaArgumentos);
}

TEST_F(ComandosWebTest, UserAddRefusesWhatTheRulesRefuseBeforeAnyStatement) {
  const struct {
    std::string nome, senha;
    const char* erro;
  } casos[] = {
      {std::string(61, 'a'), "uma-senha-longa", "O nome do usuário deve ter no máximo 60 caracteres"},
      {"bia", "password123", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", "        ", "A senha não pode ter só espaços"},
      {"biancasilva", "BiancaSilva", "A senha não pode ser o nome do usuário"},
  };
  for (const auto& c : casos) {
    senha_ = c.senha;
    EXPECT_EQ(Executar({"user", "add", c.nome}), kSaidaFalha) << c.erro;
    EXPECT_THAT(erros_.str(), HasSubstr(std::string("tavirel: ") + c.erro + "\n"));
  }
  EXPECT_EQ(fw::PegarQtdRegistro(*conexao_, "USUARIO", "*"), 0);
}

TEST_F(ComandosWebTest, UserPasswdSetsANewPasswordUnderTheSameRule) {
  ASSERT_EQ(Executar({"user", "add", "bia"}), kSaidaSucesso) << erros_.str();
  const std::string antes = Coluna("SENHAHASH", "bia");
  senha_ = "outra-senha-da-bia";
  ASSERT_EQ(Executar({"user", "passwd", "bia"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(), "Senha trocada: bia\n");
  EXPECT_TRUE(VerificarSenha(Coluna("SENHAHASH", "bia"), "outra-senha-da-bia"));
  EXPECT_THAT(saida_.str() + erros_.str(), Not(HasSubstr(senha_)));
  const std::string depois = Coluna("SENHAHASH", "bia");
  EXPECT_NE(depois, antes);

  senha_ = "bia";
  EXPECT_EQ(Executar({"user", "passwd", "bia"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("A senha deve ter pelo menos 10 caracteres"));
  EXPECT_EQ(Coluna("SENHAHASH", "bia"), depois);
  senhasLidas_ = 0;
  EXPECT_EQ(Executar({"user", "passwd", "ninguem"}), kSaidaFalha);
  EXPECT_EQ(erros_.str(), "tavirel: Usuário não encontrado: ninguem\n");
  EXPECT_EQ(senhasLidas_, 0);  // nothing asked for nobody
  EXPECT_EQ(Executar({"user", "passwd"}), kSaidaArgumentos);
}

TEST_F(ComandosWebTest, UserDisableAndEnableSwitchASignInOffAndOn) {
  ASSERT_EQ(Executar({"user", "add", "ana", "--admin"}), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Executar({"user", "add", "bia"}), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Executar({"user", "disable", "bia"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(), "Usuário desativado: bia\n");
  EXPECT_EQ(Coluna("DESATIVADO", "bia"), "1");
  EXPECT_FALSE(AutenticarUsuario(*conexao_, "bia", senha_));
  ASSERT_EQ(Executar({"user", "enable", "bia"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(), "Usuário ativado: bia\n");
  EXPECT_TRUE(AutenticarUsuario(*conexao_, "bia", senha_));

  EXPECT_EQ(Executar({"user", "disable", "ana"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("é o único administrador que pode entrar"));
  EXPECT_EQ(Coluna("DESATIVADO", "ana"), "0");
  EXPECT_EQ(Executar({"user", "enable", "ninguem"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Usuário não encontrado: ninguem"));
}

// Rights of the libraries' catalogue, each with its own values.
TEST_F(ComandosWebTest, UserGrantTakesARightOfTheCatalogueAndOneOfItsValues) {
  ASSERT_EQ(Executar({"user", "add", "bia"}), kSaidaSucesso) << erros_.str();
  const struct {
    std::vector<std::string> argumentos;
    int saida;
    const char* texto;
  } casos[] = {
      {{"actTnRuvDMCargo"}, kSaidaSucesso, "Direito concedido: actTnRuvDMCargo a bia, valor 56 (tudo)"},
      {{"acttnruvdmcargo", "24"}, kSaidaSucesso, "Direito concedido: actTnRuvDMCargo a bia, valor 24 (ler e gravar)"},
      {{"actTnRuvDMCargo", "0"}, kSaidaArgumentos,
       "Valor inválido para o direito actTnRuvDMCargo: 0 (aceitos: 8 (ler), 24 (ler e gravar), 40 (ler e excluir), "
       "56 (tudo))"},
      {{"DireitoRuvProv"}, kSaidaSucesso, "Direito concedido: DireitoRuvProv a bia, valor 56 (tudo)"},
      {{"DireitoRuvProv", "8"}, kSaidaArgumentos, "Valor inválido para o direito DireitoRuvProv: 8 (aceitos: 56 (tudo))"},
      {{"actTnCargo"}, kSaidaArgumentos, "Ação ou direito desconhecido: actTnCargo (veja tavirel menu)"},
      {{"actTnRuvDCCargoEmpresa"}, kSaidaFalha,
       "A ação actTnRuvDCCargoEmpresa não exige direito: todos podem executá-la"},
      {{"actTnRuvDMCargoLei"}, kSaidaFalha, "A ação actTnRuvDMCargoLei usa o direito de actTnRuvDMCargo: conceda esse"},
  };
  for (const auto& c : casos) {
    std::vector<std::string> argumentos = {"user", "grant", "bia"};
    argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
    EXPECT_EQ(Executar(argumentos), c.saida) << c.texto;
    EXPECT_THAT(saida_.str() + erros_.str(), HasSubstr(c.texto));
  }
  const auto valor = [this](const char* direito) {
    return fw::PegarValorCampo(*conexao_, "USUARIODIREITO", "VALOR", "NOMEDIREITO = :D", {{"D", direito}})
        .ComoString();
  };
  EXPECT_EQ(valor("actTnRuvDMCargo"), "24");
  EXPECT_EQ(valor("DireitoRuvProv"), "56");
  EXPECT_EQ(fw::PegarQtdRegistro(*conexao_, "USUARIODIREITO", "*"), 2);
  EXPECT_EQ(Executar({"user", "grant", "ninguem", "actTnRuvDMCargo"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Usuário não encontrado: ninguem"));
}

// The rights administration lists the libraries' named rights, with what a user holds.
TEST_F(ComandosWebTest, UserRightsListaOsDireitosNomeadosEOQueOUsuarioTem) {
  senha_ = "senha-da-bia";
  ASSERT_EQ(Executar({"user", "add", "bia"}), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Executar({"user", "grant", "bia", "DireitoRuvSelecaoPerCalc"}), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Executar({"user", "rights"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Seleção Período Cálculo\\Usuário grava seleção do período de cálculo "
                                      "[DireitoRuvSelecaoPerCalc]\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("Configurações\\Usuário pode Pausar e Continuar Serviços eSocial/Reinf "
                                      "[DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf] (grupo 14)\n"));
  EXPECT_EQ(saida_.str().find("actTnRuvDMCargo"), std::string::npos);  // menu actions are granted by their names

  ASSERT_EQ(Executar({"user", "rights", "bia"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("[DireitoRuvSelecaoPerCalc]: 56 (tudo)\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("[DireitoRuvProv]: não concedido\n"));
  EXPECT_EQ(Executar({"user", "rights", "ninguem"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Usuário não encontrado: ninguem"));
}

// A grant is withdrawn by its name, whatever the case typed; `user rights
// NAME` lists the menu actions granted after the named rights.
TEST_F(ComandosWebTest, UserRevokeWithdrawsAGrantAndRightsListsTheActionsGranted) {
  ASSERT_EQ(Executar({"user", "add", "bia"}), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Executar({"user", "grant", "bia", "actTnRuvDMCargo", "24"}), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Executar({"user", "grant", "bia", "DireitoRuvProv"}), kSaidaSucesso) << erros_.str();
  ASSERT_EQ(Executar({"user", "rights", "bia"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("[DireitoRuvProv]: 56 (tudo)\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("Ações concedidas a bia:\nCadastros\\"));
  EXPECT_THAT(saida_.str(), HasSubstr(" [actTnRuvDMCargo]: 24 (ler e gravar)\n"));
  EXPECT_EQ(saida_.str().find("[DireitoRuvProv]: 56", saida_.str().find("Ações concedidas")), std::string::npos);

  const struct {
    std::vector<std::string> argumentos;
    int saida;
    const char* texto;
  } casos[] = {
      {{"bia", "ACTTNRUVDMCARGO"}, kSaidaSucesso, "Direito revogado: actTnRuvDMCargo de bia"},
      {{"bia", "actTnRuvDMCargo"}, kSaidaFalha, "O usuário bia não tem o direito actTnRuvDMCargo"},
      {{"bia", "actNada"}, kSaidaArgumentos, "Ação ou direito desconhecido: actNada"},
      {{"ninguem", "actTnRuvDMCargo"}, kSaidaFalha, "Usuário não encontrado: ninguem"},
      {{"bia"}, kSaidaArgumentos, ""},
  };
  for (const auto& c : casos) {
    std::vector<std::string> argumentos = {"user", "revoke"};
    argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
    EXPECT_EQ(Executar(argumentos), c.saida) << c.texto << erros_.str();
    EXPECT_THAT(saida_.str() + erros_.str(), HasSubstr(c.texto));
  }
  EXPECT_EQ(fw::PegarQtdRegistro(*conexao_, "USUARIODIREITO", "*"), 1);
  ASSERT_EQ(Executar({"user", "rights", "bia"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str().find("Ações concedidas"), std::string::npos);
}

// A registered module and its detail, which borrows the module's right.
class TnDMWebCargo : public fw::TnDM {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando) {
    if (!fw::ModulosAtendem({fw::kModuloFolha}, rodando)) return;
    lista.Adicionar("actTnDMWebCargo").SetCategoria("01 Cadastros").SetCaption("Cargos").SetOnExecute(executar);
    lista.Adicionar("actTnDMWebCargoDet").SetSemMenu(true).EmprestarDireitoDe("actTnDMWebCargo");
  }
};

// A module with a rule of the web executable, as the registries have them:
// its editing is switched off there.
class TnDMWebRegra : public fw::TnDM {
 public:
  void DataModuleCreate() override {
    fw::TnDM::DataModuleCreate();
    edicaoLigada = !(fw::EhHttpExe() || HttpExe());
  }
  bool edicaoLigada = true;
};

// `serve` is the web executable the modules ask about: its contexts answer
// EhHttpExe, and a module made there runs its web-executable branch; the
// command line's contexts stay the desktop's.
TEST(PrepararContextoWebTest, ServeIsTheWebExecutableTheModulesAskAbout) {
  fw::TnMetaClasseDe<TnDMWebRegra> regra{"TnDMWebRegra"};
  fw::nRegisterClass(regra);
  for (const bool web : {true, false}) {
    fw::TnContextoHost contexto;
    fw::TnEscopoContexto escopo(contexto);
    if (web) PrepararContextoWeb(contexto);
    EXPECT_EQ(fw::EhHttpExe(), web);
    EXPECT_EQ(fw::EhWebOrWebExe(), web);
    auto& dm = dynamic_cast<TnDMWebRegra&>(fw::InstanciasDM(contexto).CriarDM("TnDMWebRegra"));
    EXPECT_EQ(dm.HttpExe(), web);
    EXPECT_EQ(dm.Web(), web);
    EXPECT_EQ(dm.edicaoLigada, !web);
    fw::InstanciasDM(contexto).DestruirDMDefinitivo("TnDMWebRegra");
  }
  fw::nUnRegisterClass(regra);
}

TEST(PrepararContextoWebTest, WebModesAndTheRegisteredActionsWithTheirRights) {
  fw::TnMetaClasseDe<TnDMWebCargo> cargo{"TnDMWebCargo"};
  fw::nRegisterClass(cargo);
  {
    fw::TnContextoHost contexto;
    fw::TnEscopoContexto escopo(contexto);
    PrepararContextoWeb(contexto);
    EXPECT_TRUE(fw::EhWeb());
    EXPECT_TRUE(fw::EhHttp());
    fw::TnActionList& actions = fw::ActionsDoContexto(contexto);
    ASSERT_NE(actions.FindAction("actTnDMWebCargoDet"), nullptr);
    InstalarDireitos(contexto, TnUsuarioWeb{.codigo = 2, .nome = "bia", .direitos = {{"actTnDMWebCargo", "56"}}});
    EXPECT_TRUE(fw::PodeExecutar(*actions.FindAction("actTnDMWebCargoDet")));
    InstalarDireitos(contexto, TnUsuarioWeb{.codigo = 3, .nome = "caio"});
    EXPECT_FALSE(fw::PodeExecutar(*actions.FindAction("actTnDMWebCargoDet")));
  }
  fw::nUnRegisterClass(cargo);
}

TEST(EnderecoEscutaTest, ReadsHostAndPort) {
  const struct {
    const char* texto;
    const char* host;
    int porta;
  } validos[] = {{"127.0.0.1:8080", "127.0.0.1", 8080}, {"0.0.0.0:80", "0.0.0.0", 80},
                 {":9000", "127.0.0.1", 9000},          {"[::1]:8443", "::1", 8443},
                 {"localhost:0", "localhost", 0}};
  for (const auto& c : validos) {
    const TnEnderecoEscuta e = LerEnderecoEscuta(c.texto);
    EXPECT_EQ(e.host, c.host) << c.texto;
    EXPECT_EQ(e.porta, c.porta) << c.texto;
  }
  for (const char* invalido : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:http", "127.0.0.1:70000", "::1:80", "[::1:80"})
    EXPECT_THROW(LerEnderecoEscuta(invalido), fw::EArgumentoInvalido) << invalido;
  EXPECT_TRUE(EhLoopback("127.0.0.1"));
  EXPECT_TRUE(EhLoopback("::1"));
  EXPECT_FALSE(EhLoopback("0.0.0.0"));
}

}  // namespace
}  // namespace nComandosWeb_U_test
}  // namespace host
