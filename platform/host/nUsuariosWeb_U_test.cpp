/*
 * Checks the users' rules in two layers: password hashing, password and name rules and rights
 * decisions run in memory, while whatever reads or writes USUARIO and USUARIODIREITO runs on a
 * test database through a shared fixture. The database tests go through the public functions and
 * then look at the stored columns, row counts or open transactions, so that a refusal is also seen
 * to leave nothing behind. The rights tests build a user by hand, ask for the decision directly
 * and, in several cases, again through a context with the rights installed. Hashes are made at the
 * minimum cost, since each test makes several. Tests that register classes withdraw them at their
 * end, as the registry outlives a test.
 */
#include "nUsuariosWeb_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {
namespace nUsuariosWeb_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// VerificarSenha takes no cost: crypto_pwhash_str writes the algorithm, its limits and the salt
// into the text itself, so a hash made at the minimum cost verifies like one made at the default.
TEST(SenhaWebTest, HashVerifiesTheRightPasswordOnly) {
  const std::string hash = GerarHashSenha("correta-horse", CustoSenhaMinimo());
  EXPECT_THAT(hash, StartsWith("$argon2id$"));
  EXPECT_THAT(hash, Not(HasSubstr("correta-horse")));
  EXPECT_TRUE(VerificarSenha(hash, "correta-horse"));
  // Only the case of the last letter differs, so a comparison that ignored case, as names are
  // compared, would pass here wrongly.
  EXPECT_FALSE(VerificarSenha(hash, "correta-horsE"));
  EXPECT_FALSE(VerificarSenha(hash, ""));
  EXPECT_FALSE(VerificarSenha("", "correta-horse"));
  EXPECT_FALSE(VerificarSenha("correta-horse", "correta-horse"));  // a clear text is no hash
  EXPECT_NE(GerarHashSenha("correta-horse", CustoSenhaMinimo()), hash);  // salted
}

// GerarHashSenha looks at the length alone: 9 characters throw and 10 pass. The same "1234567890"
// is refused by ValidarSenha in the next test as too easy, so hashing a password does not stand in
// for validating it.
TEST(SenhaWebTest, ShortPasswordIsRefused) {
  EXPECT_THROW(GerarHashSenha("123456789", CustoSenhaMinimo()), std::invalid_argument);
  EXPECT_NO_THROW(GerarHashSenha("1234567890", CustoSenhaMinimo()));
}

// The rows also fix which reason wins. Eight spaces are both too short and blank, and the answer
// must be the blank one, so that check comes before the length. The name "joaquinasilva" has 13
// letters so that the length rule does not answer in place of the name rule.
TEST(SenhaWebTest, RuleRefusesWhatIsGuessedFirst) {
  const struct {
    const char* usuario;
    // A std::string, because the rows at the size limit are built: 1025 letters and an "x" make
    // 1026 bytes, refused, while 1023 and an "x" make exactly 1024, accepted. The closing "x"
    // keeps them clear of the rule against one repeated character.
    std::string senha;
    const char* erro;  // nullptr: accepted
  } casos[] = {
      {"bia", "123456789", "A senha deve ter pelo menos 10 caracteres"},
      {"bia", "çãoçãoçã", "A senha deve ter pelo menos 10 caracteres"},  // characters, not bytes
      {"bia", "        ", "A senha não pode ter só espaços"},
      {"bia", " \t \t \t \t", "A senha não pode ter só espaços"},
      {"joaquinasilva", "JoaquinaSilva", "A senha não pode ser o nome do usuário"},
      {"joaquinasilva", " JOAQUINASILVA ", "A senha não pode ser o nome do usuário"},
      {"bia", "password123", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", "PassWord1234", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", "1234567890", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", "Flamengo2024", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", "1q2w3e4r5t", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", "SenhaSenha", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", "aaaaaaaaaaaa", "A senha é fácil demais de adivinhar: escolha outra"},
      {"bia", std::string(1025, 'k') + "x", "A senha deve ter no máximo 1024 bytes"},
      {"bia", "correta-horse", nullptr},
      {"bia", "çãoçãoçãoç", nullptr},
      {"bia", "bia-e-sua-senha", nullptr},
      {"bia", std::string(1023, 'k') + "x", nullptr},
  };
  // The minimum counts characters and the maximum counts bytes. "çãoçãoçã" is 8 characters in 14
  // bytes, so counting bytes would let it through; with two more characters it reaches 10 and is
  // accepted.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.senha.substr(0, 20));
    if (!c.erro) {
      EXPECT_NO_THROW(ValidarSenha(c.usuario, c.senha));
      continue;
    }
    // The message is what the person reads, so its exact text is compared, which EXPECT_THROW
    // alone would not do. Another exception type is not caught here and fails the test.
    try {
      ValidarSenha(c.usuario, c.senha);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

// The limit of 60 is in characters: sixty "ç" take 120 bytes and are accepted, while 61 plain
// letters are refused. Control characters are refused because a line break inside a name would let
// it write what looks like a log line of its own.
TEST(NomeUsuarioWebTest, NameFitsTheColumnAndTheLog) {
  const struct {
    // Kept as std::string so that the row with an embedded NUL reaches the rule with its 4 bytes;
    // as a C string it would end at "ana" and be a valid name.
    std::string nome;
    const char* erro;
  } casos[] = {
      {"", "Informe o nome do usuário"},
      {std::string(61, 'a'), "O nome do usuário deve ter no máximo 60 caracteres"},
      {std::string(1 << 20, 'a'), "O nome do usuário deve ter no máximo 60 caracteres"},
      {"ana\n[INFO] web | Entrou: admin1", "O nome do usuário tem caracteres inválidos"},
      {std::string("ana\0", 4), "O nome do usuário tem caracteres inválidos"},
      {"ana\xff", "O nome do usuário tem caracteres inválidos"},
      {" ana", "O nome do usuário não pode começar nem terminar com espaços"},
      {"ana ", "O nome do usuário não pode começar nem terminar com espaços"},
      {std::string(60, 'a'), nullptr},
      {[] { std::string n; for (int i = 0; i < 60; ++i) n += "ç"; return n; }(), nullptr},
      {"Ana Maria", nullptr},
  };
  for (const auto& c : casos) {
    // Cut to 40 bytes, since one row holds a name of 1,048,576 letters that would flood a
    // failure's output.
    SCOPED_TRACE(c.nome.substr(0, 40));
    if (!c.erro) {
      EXPECT_NO_THROW(ValidarNomeUsuario(c.nome));
      continue;
    }
    try {
      ValidarNomeUsuario(c.nome);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
}

// Gives each database test its own empty user tables and two shortcuts: one adds a user at the
// minimum hashing cost, the other reads a stored column without passing through the functions
// under test.
class UsuariosWebTest : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    // A skip raised in the base SetUp returns only from that function, so this one must stop by
    // itself; going on would create tables without a usable connection.
    if (IsSkipped()) return;
    CriarTabelas({"USUARIO", "USUARIODIREITO"});
  }
  int Adicionar(const char* nome, const char* senha, bool admin = false) {
    return AdicionarUsuario(Conexao(), nome, senha, admin, CustoSenhaMinimo());
  }
  // Reads the row directly, so a test sees what was really written and not what the sign-in makes
  // of it. The name travels as a parameter; the column goes in as given and must be a literal of
  // the test.
  std::string Coluna(const char* coluna, const char* nome) {
    return fw::PegarValorCampo(Conexao(), "USUARIO", coluna, "NOMEUSUARIO = :N", {{"N", nome}}).ComoString();
  }
};

// In an empty table the first code is 1 and the next is the highest plus one, 2. The
// administrator's mark is written as "0" for the others, not left null.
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

// The first start of a database without users makes the administrator with
// a random password kept only as its hash; a database with any user, even
// one without a password, is never touched.
TEST_P(UsuariosWebTest, FirstStartMakesTheAdministratorOnceWithARandomPassword) {
  const std::string senha = CriarAdministradorInicial(Conexao(), CustoSenhaMinimo());
  ASSERT_FALSE(senha.empty());
  // Four groups of five joined by hyphens, 23 characters in all, well over the minimum of 10. The
  // digits 0 and 1 are outside the accepted set.
  EXPECT_THAT(senha, ::testing::MatchesRegex("[a-zA-Z2-9]{5}(-[a-zA-Z2-9]{5}){3}"));
  EXPECT_NE(Coluna("SENHAHASH", kAdministradorInicial).find("$argon2"), std::string::npos);
  const auto admin = AutenticarUsuario(Conexao(), kAdministradorInicial, senha);
  ASSERT_TRUE(admin);
  EXPECT_TRUE(admin->administrador);
  // The second call finds a user and answers "", and the first password must go on working: a
  // restart of the host may not replace it.
  EXPECT_EQ(CriarAdministradorInicial(Conexao(), CustoSenhaMinimo()), "");
  EXPECT_TRUE(AutenticarUsuario(Conexao(), kAdministradorInicial, senha));

  // Now the only user has no password. Nobody can sign in, yet the base is not empty, so no
  // administrator is made and the count stays at 1.
  Conexao().Executar("DELETE FROM USUARIO");
  Conexao().Executar("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO) VALUES (5, 'caio')");
  EXPECT_EQ(CriarAdministradorInicial(Conexao(), CustoSenhaMinimo()), "");
  EXPECT_EQ(fw::PegarValorCampo(Conexao(), "USUARIO", "COUNT(*)", "1 = 1").ComoInteger(), 1);

  // Two first starts never share a password.
  Conexao().Executar("DELETE FROM USUARIO");
  const std::string primeira = CriarAdministradorInicial(Conexao(), CustoSenhaMinimo());
  Conexao().Executar("DELETE FROM USUARIO");
  EXPECT_NE(CriarAdministradorInicial(Conexao(), CustoSenhaMinimo()), primeira);
}

// Setting the first password keeps the row and its code: caio stays 5 and is not numbered anew.
// Before that, ExisteUsuarioComSenha answers false although a user exists, because it looks for
// one who can sign in.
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
  // The refusal happens by exception, so the transaction must have been ended on that path too;
  // one left open would hold the connection for whatever comes next.
  EXPECT_FALSE(Conexao().InTransaction());
}

// Three grants are written but two names are held, since granting actTnCargo again changes its
// value instead of adding a row. The sign-in must then answer nothing for a wrong password, for an
// unknown name and for a user without a hash, even when the password given is empty.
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
  // Granting, unlike signing in, reports an unknown user by exception: the one who administers
  // rights has to know that nothing was granted.
  EXPECT_THROW(ConcederDireito(Conexao(), "ninguem", "actTnCargo", "56"), std::runtime_error);
}

// Names that no user can have are never looked for: the database is not
// asked, so it cannot refuse them with its own text.
TEST_P(UsuariosWebTest, NamesLongerThanTheColumnAreRefusedBeforeAnyStatement) {
  Adicionar("bia", "senha-da-bia");
  // The last name is "bia" with a line break, one character away from the user that exists, so it
  // also shows that the name is not trimmed into a match.
  for (const std::string& nome : {std::string(61, 'b'), std::string(240, 'b'), std::string(241, 'b'),
                                  std::string(1 << 20, 'b'), std::string("bia\n")}) {
    SCOPED_TRACE(nome.size());
    EXPECT_FALSE(AutenticarUsuario(Conexao(), nome, "senha-da-bia"));
    try {
      AdicionarUsuario(Conexao(), nome, "senha-da-bia", false, CustoSenhaMinimo());
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), StartsWith("O nome do usuário "));
    }
    // DefinirSenha creates nobody, so a name no user can have is reported here as a
    // std::runtime_error. std::invalid_argument is a std::logic_error and would not satisfy this
    // line.
    EXPECT_THROW(DefinirSenha(Conexao(), nome, "outra-senha-boa", CustoSenhaMinimo()), std::runtime_error);
  }
  EXPECT_EQ(fw::PegarQtdRegistro(Conexao(), "USUARIO", "*"), 1);
  EXPECT_FALSE(Conexao().InTransaction());
}

// The rule on the last administrator is tried in both states: ana alone is refused, then with caio
// as a second administrator she may be switched off, which makes caio the last one and refuses him
// in turn. Someone able to sign in is therefore left at the end.
TEST_P(UsuariosWebTest, SwitchedOffUserCannotSignInAndTheLastAdministratorStays) {
  Adicionar("ana", "senha-da-ana", true);
  Adicionar("bia", "senha-da-bia");
  // This copy is taken once and asked about after each change. Switching bia off makes it invalid
  // and switching her on makes it valid again, because the password, and so the digest kept in the
  // copy, did not change.
  const auto bia = AutenticarUsuario(Conexao(), "bia", "senha-da-bia");
  ASSERT_TRUE(bia);
  EXPECT_TRUE(UsuarioContinuaValido(Conexao(), *bia));
  DefinirUsuarioAtivo(Conexao(), "bia", false);
  EXPECT_EQ(Coluna("DESATIVADO", "bia"), "1");
  EXPECT_FALSE(AutenticarUsuario(Conexao(), "bia", "senha-da-bia"));
  EXPECT_FALSE(UsuarioContinuaValido(Conexao(), *bia));
  DefinirUsuarioAtivo(Conexao(), "bia", true);
  EXPECT_TRUE(AutenticarUsuario(Conexao(), "bia", "senha-da-bia"));
  EXPECT_TRUE(UsuarioContinuaValido(Conexao(), *bia));

  try {
    DefinirUsuarioAtivo(Conexao(), "ana", false);
    FAIL() << "switched off the only administrator";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "O usuário ana é o único administrador que pode entrar: crie ou ative outro antes");
  }
  EXPECT_EQ(Coluna("DESATIVADO", "ana"), "0");
  // The refusal has to undo its own work: the row still says "0" and no transaction stays open.
  EXPECT_FALSE(Conexao().InTransaction());
  Adicionar("caio", "senha-do-caio", true);
  DefinirUsuarioAtivo(Conexao(), "ana", false);
  EXPECT_THROW(DefinirUsuarioAtivo(Conexao(), "caio", false), std::runtime_error);
  EXPECT_THROW(DefinirUsuarioAtivo(Conexao(), "ninguem", false), std::runtime_error);
  EXPECT_TRUE(ExisteUsuarioComSenha(Conexao()));
}

// A session is tied to the digest of the hash it signed in with. The new password brings a new
// hash, so the copy taken before stops being valid while the one taken after it is.
TEST_P(UsuariosWebTest, NewPasswordEndsWhatTheOldOneOpened) {
  Adicionar("bia", "senha-da-bia");
  const auto antes = AutenticarUsuario(Conexao(), "bia", "senha-da-bia");
  ASSERT_TRUE(antes);
  EXPECT_THROW(DefinirSenha(Conexao(), "bia", "bia", CustoSenhaMinimo()), std::invalid_argument);
  EXPECT_TRUE(UsuarioContinuaValido(Conexao(), *antes));  // a refused password changes nothing
  DefinirSenha(Conexao(), "bia", "outra-senha-da-bia", CustoSenhaMinimo());
  EXPECT_FALSE(UsuarioContinuaValido(Conexao(), *antes));
  EXPECT_FALSE(AutenticarUsuario(Conexao(), "bia", "senha-da-bia"));
  const auto depois = AutenticarUsuario(Conexao(), "bia", "outra-senha-da-bia");
  ASSERT_TRUE(depois);
  EXPECT_TRUE(UsuarioContinuaValido(Conexao(), *depois));
  try {
    DefinirSenha(Conexao(), "ninguem", "outra-senha-boa", CustoSenhaMinimo());
    FAIL() << "set a password for nobody";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Usuário não encontrado: ninguem");
  }
}

// Only grant values are written: "0" once counted as a grant of everything.
// "Admin1" and "admin1" are one name, as the sign-in's failures count it: a
// new user differing only in case is refused, and the user signs in, is
// granted and withdrawn by the name in any case.
TEST_P(UsuariosWebTest, NamesAreComparedWithoutCase) {
  ASSERT_EQ(Adicionar("Admin1", "senha-do-admin1", true), 1);
  try {
    Adicionar("admin1", "outra-senha-boa");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    // The message names the user as stored, Admin1, not as typed, so that whoever is adding a user
    // can find the one in the way.
    EXPECT_STREQ(e.what(), "Já existe o usuário Admin1: os nomes não distinguem maiúsculas de minúsculas");
  }
  EXPECT_EQ(fw::PegarQtdRegistro(Conexao(), "USUARIO", "*"), 1);
  ASSERT_EQ(Adicionar("bia", "senha-da-bia"), 2);
  for (const char* nome : {"ADMIN1", "admin1", "Admin1"}) {
    SCOPED_TRACE(nome);
    const std::optional<TnUsuarioWeb> u = AutenticarUsuario(Conexao(), nome, "senha-do-admin1");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->codigo, 1);
    // The name answered is also the stored one, whatever the case typed at the sign-in.
    EXPECT_EQ(u->nome, "Admin1");
  }
  // Both names of a grant ignore case: it is given to "BIA", read from "Bia" with the right in
  // lower case and withdrawn from "bIA" with the right in upper case, and all three reach the same
  // row.
  ConcederDireito(Conexao(), "BIA", "actTnRuvDMCargo", "8");
  EXPECT_EQ(DireitosConcedidos(Conexao(), "Bia").count("acttnruvdmcargo"), 1u);
  RevogarDireito(Conexao(), "bIA", "ACTTNRUVDMCARGO");
  EXPECT_TRUE(DireitosConcedidos(Conexao(), "bia").empty());
  // A database made before, with two names differing only in case: each
  // signs in by its exact name.
  Conexao().Executar("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, SENHAHASH, ADMINISTRADOR, DESATIVADO) "
                     "VALUES (3, 'admin1', :H, '0', '0')",
                     {{"H", GerarHashSenha("senha-do-outro", CustoSenhaMinimo())}});
  // An exact match must win over one that only ignores case; otherwise one of the two could be
  // taken for the other and refused with the right password.
  EXPECT_EQ(AutenticarUsuario(Conexao(), "admin1", "senha-do-outro")->codigo, 3);
  EXPECT_EQ(AutenticarUsuario(Conexao(), "Admin1", "senha-do-admin1")->codigo, 1);
}

TEST_P(UsuariosWebTest, AGrantTakesOnlyAGrantValue) {
  Adicionar("bia", "senha-da-bia");
  // A grant value is a sum that includes reading: 8 reads, 8 + 16 = 24 also writes, 8 + 32 = 40
  // also deletes and 8 + 16 + 32 = 56 does all. So 16, writing without reading, is refused, as are
  // 57 and a "56" with a blank after it.
  for (const char* valor : {"0", "", "1", "16", "57", "56 ", "tudo"}) {
    try {
      ConcederDireito(Conexao(), "bia", "actTnCargo", valor);
      ADD_FAILURE() << valor << " accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), HasSubstr("aceitos: 8 (ler), 24 (ler e gravar), 40 (ler e excluir), 56 (tudo)"));
    }
  }
  EXPECT_THROW(ConcederDireito(Conexao(), "bia", std::string(101, 'd'), "56"), std::invalid_argument);
  EXPECT_EQ(fw::PegarQtdRegistro(Conexao(), "USUARIODIREITO", "*"), 0);
  // The four values go to the same right one after the other, each replacing the one before, so
  // the value left is the last, "56".
  for (const char* valor : {"8", "24", "40", "56"}) ConcederDireito(Conexao(), "bia", "actTnCargo", valor);
  EXPECT_EQ(fw::PegarValorCampo(Conexao(), "USUARIODIREITO", "VALOR").ComoString(), "56");
}

// The bodies written with TEST_P run only once their fixture is instantiated, so this line has to
// accompany the fixture and its tests.
TAVIREL_NOS_DOIS_MOTORES(UsuariosWebTest);

// Rights by action: own name, borrowed hash, no control, administrator.
TEST(DireitosWebTest, ActionNeedsItsOwnOrBorrowedRight) {
  // References to the actions are held while others are still being added, so the list must keep
  // each action in its place as it grows.
  fw::TnActionList actions;
  fw::TnAction& mestre = actions.Adicionar("actTnMestre");
  // The borrowed name is written in upper case on purpose: the detail must still be answered by
  // the grant of actTnMestre.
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
  // An administrator answers the full value for any name, with no grant behind it; bia, who does
  // not hold the same right, gets an empty text.
  EXPECT_EQ(DireitoDoUsuario(admin, "DireitoRuvProv"), fw::kDireitoConcedido);
  EXPECT_EQ(DireitoDoUsuario(comum, "DireitoRuvProv"), "");
}

// Each permission of a grant on its own; a detail's rows go by its master's grant.
TEST(DireitosWebTest, AGrantsValueDecidesReadingWritingAndDeletingApart) {
  fw::TnActionList actions;
  fw::TnAction& ler = actions.Adicionar("actTnLer");
  fw::TnAction& gravar = actions.Adicionar("actTnGravar");
  fw::TnAction& excluir = actions.Adicionar("actTnExcluir");
  fw::TnAction& tudo = actions.Adicionar("actTnTudo");
  fw::TnAction& zero = actions.Adicionar("actTnZero");
  // No grant carries the detail's own name. Its permissions come from the 24 of actTnGravar, so it
  // reads and writes but does not delete.
  fw::TnAction& detalhe = actions.Adicionar("actTnDetalheGravar").EmprestarDireitoDe("actTnGravar");
  const TnUsuarioWeb bia{.codigo = 2,
                         .nome = "bia",
                         .direitos = {{"actTnLer", "8"},
                                      {"actTnGravar", "24"},
                                      {"actTnExcluir", "40"},
                                      {"actTnTudo", "56"},
                                      {"actTnZero", "0"}}};
  using fw::TnPermissao;
  const struct {
    const fw::TnAction& action;
    bool ler, gravar, excluir;
  } casos[] = {{ler, true, false, false},    {gravar, true, true, false}, {excluir, true, false, true},
               {tudo, true, true, true},     {zero, false, false, false}, {detalhe, true, true, false}};
  // Each row asks the three permissions apart. For "40", 8 + 32, reading and deleting pass while
  // writing fails for want of the 16, so a larger number does not mean more of everything.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.action.Nome());
    EXPECT_EQ(UsuarioPodeExecutar(bia, c.action), c.ler);
    EXPECT_EQ(UsuarioPodeExecutar(bia, c.action, TnPermissao::Gravar), c.gravar);
    EXPECT_EQ(UsuarioPodeExecutar(bia, c.action, TnPermissao::Excluir), c.excluir);
  }
  EXPECT_EQ(DireitoDoUsuario(bia, "actTnGravar"), "24");
  EXPECT_EQ(DireitoDoUsuario(bia, "actTnZero"), "");  // no grant value, no right

  fw::TnContextoHost contexto;
  // Makes this context the current one until the block ends; the fw::PodeExecutar calls below name
  // no user and depend on it.
  fw::TnEscopoContexto escopo(contexto);
  // The holder answered is dropped at once, and the checks after it must still work: the context
  // itself has to keep the rights alive.
  InstalarDireitos(contexto, bia);
  EXPECT_TRUE(fw::PodeExecutar(gravar, TnPermissao::Gravar));
  EXPECT_FALSE(fw::PodeExecutar(gravar, TnPermissao::Excluir));
  EXPECT_FALSE(fw::PodeExecutar(zero));
}

// A module that opens a registry, one that does not, and a detail of the first.
class TnDMTstCadastroDireito : public fw::TnDMClientDataSet {};
// Opens no registry, so there are no rows to read, write or delete apart, and "56" is the only
// value its grant may take.
class TnDMTstProcessoDireito : public fw::TnDM {};

TEST(DireitosWebTest, AGrantNamesARightOfTheCatalogueAndTakesItsOwnValues) {
  // The values of a grant depend on the class behind the action, so both classes have to be
  // registered before ValoresDoDireito is asked.
  fw::TnMetaClasseDe<TnDMTstCadastroDireito> cadastro{"TnDMTstCadastroDireito"};
  fw::TnMetaClasseDe<TnDMTstProcessoDireito> processo{"TnDMTstProcessoDireito"};
  fw::nRegisterClass(cadastro);
  fw::nRegisterClass(processo);
  fw::TnActionList actions;
  actions.Adicionar("actTnDMTstCadastroDireito").SetClasseDM("TnDMTstCadastroDireito");
  actions.Adicionar("actTnDMTstProcessoDireito").SetClasseDM("TnDMTstProcessoDireito");
  actions.Adicionar("actTnDMTstDetalheDireito").SetClasseDM("TnDMTstCadastroDireito").EmprestarDireitoDe(
      "actTnDMTstCadastroDireito");
  actions.Adicionar("actTnDMTstConsultaDireito").SetClasseDM("TnDMTstCadastroDireito").SetControlaDireito(false);
  // A named right: it has no module class, and is treated like a process with "56" alone.
  actions.Adicionar("DireitoRuvProv").SetTag(3);
  const std::vector<std::string> todos = {"8", "24", "40", "56"}, so56 = {"56"};
  EXPECT_EQ(ValoresDoDireito(ActionDoDireito(actions, "acttndmtstcadastrodireito")), todos);
  EXPECT_EQ(ValoresDoDireito(ActionDoDireito(actions, "actTnDMTstProcessoDireito")), so56);
  EXPECT_EQ(ValoresDoDireito(ActionDoDireito(actions, "DireitoRuvProv")), so56);
  const struct {
    const char* nome;
    const char* erro;
  } recusados[] = {
      {"actNaoExiste", "Ação ou direito desconhecido: actNaoExiste (veja tavirel menu)"},
      {"actTnDMTstConsultaDireito", "A ação actTnDMTstConsultaDireito não exige direito: todos podem executá-la"},
      {"actTnDMTstDetalheDireito",
       "A ação actTnDMTstDetalheDireito usa o direito de actTnDMTstCadastroDireito: conceda esse"},
  };
  // EDireitoDesconhecido is a std::runtime_error, so one catch serves the three refusals and the
  // text tells them apart.
  for (const auto& c : recusados) {
    try {
      ActionDoDireito(actions, c.nome);
      ADD_FAILURE() << c.nome << " accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.erro);
    }
  }
  EXPECT_EQ(DescreverValoresDireito(so56), "56 (tudo)");
  // The metaclasses are locals of this test, so they leave the registry before going out of scope.
  fw::nUnRegisterClass(processo);
  fw::nUnRegisterClass(cadastro);
}

// A menu item that checks the right of a record this host does not
// register: the grant names that record's action, and the check that the web
// and the command line both install answers by it.
TEST(DireitosWebTest, ARightOnlyBorrowedIsGrantedByItsName) {
  using fw::TnPermissao;
  fw::TnMetaClasseDe<TnDMTstCadastroDireito> cadastro{"TnDMTstCadastroDireito"};
  fw::nRegisterClass(cadastro);
  fw::TnActionList actions;
  // The right is declared by a class name, TnDMTstFichaAusente, which is never registered here.
  // The action borrows it under the matching action name, actTnDMTstFichaAusente, and that is the
  // name to grant.
  constexpr fw::TnFatosClasse kFatos{.categoria = {"08 Utilitários"}, .caption = "Cálculo",
                                     .direitoDe = "TnDMTstFichaAusente"};
  fw::TnAction* calculo =
      fw::AdicionarActionDaClasse(actions, "TnDMTstCadastroDireito", kFatos, {}, {fw::kModuloFolha});
  // The call answers a pointer, and the rest of the test reads through it, so a null one ends the
  // test here.
  ASSERT_NE(calculo, nullptr);
  EXPECT_FALSE(calculo->SemMenu());
  const fw::TnAction& direito = ActionDoDireito(actions, "acttndmtstfichaausente");
  EXPECT_EQ(&direito, calculo);
  EXPECT_EQ(direito.NomeDireitoEmprestado(), "actTnDMTstFichaAusente");
  // The borrowing action opens a registry, so the grant takes all four values although the record
  // that owns the right is absent.
  EXPECT_EQ(ValoresDoDireito(direito), (std::vector<std::string>{"8", "24", "40", "56"}));
  try {
    ActionDoDireito(actions, "actTnDMTstCadastroDireito");
    ADD_FAILURE() << "the borrower's own name accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "A ação actTnDMTstCadastroDireito usa o direito de actTnDMTstFichaAusente: conceda esse");
  }
  const struct {
    std::map<std::string, std::string, fw::TnMenorSemCaixa> direitos;
    TnPermissao permissao;
    bool pode;
  } casos[] = {
      {{{"actTnDMTstFichaAusente", "56"}}, TnPermissao::Gravar, true},
      {{{"actTnDMTstFichaAusente", "8"}}, TnPermissao::Ler, true},
      {{{"actTnDMTstFichaAusente", "8"}}, TnPermissao::Gravar, false},
      {{{"actTnDMTstCadastroDireito", "56"}}, TnPermissao::Ler, false},
      {{}, TnPermissao::Ler, false},
  };
  // Each row is asked twice, from the user directly and through the context's check, and both must
  // agree. The fourth row holds "56" under the borrower's own name and is still refused: only the
  // borrowed name counts.
  for (const auto& c : casos) {
    const TnUsuarioWeb usuario{.codigo = 2, .nome = "bia", .direitos = c.direitos};
    EXPECT_EQ(UsuarioPodeExecutar(usuario, *calculo, c.permissao), c.pode);
    // A new context for each row, so that no rights installed by an earlier one can answer.
    fw::TnContextoHost contexto;
    fw::TnEscopoContexto escopo(contexto);
    InstalarDireitos(contexto, usuario);
    EXPECT_EQ(fw::PodeExecutar(*calculo, c.permissao), c.pode);
  }
  fw::nUnRegisterClass(cadastro);
}

TEST(DireitosWebTest, InstalledCheckAnswersForTheContext) {
  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo(contexto);
  fw::TnAction& outro = fw::ActionsDoContexto(contexto).Adicionar("actTnOutro");
  InstalarDireitos(contexto, TnUsuarioWeb{.codigo = 2, .nome = "bia", .direitos = {{"DireitoRuvProv", "56"}}});
  EXPECT_FALSE(fw::PodeExecutar(outro));
  // The handler is set so that the action has something to run; what stops it is the missing
  // right, reported as an EAction.
  EXPECT_THROW(outro.SetOnExecute([](fw::TnAction&) {}).Execute(), fw::EAction);
  EXPECT_EQ(fw::PegarDireito("DireitoRuvProv"), fw::kDireitoConcedido);
  // A right the user does not hold answers an empty text, not an exception, so callers can ask
  // about any name.
  EXPECT_EQ(fw::PegarDireito("DireitoRuvCalcMov"), "");
}

}  // namespace
}  // namespace nUsuariosWeb_U_test
}  // namespace host
