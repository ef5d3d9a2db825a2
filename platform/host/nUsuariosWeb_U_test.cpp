#include "nUsuariosWeb_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(SenhaWebTest, HashVerifiesTheRightPasswordOnly) {
  const std::string hash = GerarHashSenha("correta-horse", CustoSenhaMinimo());
  EXPECT_THAT(hash, StartsWith("$argon2id$"));
  EXPECT_THAT(hash, Not(HasSubstr("correta-horse")));
  EXPECT_TRUE(VerificarSenha(hash, "correta-horse"));
  EXPECT_FALSE(VerificarSenha(hash, "correta-horsE"));
  EXPECT_FALSE(VerificarSenha(hash, ""));
  EXPECT_FALSE(VerificarSenha("", "correta-horse"));
  EXPECT_FALSE(VerificarSenha("correta-horse", "correta-horse"));  // a clear text is no hash
  EXPECT_NE(GerarHashSenha("correta-horse", CustoSenhaMinimo()), hash);  // salted
}

TEST(SenhaWebTest, ShortPasswordIsRefused) {
  EXPECT_THROW(GerarHashSenha("1234567", CustoSenhaMinimo()), std::invalid_argument);
  EXPECT_NO_THROW(GerarHashSenha("12345678", CustoSenhaMinimo()));
}

class UsuariosWebTest : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"USUARIO", "USUARIODIREITO"});
  }
  int Adicionar(const char* nome, const char* senha, bool admin = false) {
    return AdicionarUsuario(Conexao(), nome, senha, admin, CustoSenhaMinimo());
  }
  std::string Coluna(const char* coluna, const char* nome) {
    return fw::PegarValorCampo(Conexao(), "USUARIO", coluna, "NOMEUSUARIO = :N", {{"N", nome}}).ComoString();
  }
};

TEST_P(UsuariosWebTest, StoresOnlyAHashThatVerifies) {
  EXPECT_EQ(Adicionar("ana", "senha-da-ana", true), 1);
  EXPECT_EQ(Adicionar("bia", "senha-da-bia"), 2);
  const std::string hash = Coluna("SENHAHASH", "ana");
  EXPECT_NE(hash, "senha-da-ana");
  EXPECT_TRUE(VerificarSenha(hash, "senha-da-ana"));
  EXPECT_EQ(Coluna("ADMINISTRADOR", "ana"), "1");
  EXPECT_EQ(Coluna("ADMINISTRADOR", "bia"), "0");
  EXPECT_TRUE(ExisteUsuarioComSenha(Conexao()));
}

TEST_P(UsuariosWebTest, SuiteUserWithoutPasswordGetsOneButNoSecondTime) {
  Conexao().Executar("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO) VALUES (5, 'caio')");
  EXPECT_FALSE(ExisteUsuarioComSenha(Conexao()));
  EXPECT_EQ(Adicionar("caio", "senha-do-caio"), 5);
  try {
    Adicionar("caio", "outra-senha");
    FAIL() << "accepted a second password";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "O usuário caio já tem senha");
  }
  EXPECT_TRUE(VerificarSenha(Coluna("SENHAHASH", "caio"), "senha-do-caio"));
  EXPECT_FALSE(Conexao().InTransaction());
}

TEST_P(UsuariosWebTest, AuthenticatesWithRightsAndRefusesTheRest) {
  Adicionar("bia", "senha-da-bia");
  Conexao().Executar("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO) VALUES (9, 'semsenha')");
  ConcederDireito(Conexao(), "bia", "actTnCargo", fw::kDireitoConcedido);
  ConcederDireito(Conexao(), "bia", "DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf", "8");
  ConcederDireito(Conexao(), "bia", "actTnCargo", "56");  // granted again: one grant
  auto bia = AutenticarUsuario(Conexao(), "bia", "senha-da-bia");
  ASSERT_TRUE(bia);
  EXPECT_EQ(bia->codigo, 1);
  EXPECT_FALSE(bia->administrador);
  EXPECT_EQ(bia->direitos.size(), 2u);
  EXPECT_EQ(DireitoDoUsuario(*bia, "DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf"), "8");
  EXPECT_FALSE(AutenticarUsuario(Conexao(), "bia", "senha-da-ana"));
  EXPECT_FALSE(AutenticarUsuario(Conexao(), "ninguem", "senha-da-bia"));
  EXPECT_FALSE(AutenticarUsuario(Conexao(), "semsenha", ""));
  EXPECT_THROW(ConcederDireito(Conexao(), "ninguem", "actTnCargo", "56"), std::runtime_error);
}

TAVIREL_NOS_DOIS_MOTORES(UsuariosWebTest);

// Rights by action: own name, borrowed hash, no control, administrator.
TEST(DireitosWebTest, ActionNeedsItsOwnOrBorrowedRight) {
  fw::TnActionList actions;
  fw::TnAction& mestre = actions.Adicionar("actTnMestre");
  fw::TnAction& detalhe = actions.Adicionar("actTnDetalhe").EmprestarDireitoDe("ACTTNMESTRE");
  fw::TnAction& consulta = actions.Adicionar("actTnConsulta").SetControlaDireito(false);
  fw::TnAction& outro = actions.Adicionar("actTnOutro");
  const TnUsuarioWeb comum{.codigo = 2, .nome = "bia", .direitos = {{"actTnMestre", "56"}, {"actTnOutro", ""}}};
  const TnUsuarioWeb admin{.codigo = 1, .nome = "ana", .administrador = true};
  const struct {
    const TnUsuarioWeb& usuario;
    const fw::TnAction& action;
    bool pode;
  } casos[] = {{comum, mestre, true}, {comum, detalhe, true}, {comum, consulta, true},
               {comum, outro, false},  // a grant without value holds nothing
               {admin, outro, true},  {admin, detalhe, true}};
  for (const auto& c : casos) EXPECT_EQ(UsuarioPodeExecutar(c.usuario, c.action), c.pode) << c.action.Nome();
  EXPECT_EQ(DireitoDoUsuario(admin, "DireitoRuvProv"), fw::kDireitoConcedido);
  EXPECT_EQ(DireitoDoUsuario(comum, "DireitoRuvProv"), "");
}

TEST(DireitosWebTest, InstalledCheckAnswersForTheContext) {
  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo(contexto);
  fw::TnAction& outro = fw::ActionsDoContexto(contexto).Adicionar("actTnOutro");
  InstalarDireitos(contexto, TnUsuarioWeb{.codigo = 2, .nome = "bia", .direitos = {{"DireitoRuvProv", "56"}}});
  EXPECT_FALSE(fw::PodeExecutar(outro));
  EXPECT_THROW(outro.SetOnExecute([](fw::TnAction&) {}).Execute(), fw::EAction);
  EXPECT_EQ(fw::PegarDireito("DireitoRuvProv"), fw::kDireitoConcedido);
  EXPECT_EQ(fw::PegarDireito("DireitoRuvCalcMov"), "");
}

}  // namespace
}  // namespace host
