#include "nRuvDPeSocialValidarManualmente_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace bookkeeping {
namespace nRuvDPeSocialValidarManualmente_U_test {

using namespace report;
using namespace bookkeeping::teste;

namespace {

using ::testing::HasSubstr;

class ValidarManualmenteTeste : public teste::TnTesteExclusao {
 protected:
  void SetUp() override {
    TnTesteExclusao::SetUp();
    if (IsSkipped()) return;
    IniciarUnidade(nRuvDPeSocialValidarManualmente_U::Inicializar, nRuvDPeSocialValidarManualmente_U::Finalizar);
  }
  // The run's error; empty when it ended.
  std::string Validar(std::int64_t codigo, const std::string& recibo) {
    try {
      TnSubProcesso p("TnRuvDPeSocialValidarManualmente");
      p->SetMsgTreeExibir(false);
      p->DefinirParametro("pCodigoEmpresa", "1");
      p->DefinirParametro("pCodigoeSocialTransacao", std::to_string(codigo));
      p->DefinirParametro("pVersaoLeiauteeSocial", "12");
      p->DefinirParametro("pNumeroRecibo", recibo);
      p->DefinirParametro("pDataEnvio", "03/06/2024");
      EXPECT_TRUE(p->ExecutarProcesso());
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
  std::string Linha(std::int64_t codigo) {
    return Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(codigo));
  }
};

TEST_P(ValidarManualmenteTeste, ReciboDigitadoProcessaATransacao) {
  struct Caso {
    int status;
    bool aceita;
  };
  const Caso casos[] = {{0, true},  {1, true},  {3, true},  {6, true},  {10, true}, {18, true},
                        {4, false}, {7, false}, {8, false}, {9, false}, {15, false}};
  std::int64_t codigo = 10;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    Transacao(++codigo, "S-1000", c.status);
    const std::string erro = Validar(codigo, "1.1.0000000000000000001");
    if (c.aceita) {
      EXPECT_EQ(erro, "");
      EXPECT_EQ(Linha(codigo), "8,1.1.0000000000000000001;");
    } else {
      EXPECT_THAT(erro, HasSubstr("não pode ser validada manualmente"));
      EXPECT_EQ(Linha(codigo), std::to_string(c.status) + ",;");
    }
  }
}

TEST_P(ValidarManualmenteTeste, ReciboForaDaFormaOuTransacaoInexistenteNaoGravaNada) {
  Transacao(10, "S-1000", kStatusRejeitada);
  EXPECT_EQ(Validar(10, "12345"), "Recibo inválido: 12345.");
  EXPECT_EQ(Linha(10), "3,;");
  EXPECT_EQ(Validar(99, "1.1.0000000000000000001"), "Transação 99 não encontrada na empresa 1.");
  // Both typed values are required.
  EXPECT_THAT(Validar(10, ""), HasSubstr("Número Recibo"));
  EXPECT_EQ(Linha(10), "3,;");
}

TAVIREL_NOS_DOIS_MOTORES(ValidarManualmenteTeste);

}  // namespace
}  // namespace nRuvDPeSocialValidarManualmente_U_test
}  // namespace bookkeeping
