/*
 * Runs nPerguntarTexto against a scripted interlocutor that takes typed answers, against none, and
 * against one that answers buttons. Each test enters a context first, because the question finds
 * its interlocutor through the running one.
 */
#include "nPerguntaDigitada_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nMensagem_U.h"

namespace fw {
namespace nPerguntaDigitada_U_test {
namespace {

TEST(PerguntaDigitada, RoteiroRespondeOTextoOuCancela) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::vector<std::string>{"K7Q2", "Cancelar"});
  // Moving the unique_ptr hands over ownership but leaves the object where it is, so r stays
  // usable while instalado holds it.
  TnInterlocutorRoteiroDigitado& r = *roteiro;
  TnEscopoInterlocutor instalado(contexto, std::move(roteiro));
  EXPECT_EQ(nPerguntarTexto("Digite", "PNG"), "K7Q2");
  EXPECT_EQ(nPerguntarTexto("Digite"), std::nullopt);
  ASSERT_EQ(r.PerguntasDigitadas().size(), 2u);
  EXPECT_EQ(r.PerguntasDigitadas()[0].imagem, "PNG");
  EXPECT_THROW(nPerguntarTexto("Digite"), EnPerguntaSemResposta);  // beyond the script
}

TEST(PerguntaDigitada, SemInterlocutorOuSemRespostaDigitadaNaoHaResposta) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  EXPECT_THROW(nPerguntarTexto("Digite"), EnPerguntaSemResposta);
  TnEscopoRoteiro roteiro(contexto, {"Sim"});  // answers buttons only
  // Caught by hand rather than with EXPECT_THROW, so that the exception's captions can be read.
  try {
    nPerguntarTexto("Digite");
    ADD_FAILURE();
  } catch (const EnPerguntaSemResposta& e) {
    EXPECT_EQ(e.Legendas(), (std::vector<std::string>{"Ok", "Cancelar"}));
  }
}

}  // namespace
}  // namespace nPerguntaDigitada_U_test
}  // namespace fw
