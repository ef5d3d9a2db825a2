#include "nCodigoLivre_U.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nDMConexao_U.h"
#include "nErroBanco_U.h"
#include "nUtilSQL_U.h"

namespace fw {
namespace {

using namespace std::chrono_literals;

constexpr const char* kMensagem = "Não foi possível gerar um código que não está sendo utilizado no Cadastro Geral.";

class CodigoLivreTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("CREATE TABLE PESSOA (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL)");
  }

  // One user's save: the code is taken when the save starts, the row is
  // written later, on that user's own connection and transaction.
  static TnInsercaoComCodigo Insercao(TnDMConexao& conexao, std::int64_t codigo, const std::string& nome,
                                      std::atomic<int>* execucoes = nullptr) {
    TnInsercaoComCodigo r;
    r.codigo = codigo;
    r.inserir = [&conexao, nome, execucoes](std::int64_t c) {
      if (execucoes) ++*execucoes;
      conexao.Executar("INSERT INTO PESSOA (CODIGO, NOME) VALUES (:C, :N)", {{"C", c}, {"N", nome}});
    };
    r.proximoCodigo = [&conexao] { return PegarProximoCodigo(conexao, "PESSOA", "CODIGO"); };
    r.mensagemSemCodigo = kMensagem;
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
  std::this_thread::sleep_for(200ms);
  Conexao().Commit(1);
  segundo.join();
  EXPECT_EQ(erroB, "");
  EXPECT_EQ(codigoB, 2);
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME FROM PESSOA ORDER BY CODIGO"), "1,Ana;2,Bruno;");
}

TEST_P(CodigoLivreTeste, DepoisDeDezNovasTentativasDesisteComAMensagem) {
  ExecutarSQLDireto("INSERT INTO PESSOA (CODIGO, NOME) VALUES (1, 'Ana')");
  std::atomic<int> execucoes = 0;
  TnInsercaoComCodigo insercao = Insercao(Conexao(), 1, "Bruno", &execucoes);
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
  Conexao().RollBack(1);
  EXPECT_EQ(execucoes, 11);
  EXPECT_EQ(Linhas("SELECT CODIGO, NOME FROM PESSOA"), "1,Ana;");
}

TEST_P(CodigoLivreTeste, OutroErroSobeSemNovaTentativa) {
  std::atomic<int> execucoes = 0;
  TnInsercaoComCodigo insercao = Insercao(Conexao(), 1, "", &execucoes);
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

TAVIREL_NOS_DOIS_MOTORES(CodigoLivreTeste);

}  // namespace
}  // namespace fw
