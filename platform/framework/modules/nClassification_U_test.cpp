/*
 * Exercises the classification code functions on their own, then the account tree against tables
 * created in the database. The fixture fills one table and activates a component that reads it; a
 * test then runs checks and compares the message of the refusal, an empty text standing for a
 * pass. Checks leave the tree as it was, so the cases of one loop do not influence each other. The
 * Sincro calls and Refresh do change it, so the order of lines matters in the tests that use them.
 */
#include "nClassification_U.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {
namespace nClassification_U_test {
namespace {

// ---------------------------------------------------------------- codes

TEST(MascaraClassificacao, FormatarLevaOsDigitosAosGruposDaMascara) {
  struct Caso {
    const char* texto;
    const char* mascara;
    const char* esperado;
  };
  // "12345" under 9.99.999 is dealt out as 1, 23 and 45, and the last group, one digit short, is
  // filled to 045. A typed point ends a group early, so "1.1" gives 01 and 01, while the second
  // point of "01..02" finds no digits to close and adds no group.
  for (const Caso& c : std::vector<Caso>{{"0101", "99.99", "01.01"},
                                         {"1.1", "99.99", "01.01"},
                                         {"1,1", "99.99", "01.01"},
                                         {"1", "99.99", "01"},
                                         {"01.", "99.99", "01"},
                                         {"01..02", "99.99", "01.02"},
                                         {"01.019", "99.99", "01.01"},  // beyond the mask
                                         {"A1", "99.99", "01"},
                                         {"12345", "9.99.999", "1.23.045"},
                                         {"", "99.99", ""},
                                         {"1.1", "", "1.1"}})  // no mask: as typed
    EXPECT_EQ(FormatarClassificacao(c.texto, c.mascara), c.esperado) << c.texto << " / " << c.mascara;
}

TEST(MascaraClassificacao, DigitarMontaOTextoSemPontoDobrado) {
  struct Caso {
    int tecla;
    const char* texto;
    const char* esperado;
  };
  // Each text is what the control holds once the key is up, so the typed character is already in
  // it. Under 99.99 a completed "01" gets no point yet; the point is put in when the third digit
  // arrives, "010" becoming "01.0". A fifth digit has no group left and is dropped.
  for (const Caso& c : std::vector<Caso>{{0x30, "0", "0"},
                                         {0x31, "01", "01"},
                                         {0x30, "010", "01.0"},
                                         {0x61, "01.01", "01.01"},
                                         {0xBE, "1.", "01."},   // a point closes the group
                                         {0xBE, "01..", "01."},  // and never doubles
                                         {0xBC, "01,", "01."},
                                         {0x31, "01.011", "01.01"},
                                         {0x41, "01A", "01A"},  // a letter: as typed
                                         {0, "1.1", "01.01"}})  // leaving the control
    EXPECT_EQ(ControlarDigitoClassificacao(c.tecla, c.texto, "99.99"), c.esperado) << c.texto;
  EXPECT_TRUE(EhTeclaClassificacao(0xC2));
  // The same key left its text untouched in the cases above, so this answer and the rebuilding of
  // the text have to agree.
  EXPECT_FALSE(EhTeclaClassificacao(0x41));
}

TEST(MascaraClassificacao, NiveisEMascarasValidas) {
  EXPECT_EQ(NiveisClassificacao("01.02.003", ""), (std::vector<std::string>{"01", "01.02", "01.02.003"}));
  // The stored text has no point, yet the mask's widths of 2 and 2 split it, and the levels come
  // out with points.
  EXPECT_EQ(NiveisClassificacao("0102", "99.99"), (std::vector<std::string>{"01", "01.02"}));
  // The lone first character is a level in addition to the mask's groups, so a mask of two groups
  // yields three levels here and the parent of "101" is "1".
  EXPECT_EQ(NiveisClassificacao("101.001", "999.999", true), (std::vector<std::string>{"1", "101", "101.001"}));
  EXPECT_TRUE(NiveisClassificacao("", "99.99").empty());
  for (const char* boa : {"9", "99.99", "9.99.999"}) EXPECT_TRUE(MascaraClassificacaoValida(boa)) << boa;
  // Refused are the empty mask, a point at either end, two points together, another separator and
  // letters in place of the 9s.
  for (const char* ruim : {"", ".99", "99.", "99..9", "99-99", "AA"}) EXPECT_FALSE(MascaraClassificacaoValida(ruim)) << ruim;
}

// ---------------------------------------------------------------- the tree

const TnRegistroDeclaracoes kTabelasTeste("platform/framework", "tests/classification.tbl", R"(
TABLE TSTPLANO "Planos de teste"
  CODIGOPLANO SMALLINT NOT NULL
  CLASSIF VARCHAR(20) NOT NULL
  TIPO SMALLINT NOT NULL
  KEY CODIGOPLANO, CLASSIF
TABLE TSTCONTA "Contas de teste"
  CODIGOCONTA INTEGER NOT NULL
  CLASSIF VARCHAR(20) NOT NULL
  TIPO SMALLINT NOT NULL
  KEY CODIGOCONTA
)");

// Gives each test freshly filled tables and an active component over TSTPLANO, whose foreign key
// CODIGOPLANO separates the trees. The local key is the classification column itself, which is why
// most checks below pass no local key.
class ClassificationTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip raised in the base SetUp ends only that function, so without this return the lines
    // below would go on to use the database.
    if (IsSkipped()) return;
    CriarTabelas({"TSTPLANO", "TSTCONTA"});
    // Plan 1: a title with an analytic account and a second title; plan 2
    // has an analytic first level (older data the checks meet).
    for (const char* linha : {"1, '01', 1", "1, '01.01', 2", "1, '02', 1", "2, '01', 2"})
      ExecutarSQLDireto(std::string("INSERT INTO TSTPLANO (CODIGOPLANO, CLASSIF, TIPO) VALUES (") + linha + ")");
    // The names are written in another case than the declaration of TSTPLANO, so the tests also
    // rely on case not mattering here.
    plano.SetTabela("TstPlano");
    plano.SetCampoClassificacao("Classif");
    plano.SetCampoTipoConta("Tipo");
    plano.SetChaveEstrangeira("CodigoPlano");
    plano.SetChaveLocal("Classif");
    plano.SetMascara("99.99.99");
    plano.SetConnection(&Conexao());
    // Activation comes last: it needs the connection and reads the rows as they stand, so rows
    // inserted afterwards are unknown until a Refresh.
    plano.SetActive(true);
  }

  // The message a check fails with; "" when it passes.
  static std::string Mensagem(const std::function<void()>& checagem) {
    // Only a refused check becomes text. Any other exception passes through and fails the test
    // instead of being taken for a message.
    try {
      checagem();
      return {};
    } catch (const EnClassification& e) {
      return e.what();
    }
  }

  TnClassification plano;
};

// The checks count types from 0 while the rows inserted above hold the column's own values, so a
// stored 1 is kTitulo and a stored 2 is kAnalitica.
constexpr int kTitulo = TnClassification::kTipoTitulo;
constexpr int kAnalitica = TnClassification::kTipoAnalitica;

TEST_P(ClassificationTeste, InclusaoRespeitaNiveisETitulos) {
  struct Caso {
    const char* codigo;
    int tipo;
    int plano;
    const char* mensagem;
  };
  // The level just above decides. "03.01" finds no "03" at all, while "01.01.01" finds "01.01",
  // which is analytic and cannot hold accounts. "01.01" is refused in plan 2 because "01" is
  // analytic there, although plan 1 has it as a title. A passing "03" is not added to the tree.
  for (const Caso& c : std::vector<Caso>{{"01", kTitulo, 1, "Conta existente!"},
                                         {"0101", kAnalitica, 1, "Conta existente!"},  // the same code by the mask
                                         {"03", kAnalitica, 1, "Contas c/ 1 nível devem ser Título!"},
                                         {"03.01", kAnalitica, 1, "Falta conta título nivel anterior!"},
                                         {"01.01.01", kAnalitica, 1, "Falta conta título!"},
                                         {"01.01", kAnalitica, 2, "Falta conta título!"},
                                         {"01.02", kAnalitica, 1, ""},
                                         {"02.01", kTitulo, 1, ""},
                                         {"03", kTitulo, 1, ""},
                                         {"01", kTitulo, 3, ""}})  // another tree is empty
    EXPECT_EQ(Mensagem([&] { plano.CheckInsert(c.codigo, c.tipo, {std::int16_t(c.plano)}); }), c.mensagem)
        << c.codigo << " plano " << c.plano;
}

TEST_P(ClassificationTeste, AlteracaoEExclusaoProtegemAsSubordinadas) {
  const TnValores p1{std::int16_t(1)};
  // "01" keeps its code but would stop being a title while "01.01" still hangs below it.
  EXPECT_EQ(Mensagem([&] { plano.CheckUpdate("01", kAnalitica, p1, "01"); }), "Conta com subordinadas no plano!");
  // "02" has nothing below it, so the change gets as far as the rules for an insert, where an
  // analytic first level is refused.
  EXPECT_EQ(Mensagem([&] { plano.CheckUpdate("02", kAnalitica, p1, "02"); }), "Contas c/ 1 nível devem ser Título!");
  EXPECT_EQ(Mensagem([&] { plano.CheckUpdate("09", kTitulo, p1, "09"); }), "Conta não encontrada!");
  // The account finds its own classification in the tree; it must not count as a duplicate of
  // itself.
  EXPECT_EQ(Mensagem([&] { plano.CheckUpdate("01.01", kAnalitica, p1, "01.01"); }), "");  // nothing of the tree changed
  EXPECT_EQ(Mensagem([&] { plano.CheckUpdate("01.01", kTitulo, p1, "01.01"); }), "");
  EXPECT_EQ(Mensagem([&] { plano.CheckDelete(p1, "01"); }), "Conta com subordinadas no plano!");
  EXPECT_EQ(Mensagem([&] { plano.CheckDelete(p1, "05"); }), "Conta não encontrada!");
  EXPECT_EQ(Mensagem([&] { plano.CheckDelete(p1, "01.01"); }), "");
  // Once its analytic account went, the title may go too.
  plano.SincroDeletar(p1, "01.01");
  // The outcome for "01" differs from the check above only because the tree was told that "01.01"
  // is gone; no row was deleted from the table.
  EXPECT_EQ(Mensagem([&] { plano.CheckDelete(p1, "01"); }), "");
}

TEST_P(ClassificationTeste, AcompanhaOQueOModuloGravouELeDeNovo) {
  const TnValores p1{std::int16_t(1)};
  // Only the tree learns of this account, since no SQL is run. That lets the Refresh below show
  // that the table has the last word.
  plano.SincroInserir("01.02", kTitulo, p1);
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("01.02", kTitulo, p1); }), "Conta existente!");
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("01.02.01", kAnalitica, p1); }), "");
  plano.SincroAlterar("01.02", kAnalitica, p1, "01.02");
  // "01.02" is still in the tree but is now analytic, so the complaint is about its type and not
  // about a missing level.
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("01.02.01", kAnalitica, p1); }), "Falta conta título!");
  plano.Refresh();  // the table never had it
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("01.02", kTitulo, p1); }), "");
  ExecutarSQLDireto("INSERT INTO TSTPLANO (CODIGOPLANO, CLASSIF, TIPO) VALUES (1, '01.02', 1)");
  // The row was written by plain SQL, without a Sincro call, so the tree sees it only after being
  // read again.
  plano.Refresh();
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("01.02", kTitulo, p1); }), "Conta existente!");
  // Inactive, it checks nothing and forgets the tree.
  plano.SetActive(false);
  // Deactivation empties the tree, so a component that is activated again starts from what the
  // table holds then.
  EXPECT_EQ(plano.QuantidadeNos(), 0u);
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("01.02", kTitulo, p1); }), "");
}

TEST_P(ClassificationTeste, OpcoesEMensagensConfiguraveis) {
  const TnValores p1{std::int16_t(1)};
  plano.SetPrimeiroNivelAnalitico(true);
  // The same insert is refused with the default setting; only the rule for the first level is
  // lifted.
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("03", kAnalitica, p1); }), "");
  plano.Mensagens().contaExistente = "Classificação repetida";
  // The text is looked up when the check fails, so a message changed after activation is already
  // used here.
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("02", kTitulo, p1); }), "Classificação repetida");
  // Each tree may have its own mask.
  plano.SetFonteMascara([](const TnValores& fk) { return fk.front().ComoInteger() == 1 ? "999.99" : "99.99"; });
  // The new mask applies to nodes read earlier, as no Refresh comes between. The parent sought is
  // "012", which plan 1 lacks under either mask.
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("012.01", kAnalitica, p1); }), "Falta conta título nivel anterior!");
  EXPECT_EQ(Mensagem([&] { plano.CheckInsert("001.02", kAnalitica, p1); }), "");  // "01" is "001" here
}

TEST_P(ClassificationTeste, ChaveLocalPropriaEPrimeiroNivelDeUmDigito) {
  for (const char* linha : {"1, '1', 1", "2, '101', 1", "3, '101.001', 2"})
    ExecutarSQLDireto(std::string("INSERT INTO TSTCONTA (CODIGOCONTA, CLASSIF, TIPO) VALUES (") + linha + ")");
  // No foreign key is set, so the whole table is one tree and the checks take an empty list of key
  // values.
  TnClassification contas;
  contas.SetTabela("TSTCONTA");
  contas.SetCampoClassificacao("CLASSIF");
  contas.SetCampoTipoConta("TIPO");
  contas.SetChaveLocal("CODIGOCONTA");
  contas.SetMascara("999.999");
  contas.SetPrimeiroNivel1(true);
  contas.SetConnection(&Conexao());
  contas.SetActive(true);
  // Local key 2 belongs to "101", and that alone refuses the insert, though "102" is a new
  // classification.
  EXPECT_EQ(Mensagem([&] { contas.CheckInsert("102", kTitulo, {}, 2); }), "Conta existente!");
  // Key 9 is new, so the refusal comes from the classification, which the node with key 2 already
  // holds.
  EXPECT_EQ(Mensagem([&] { contas.CheckInsert("101", kTitulo, {}, 9); }), "Classificação já existe para conta título!");
  EXPECT_EQ(Mensagem([&] { contas.CheckInsert("102", kTitulo, {}, 9); }), "");  // "1" is its first level
  // The first level of "201" is "2", and the only one-character account in the table is "1".
  EXPECT_EQ(Mensagem([&] { contas.CheckInsert("201", kTitulo, {}, 9); }), "Falta conta título nivel anterior!");
  // Key 2 is "101", and "101.001" would lose its parent if that code became "102".
  EXPECT_EQ(Mensagem([&] { contas.CheckUpdate("102", kTitulo, {}, 2); }), "Conta com subordinadas no plano!");
  EXPECT_EQ(Mensagem([&] { contas.CheckUpdate("101.001", kAnalitica, {}, 1); }),
            "Classificação já existe para conta título!");
  // A table name has to be an identifier, and this text with its semicolon and blank is not one.
  EXPECT_THROW(contas.SetTabela("TSTCONTA; DROP"), std::invalid_argument);
  TnClassification semConexao;
  semConexao.SetTabela("TSTCONTA");
  // The missing connection is reported at activation, before any check could run on a tree that
  // was never read.
  EXPECT_THROW(semConexao.SetActive(true), std::logic_error);
}

// TEST_P only declares the cases. They run for the parameters their suite is instantiated with, so
// another parameterised fixture needs its own instantiation.
TAVIREL_NOS_DOIS_MOTORES(ClassificationTeste);

}  // namespace
}  // namespace nClassification_U_test
}  // namespace fw
