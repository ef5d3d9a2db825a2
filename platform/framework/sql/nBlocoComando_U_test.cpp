/*
 * Checks statement blocks against a real table: order, all-or-nothing behaviour, nesting in the
 * caller's transaction and self-running at a limit. Each test reads the table back as one text
 * through Valores().
 */
#include "nBlocoComando_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nDMConexao_U.h"
#include "nErroBanco_U.h"

namespace fw {
namespace nBlocoComando_U_test {
namespace {

class BlocoComandoTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip in the base SetUp returns only from that function, so it must be checked here before
    // the connection is used.
    if (IsSkipped()) return;
    Conexao().Executar("CREATE TABLE EVENTO (CODIGO INTEGER NOT NULL PRIMARY KEY, VALOR INTEGER)");
  }

  // Gives one "CODIGO=VALOR;" per row; the ORDER BY makes the text the same on every run.
  std::string Valores() {
    auto ds = Conexao().Abrir("SELECT CODIGO, VALOR FROM EVENTO ORDER BY CODIGO");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Valor(0).ComoString() + "=" + ds->Valor(1).ComoString() + ";";
    return r;
  }

  static constexpr const char* kInserir = "INSERT INTO EVENTO (CODIGO, VALOR) VALUES (:CODIGO, :VALOR)";
};

TEST_P(BlocoComandoTeste, RodaEmOrdem) {
  TBlockCommand bloco;
  bloco.Adicionar(kInserir, {{"CODIGO", 1}, {"VALOR", 10}});
  bloco.Adicionar("UPDATE EVENTO SET VALOR = VALOR * 2 WHERE CODIGO = :C", TnValores{1});  // needs the insert first
  bloco.Adicionar(kInserir, TnValores{2, 5});
  // Each statement touches one row, hence 3. Row 1 is inserted with 10 and doubled to 20 by the
  // second statement.
  EXPECT_EQ(bloco.ExecutarTodos(), 3);
  EXPECT_TRUE(bloco.Vazio());
  EXPECT_EQ(Valores(), "1=20;2=5;");
  EXPECT_FALSE(Conexao().InTransaction());
}

TEST_P(BlocoComandoTeste, TudoOuNada) {
  TConvBlockCommand bloco(Conexao());
  EXPECT_EQ(bloco.PegarTipoCon(), TipoCon());
  bloco.Adicionar(kInserir, TnValores{1, 10});
  bloco.Adicionar(kInserir, TnValores{2, 20});
  bloco.Adicionar(kInserir, TnValores{1, 30});  // key taken
  try {
    bloco.ExecutarTodos();
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    EXPECT_EQ(ErroBanco(e), ebChaveDuplicada);
  }
  // The first two inserts worked, yet the repeated key 1 undoes them as well.
  EXPECT_EQ(Valores(), "");
  EXPECT_EQ(bloco.Quantidade(), 3u);  // kept for the caller to look at
  EXPECT_FALSE(Conexao().InTransaction());
}

TEST_P(BlocoComandoTeste, DentroDaTransacaoDoChamador) {
  Conexao().StartTransaction();
  Conexao().Executar(kInserir, TnValores{1, 1});
  TBlockCommand bloco;
  bloco.Adicionar(kInserir, TnValores{2, 2});
  bloco.ExecutarTodos();
  EXPECT_TRUE(Conexao().InTransaction());
  // A second connection still sees no rows, though the block has already committed its own level.
  EXPECT_EQ(OutraConexao()->Abrir("SELECT * FROM EVENTO")->RecordCount(), 0);  // only the caller's Commit saves
  Conexao().Commit();
  EXPECT_EQ(Valores(), "1=1;2=2;");

  // A failing block undoes the caller's work too: its Commit fails.
  Conexao().StartTransaction();
  Conexao().Executar(kInserir, TnValores{3, 3});
  // The earlier run emptied the queue, so this repeated key is the only statement in it.
  bloco.Adicionar(kInserir, TnValores{2, 2});
  EXPECT_THROW(bloco.ExecutarTodos(), EnBancoDados);
  EXPECT_THROW(Conexao().Commit(), EnTransacaoDesfeita);
  // The failed Commit is followed by the caller's own RollBack; row 3 is gone although its insert
  // succeeded.
  Conexao().RollBack();
  EXPECT_EQ(Valores(), "1=1;2=2;");
}

// With a limit of 2, the first statement waits, the second runs both, and the third stays queued
// until ExecutarTodos is called.
TEST_P(BlocoComandoTeste, AutoExecutaAoEncher) {
  TAutoExecBlockCommand bloco(2);
  bloco.Adicionar(kInserir, TnValores{1, 1});
  EXPECT_EQ(Valores(), "");
  bloco.Adicionar(kInserir, TnValores{2, 2});
  EXPECT_EQ(Valores(), "1=1;2=2;");
  bloco.Adicionar(kInserir, TnValores{3, 3});
  EXPECT_EQ(bloco.Quantidade(), 1u);
  bloco.ExecutarTodos();
  EXPECT_EQ(Valores(), "1=1;2=2;3=3;");
  EXPECT_THROW(TAutoExecBlockCommand(0), std::invalid_argument);
}

TAVIREL_NOS_DOIS_MOTORES(BlocoComandoTeste);

}  // namespace
}  // namespace nBlocoComando_U_test
}  // namespace fw
