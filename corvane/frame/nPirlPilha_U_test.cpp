#include "nPirlPilha_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nPirlPilha_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using Pilha = TnPirlPilha<std::int64_t>;

void EsperarErro(const std::function<void()>& f, const char* mensagem) {
  try {
    f();
    ADD_FAILURE() << "esperava: " << mensagem;
  } catch (const EnPirlPilha& e) {
    EXPECT_STREQ(e.what(), mensagem);
  }
}

TEST(PirlPilha, NuncaPreenchidaRecusaPerguntasECodigos) {
  Pilha pilha;
  EXPECT_FALSE(pilha.Preenchida());
  EsperarErro([&] { (void)pilha.PodeAvancar(); }, "Lista não preenchida: A pilha TnPirlPilha não foi inicializada.");
  EsperarErro([&] { (void)pilha.Pop(); }, "Lista não preenchida: A pilha TnPirlPilha não foi inicializada.");
}

TEST(PirlPilha, EntregaNaOrdemDadaEDepoisAcaba) {
  Pilha pilha;
  pilha.Preencher({5, 9});
  ASSERT_TRUE(pilha.PodeAvancar());
  EXPECT_EQ(pilha.Pop(), 5);
  EXPECT_EQ(pilha.Pop(), 9);
  EXPECT_FALSE(pilha.PodeAvancar());
  EXPECT_EQ(pilha.Restantes(), 0u);
  EsperarErro([&] { (void)pilha.Pop(); }, "A lista está vazia: Já percorreu toda a pilha TnPirlPilha<T>");
}

// A batch with nothing to reserve is filled, not broken: it has no code to give.
TEST(PirlPilha, ListaVaziaEhPreenchidaSemCodigos) {
  Pilha pilha;
  pilha.Preencher({});
  EXPECT_TRUE(pilha.Preenchida());
  EXPECT_FALSE(pilha.PodeAvancar());
  EsperarErro([&] { (void)pilha.Pop(); }, "A lista está vazia: Já percorreu toda a pilha TnPirlPilha<T>");
}

TEST(PirlPilha, PreencherDeNovoRecomecaDoPrimeiro) {
  Pilha pilha;
  pilha.Preencher({1, 2, 3});
  EXPECT_EQ(pilha.Pop(), 1);
  pilha.Preencher({7});
  EXPECT_EQ(pilha.Restantes(), 1u);
  EXPECT_EQ(pilha.Pop(), 7);
  EXPECT_FALSE(pilha.PodeAvancar());
}

const TnRegistroDeclaracoes kTabelasTeste("corvane/frame", "tests/pirlpilha.tbl", R"(
TABLE TSTPILHA
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGO BIGINT NOT NULL
  KEY CODIGOEMPRESA, CODIGO
SEQUENCE GEN_TSTPILHA
)");

class PirlPilhaBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    auto dic = TnDicionario::Instancia();
    ExecutarSQLDireto(SQLCriarTabela(dic->PegarTabela("TSTPILHA"), GetParam()));
    ExecutarSQLDireto(SQLCriarSequence(*dic->Sequence("GEN_TSTPILHA"), GetParam()));
    // Company 1 uses 1, 2 and 4 (a gap at 3); company 2 uses 1..9.
    for (int c : {1, 2, 4}) ExecutarSQLDireto("INSERT INTO TSTPILHA VALUES (1, :C)", {c});
    for (int c = 1; c <= 9; ++c) ExecutarSQLDireto("INSERT INTO TSTPILHA VALUES (2, :C)", {c});
  }
};

TEST_P(PirlPilhaBanco, CodigosDoGeradorNuncaSeRepetem) {
  const auto a = ReservarCodigosSequence(Conexao(), "GEN_TSTPILHA", 3);
  const auto b = ReservarCodigosSequence(Conexao(), "GEN_TSTPILHA", 2);
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(a[1], a[0] + 1);
  EXPECT_EQ(a[2], a[0] + 2);
  EXPECT_EQ(b[0], a[2] + 1);
  EXPECT_TRUE(ReservarCodigosSequence(Conexao(), "GEN_TSTPILHA", 0).empty());
  EXPECT_THROW(ReservarCodigosSequence(Conexao(), "GEN_TSTPILHA; DROP TABLE TSTPILHA", 1), std::invalid_argument);

  Pilha pilha;
  pilha.Preencher(a);
  EXPECT_EQ(pilha.Pop(), a[0]);
}

TEST_P(PirlPilhaBanco, CodigosDaTabelaSaoUmaSequenciaLivre) {
  struct Caso {
    int empresa;
    std::int64_t quantidade, maximo;
    std::vector<std::int64_t> codigos;  // empty with quantidade > 0: no free run
  };
  const Caso casos[] = {
      {1, 3, kCodigoMaximoPadrao, {5, 6, 7}},  // after the top; the gap is not used
      {3, 2, kCodigoMaximoPadrao, {1, 2}},     // no rows yet
      {1, 0, kCodigoMaximoPadrao, {}},         // nothing to reserve
      {1, 2, 6, {5, 6}},                 // up to the ceiling
      {1, 3, 6, {}},                     // past the ceiling
      {1, 2, 4, {}},                     // the top is taken, the gap at 3 holds one code only
      {2, 1, 9, {}},                     // all taken
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.quantidade) + "/" + std::to_string(c.maximo));
    auto reservar = [&] {
      return ReservarCodigosTabela(Conexao(), "TSTPILHA", "CODIGO", "CODIGOEMPRESA = :E", {{"E", c.empresa}},
                                   c.quantidade, c.maximo);
    };
    if (c.codigos.empty() && c.quantidade > 0) {
      EXPECT_ANY_THROW(reservar());
    } else {
      EXPECT_EQ(reservar(), c.codigos);
    }
  }
  // The gap alone is a run of one; positional values bind the condition.
  EXPECT_EQ(ReservarCodigosTabela(Conexao(), "TSTPILHA", "CODIGO", "CODIGOEMPRESA = :E", {1}, 1, 4),
            std::vector<std::int64_t>{3});
  EXPECT_EQ(ReservarCodigosTabela(Conexao(), "TSTPILHA", "CODIGO", "CODIGOEMPRESA = :E", {3}, 1),
            std::vector<std::int64_t>{1});
}

TAVIREL_NOS_DOIS_MOTORES(PirlPilhaBanco);

}  // namespace
}  // namespace nPirlPilha_U_test
}  // namespace corvane
