#include "nCodigoLivre_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "nErroBanco_U.h"
#include "nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace fw {
namespace {

class CodigoLivreTeste : public teste::TnTesteBanco {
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
    auto outra = OutraConexao();
    for (std::int64_t c = de; c <= ate; ++c)
      outra->Executar("INSERT INTO CODTESTE (CODIGO, GRUPO) VALUES (:C, 2)", TnParametros{{"C", c}});
  }
  std::int64_t InserirComRetentativa(std::int64_t primeiro, std::vector<std::int64_t>* tentados = nullptr) {
    return InserirComCodigoLivre(Conexao(), primeiro, 11, [&](std::int64_t codigo) {
      if (tentados) tentados->push_back(codigo);
      Inserir(codigo);
    });
  }
};

TEST_P(CodigoLivreTeste, ProximoCodigoDeUmaColunaOuColunaMenosN) {
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO"), 1);
  Inserir(4);
  Inserir(9, 2);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO"), 10);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO - 1"), 9);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "codigo-2"), 8);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO", "GRUPO = :G", TnParametros{{"G", 1}}), 5);
  EXPECT_EQ(PegarProximoCodigoInt(Conexao(), "CODTESTE", "CODIGO", "GRUPO = :G", TnParametros{{"G", 3}}, 0), 0);
  for (const char* invalida : {"CODIGO + 1", "MAX(CODIGO)", "CODIGO - 1; DROP TABLE X", "", "- 1", "CODIGO - X"})
    EXPECT_THROW(PegarProximoCodigoInt(Conexao(), "CODTESTE", invalida), std::invalid_argument) << invalida;
}

TEST_P(CodigoLivreTeste, CodigoTomadoPorOutraConexaoPassaAoSeguinte) {
  Conexao().StartTransaction(1);
  Inserir(1);
  TomarPorOutraConexao(2, 3);
  std::vector<std::int64_t> tentados;
  EXPECT_EQ(InserirComRetentativa(2, &tentados), 4);
  EXPECT_EQ(tentados, (std::vector<std::int64_t>{2, 3, 4}));
  Conexao().Commit(1);  // the refused tries left the transaction usable
  EXPECT_EQ(Linhas("SELECT CODIGO, GRUPO FROM CODTESTE ORDER BY CODIGO"), "1,1;2,2;3,2;4,1;");
}

TEST_P(CodigoLivreTeste, OnzeCodigosTomadosTerminamComOErroDoBanco) {
  TomarPorOutraConexao(1, 11);
  Conexao().StartTransaction(1);
  std::vector<std::int64_t> tentados;
  try {
    InserirComRetentativa(1, &tentados);
    FAIL() << "inseriu";
  } catch (const std::exception& e) {
    EXPECT_EQ(ErroBanco(e), ebChaveDuplicada);
  }
  EXPECT_EQ(tentados.size(), 11u);
  EXPECT_EQ(tentados.back(), 11);
  Conexao().RollBack(1);
  TomarPorOutraConexao(13, 13);
  Conexao().StartTransaction(1);
  EXPECT_EQ(InserirComRetentativa(3), 12);  // ten retries reach the twelfth
  Conexao().Commit(1);
}

TEST_P(CodigoLivreTeste, OutroErroNaoTentaOutroCodigo) {
  int tentativas = 0;
  EXPECT_THROW(InserirComCodigoLivre(Conexao(), 1, 11,
                                     [&](std::int64_t codigo) {
                                       ++tentativas;
                                       ExecutarSQLDireto("INSERT INTO CODTESTE (CODIGO, GRUPO) VALUES (:C, 'x')",
                                                         TnParametros{{"C", codigo}});
                                     }),
               std::exception);
  EXPECT_EQ(tentativas, 1);
  // Outside transaction 1 a duplicate is retried as well.
  Inserir(1);
  EXPECT_EQ(InserirComRetentativa(1), 2);
}

TAVIREL_NOS_DOIS_MOTORES(CodigoLivreTeste);

}  // namespace
}  // namespace fw
