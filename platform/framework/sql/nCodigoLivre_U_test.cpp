/*
 * Exercises the retry of refused codes and the next-code expression against a database, through
 * two fixtures that each create a table. CodigoLivreTeste asks the table for the next code and
 * ends with a message, while CodigoConsecutivoTeste counts upwards, keeps the database's own error
 * and puts each run under a savepoint. Collisions come from rows already there, from a second
 * connection that commits first, or from a thread whose insert waits for the first transaction.
 */
#include "nCodigoLivre_U.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nDMConexao_U.h"
#include "nErroBanco_U.h"
#include "nUtilSQL_U.h"

namespace fw {
namespace nCodigoLivre_U_test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kMensagem = "Não foi possível gerar um código que não está sendo utilizado no Cadastro Geral.";

class CodigoLivreTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip raised in the base SetUp leaves just that function, so it is tested here before SQL
    // is run.
    if (IsSkipped()) return;
    ExecutarSQLDireto("CREATE TABLE PESSOA (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL)");
  }

  // One user's save: the code is taken when the save starts, the row is
  // written later, on that user's own connection and transaction.
  static TnInsercaoComCodigo Insercao(TnDMConexao& conexao, std::int64_t codigo, const std::string& nome,
                                      std::atomic<int>* execucoes = nullptr) {
    TnInsercaoComCodigo r;
    r.codigo = codigo;
    // The connection is captured by reference and must outlive the returned struct; nome is copied
    // because the caller's argument may be a temporary.
    r.inserir = [&conexao, nome, execucoes](std::int64_t c) {
      if (execucoes) ++*execucoes;
      conexao.Executar("INSERT INTO PESSOA (CODIGO, NOME) VALUES (:C, :N)", {{"C", c}, {"N", nome}});
    };
    r.proximoCodigo = [&conexao] { return PegarProximoCodigo(conexao, "PESSOA", "CODIGO"); };
    r.mensagemSemCodigo = kMensagem;
    // A zero pause makes the loop skip its sleep, so the retries cost no waiting.
    r.pausa = 0ms;
    return r;
  }
};

TEST_P(CodigoLivreTeste, CodigoLivreGravaDePrimeira) {
  std::atomic<int> execucoes = 0;
  EXPECT_EQ(InserirComCodigoLivre(Insercao(Conexao(), 7, "Ana", &execucoes)), 7);
  EXPECT_EQ(execucoes, 1);
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME FROM PESSOA"), "7,Ana;");
}

TEST_P(CodigoLivreTeste, DoisUsuariosComOMesmoCodigoGravamCodigosDistintos) {
  auto outro = OutraConexao();
  Conexao().StartTransaction(1);
  outro->StartTransaction(1);
  // Both take code 1 while the table is empty.
  const std::int64_t codigoA = PegarProximoCodigo(Conexao(), "PESSOA", "CODIGO");
  const std::int64_t codigoB = PegarProximoCodigo(*outro, "PESSOA", "CODIGO");
  ASSERT_EQ(codigoA, 1);
  ASSERT_EQ(codigoB, 1);
  EXPECT_EQ(InserirComCodigoLivre(Insercao(Conexao(), codigoA, "Ana")), 1);
  // The first row is committed before the second save starts: both run on this one thread, and an
  // insert waiting for an open transaction would never return.
  Conexao().Commit(1);
  // The second save finds its code taken and writes the next one, in its
  // still open transaction, though its snapshot may not show Ana's row.
  EXPECT_EQ(InserirComCodigoLivre(Insercao(*outro, codigoB, "Bruno")), 2);
  outro->Commit(1);
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME FROM PESSOA ORDER BY CODIGO"), "1,Ana;2,Bruno;");
}

TEST_P(CodigoLivreTeste, SegundoUsuarioEsperaOPrimeiroEGravaOCodigoSeguinte) {
  // The second insert runs while the first user's row is not committed yet:
  // the database holds it until the first commits, then refuses the code.
  Conexao().StartTransaction(1);
  InserirComCodigoLivre(Insercao(Conexao(), 1, "Ana"));
  std::int64_t codigoB = 0;
  std::string erroB;
  // The second user needs a thread of its own because its insert blocks until the main thread
  // commits. The connection is opened inside that thread, and errors are caught there since an
  // exception leaving a std::thread ends the program.
  std::thread segundo([&] {
    try {
      auto outro = OutraConexao();
      outro->StartTransaction(1);
      codigoB = InserirComCodigoLivre(Insercao(*outro, 1, "Bruno"));
      outro->Commit(1);
    } catch (const std::exception& e) {
      erroB = e.what();
    }
  });
  // Gives the second insert time to reach the database and wait there; the expected result is the
  // same if it arrives after the commit.
  std::this_thread::sleep_for(200ms);
  Conexao().Commit(1);
  // Joining comes before the checks because the thread writes codigoB and erroB without a lock.
  segundo.join();
  EXPECT_EQ(erroB, "");
  EXPECT_EQ(codigoB, 2);
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME FROM PESSOA ORDER BY CODIGO"), "1,Ana;2,Bruno;");
}

TEST_P(CodigoLivreTeste, DepoisDeDezNovasTentativasDesisteComAMensagem) {
  ExecutarSQLDireto("INSERT INTO PESSOA (CODIGO, NOME) VALUES (1, 'Ana')");
  std::atomic<int> execucoes = 0;
  TnInsercaoComCodigo insercao = Insercao(Conexao(), 1, "Bruno", &execucoes);
  // The loop still raises its code to 2, 3 and so on, so the insert below ignores the code it gets
  // and writes 1 each time to be refused on every run.
  insercao.proximoCodigo = [] { return std::int64_t{1}; };  // a table that keeps giving a taken code
  insercao.inserir = [&](std::int64_t) {
    ++execucoes;
    Conexao().Executar("INSERT INTO PESSOA (CODIGO, NOME) VALUES (1, 'Bruno')");
  };
  Conexao().StartTransaction(1);
  try {
    InserirComCodigoLivre(insercao);
    FAIL() << "gravou";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), kMensagem);
  }
  // Giving up leaves the caller's transaction open, so it is closed here before the table is read.
  Conexao().RollBack(1);
  // One first run plus the ten default retries.
  EXPECT_EQ(execucoes, 11);
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME FROM PESSOA"), "1,Ana;");
}

TEST_P(CodigoLivreTeste, OutroErroSobeSemNovaTentativa) {
  std::atomic<int> execucoes = 0;
  TnInsercaoComCodigo insercao = Insercao(Conexao(), 1, "", &execucoes);
  // NULL in a NOT NULL column is an error other than a duplicate key, so the loop must pass it on
  // after a single run.
  insercao.inserir = [&](std::int64_t c) {
    ++execucoes;
    Conexao().Executar("INSERT INTO PESSOA (CODIGO, NOME) VALUES (:C, NULL)", {{"C", c}});
  };
  try {
    InserirComCodigoLivre(insercao);
    FAIL() << "gravou";
  } catch (const EnBancoDados& e) {
    EXPECT_EQ(ErroBanco(e), ebCampoObrigatorio);
  }
  EXPECT_EQ(execucoes, 1);
}

// Fixture for inserts that give a connection but no proximoCodigo and no message: a refused code
// is followed by the next number, and the last refusal surfaces unchanged.
class CodigoConsecutivoTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("CREATE TABLE CODTESTE (CODIGO INTEGER NOT NULL PRIMARY KEY, GRUPO INTEGER)");
  }
  void Inserir(std::int64_t codigo, int grupo = 1) {
    ExecutarSQLDireto("INSERT INTO CODTESTE (CODIGO, GRUPO) VALUES (:C, :G)",
                      TnParametros{{"C", codigo}, {"G", grupo}});
  }
  // Another connection takes codes de..ate and commits.
  void TomarPorOutraConexao(std::int64_t de, std::int64_t ate) {
    // No transaction is started on this connection, so each row is committed by itself and is
    // visible to the code under test at once.
    auto outra = OutraConexao();
    for (std::int64_t c = de; c <= ate; ++c)
      outra->Executar("INSERT INTO CODTESTE (CODIGO, GRUPO) VALUES (:C, 2)", TnParametros{{"C", c}});
  }
  // Consecutive codes from primeiro, eleven in all, the database's own error
  // after the last (as the debt generators take theirs).
  TnInsercaoComCodigo Consecutivos(std::int64_t primeiro, std::function<void(std::int64_t)> inserir) {
    TnInsercaoComCodigo r;
    r.codigo = primeiro;
    r.inserir = std::move(inserir);
    r.pausa = std::chrono::milliseconds(0);
    // Naming the connection is what makes each run inside transaction 1 use its own savepoint.
    r.conexao = &Conexao();
    return r;
  }
  std::int64_t InserirComRetentativa(std::int64_t primeiro, std::vector<std::int64_t>* tentados = nullptr) {
    return InserirComCodigoLivre(Consecutivos(primeiro, [&](std::int64_t codigo) {
      // The code is recorded before the insert, so refused codes appear in the list as well as the
      // accepted one.
      if (tentados) tentados->push_back(codigo);
      Inserir(codigo);
    }));
  }
};

TEST_P(CodigoConsecutivoTeste, ProximoCodigoDeUmaColunaOuColunaMenosN) {
  // The table is still empty, so the default minimo of 1 comes back.
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO"), 1);
  Inserir(4);
  Inserir(9, 2);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO"), 10);
  // The highest code is 9, so "CODIGO - 1" peaks at 8 and the next is 9; "codigo-2" peaks at 7 and
  // gives 8, with lower case and missing blanks accepted.
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO - 1"), 9);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "codigo-2"), 8);
  // Group 1 holds just code 4, hence 5; group 3 below has no rows, so the given minimo of 0 is
  // returned.
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO", "GRUPO = :G", TnParametros{{"G", 1}}), 5);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO", "GRUPO = :G", TnParametros{{"G", 3}}, 0), 0);
  // Each text breaks the pattern of one column name with an optional "- digits", so it must be
  // refused before it becomes part of a statement.
  for (const char* invalida : {"CODIGO + 1", "MAX(CODIGO)", "CODIGO - 1; DROP TABLE X", "", "- 1", "CODIGO - X"})
    EXPECT_THROW(PegarProximoCodigoInt(Conexao(), "CODTESTE", invalida), std::invalid_argument) << invalida;
}

TEST_P(CodigoConsecutivoTeste, CodigoTomadoPorOutraConexaoPassaAoSeguinte) {
  Conexao().StartTransaction(1);
  Inserir(1);
  TomarPorOutraConexao(2, 3);
  std::vector<std::int64_t> tentados;
  // Codes 2 and 3 are refused and 4 is free, all within the transaction that already holds row 1.
  EXPECT_EQ(InserirComRetentativa(2, &tentados), 4);
  EXPECT_EQ(tentados, (std::vector<std::int64_t>{2, 3, 4}));
  Conexao().Commit(1);  // the refused tries left the transaction usable
  EXPECT_EQ(Linhas("SELECT CODIGO, GRUPO FROM CODTESTE ORDER BY CODIGO"), "1,1;2,2;3,2;4,1;");
}

TEST_P(CodigoConsecutivoTeste, OnzeCodigosTomadosTerminamComOErroDoBanco) {
  // Eleven taken codes use up the first run and its ten retries exactly.
  TomarPorOutraConexao(1, 11);
  Conexao().StartTransaction(1);
  std::vector<std::int64_t> tentados;
  try {
    InserirComRetentativa(1, &tentados);
    FAIL() << "inseriu";
  } catch (const std::exception& e) {
    // With mensagemSemCodigo empty the loop rethrows the last refusal, which must still be
    // recognised as a duplicate key.
    EXPECT_EQ(ErroBanco(e), ebChaveDuplicada);
  }
  EXPECT_EQ(tentados.size(), 11u);
  EXPECT_EQ(tentados.back(), 11);
  Conexao().RollBack(1);
  TomarPorOutraConexao(13, 13);
  Conexao().StartTransaction(1);
  // Starting at 3, the codes 3 to 11 are refused in nine runs and the tenth run writes 12, below
  // the taken 13.
  EXPECT_EQ(InserirComRetentativa(3), 12);  // ten retries reach the twelfth
  Conexao().Commit(1);
}

TEST_P(CodigoConsecutivoTeste, OutroErroNaoTentaOutroCodigo) {
  int tentativas = 0;
  EXPECT_THROW(InserirComCodigoLivre(Consecutivos(1,
                                                  [&](std::int64_t codigo) {
                                                    ++tentativas;
                                                    // The text 'x' does not convert to the INTEGER
                                                    // column, which is an error but no duplicate.
                                                    ExecutarSQLDireto(
                                                        "INSERT INTO CODTESTE (CODIGO, GRUPO) VALUES (:C, 'x')",
                                                        TnParametros{{"C", codigo}});
                                                  })),
               std::exception);
  EXPECT_EQ(tentativas, 1);
  // Outside transaction 1 a duplicate is retried as well.
  Inserir(1);
  EXPECT_EQ(InserirComRetentativa(1), 2);
}

TEST_P(CodigoConsecutivoTeste, TentativaDeVariosComandosRecusadaDesfazSoElaPropria) {
  ExecutarSQLDireto("CREATE TABLE CODFILHO (CODIGO INTEGER NOT NULL PRIMARY KEY)");
  TomarPorOutraConexao(1, 1);
  ExecutarSQLDireto("INSERT INTO CODFILHO (CODIGO) VALUES (7)");
  Conexao().StartTransaction(1);
  // This row belongs to the same transaction but precedes the tries, so it shows whether undoing a
  // try goes too far back.
  Inserir(20);
  // Each try writes its child row first: the refused try's child must not stay.
  const std::int64_t codigo = InserirComCodigoLivre(Consecutivos(1, [&](std::int64_t c) {
    // The first try writes child 101 before its code 1 is refused; the second writes 102 and is
    // kept.
    Conexao().Executar("INSERT INTO CODFILHO (CODIGO) VALUES (:C)", TnParametros{{"C", 100 + c}});
    Inserir(c);
  }));
  EXPECT_EQ(codigo, 2);
  Conexao().Commit(1);
  // 7 was there before, 101 went with its refused try, and 102 stayed.
  EXPECT_EQ(Linhas("SELECT CODIGO FROM CODFILHO ORDER BY CODIGO"), "7;102;");
  EXPECT_EQ(Linhas("SELECT CODIGO FROM CODTESTE ORDER BY CODIGO"), "1;2;20;");
}

// TEST_P bodies run just when their suite is instantiated, so a new fixture needs a line of its
// own here.
TAVIREL_NOS_DOIS_MOTORES(CodigoLivreTeste);
TAVIREL_NOS_DOIS_MOTORES(CodigoConsecutivoTeste);

}  // namespace
}  // namespace nCodigoLivre_U_test
}  // namespace fw
