#include "nPacoteTeste_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nRegistroClasse_U.h"

namespace fw::teste {

void VerificarPacoteLimpo(const TnPacote& pacote, std::string_view nomeEsperado) {
  EXPECT_EQ(std::string_view(pacote.nome), nomeEsperado);
  EXPECT_NO_THROW(ValidarPacote(pacote));

  const auto antes = ClassesRegistradas();
  TnExecucaoPacote execucao(pacote);
  execucao.Iniciar();
  EXPECT_EQ(execucao.UnidadesIniciadas(), pacote.unidades.size());
  EXPECT_THAT(execucao.Encerrar(), ::testing::IsEmpty());
  EXPECT_EQ(ClassesRegistradas(), antes);
}

}  // namespace fw::teste
