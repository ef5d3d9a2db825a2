// `tavirel esocial events`, which the eSocial layer registers, run by the host.
#include "platform/bookkeeping/nComandosESocial_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "nHost_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"

namespace host {
namespace nComandosESocial_U_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Returns the rest of the line from the first place where the code and a space occur, without the
// line break. The space keeps a code from matching a longer one that starts the same. A code that
// is absent gives an empty string, so the comparison fails.
std::string Linha(const std::string& texto, const std::string& codigo) {
  const auto i = texto.find(codigo + ' ');
  return i == std::string::npos ? std::string() : texto.substr(i, texto.find('\n', i) - i);
}

TEST(ComandosESocial, UmEventoPorLinhaMarcandoOsQueTemGerador) {
  // A writer for an event nobody writes yet, for as long as the test runs.
  const bookkeeping::TnRegistroEscritor escritor("S-2400", [](const bookkeeping::TnPedidoEvento&) { return bookkeeping::TnEventoGerado{}; });
  std::ostringstream saida;
  // The registry is read while printing, so this must run after escritor is built and while it is
  // still in scope.
  bookkeeping::EscreverEventosESocial(saida);
  const std::string texto = saida.str();
  EXPECT_EQ(Linha(texto, "S-2400"), "S-2400 X Cadastro de Beneficiário - Entes Públicos - Início");
  EXPECT_EQ(Linha(texto, "S-2231"), "S-2231 X Cessão/Exercício em Outro Órgão");
  EXPECT_EQ(Linha(texto, "S-2298"), "S-2298 X Reintegração/Outros Provimentos");
  EXPECT_EQ(Linha(texto, "S-2306"), "S-2306 X Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual");
  EXPECT_EQ(Linha(texto, "S-2399"), "S-2399 X Trabalhador Sem Vínculo de Emprego/Estatutário - Término");
  // With no writer the mark is itself a space, hence three spaces between code and title.
  EXPECT_EQ(Linha(texto, "S-2405"), "S-2405   Cadastro de Beneficiário - Entes Públicos - Alteração");
  EXPECT_EQ(Linha(texto, "R-9015"), "R-9015   Consolidação das retenções na fonte");
  // Events keep the catalogue's order, S- before R-. If either S- code is absent, find gives npos,
  // the largest size_t, and one of the two comparisons fails.
  EXPECT_LT(texto.find("S-1000 "), texto.find("S-3500 "));
  EXPECT_LT(texto.find("S-3500 "), texto.find("R-1000 "));
  EXPECT_THAT(texto, HasSubstr("X: o evento tem gerador de XML."));
}

TEST(ComandosESocial, PelaLinhaDeComando) {
  std::ostringstream saida, erros;
  EXPECT_EQ(TnHost(saida, erros).Executar({"esocial", "events"}), kSaidaSucesso) << erros.str();
  EXPECT_THAT(saida.str(), HasSubstr("S-1200 "));
  // Searched without a trailing space, so even a mention inside another event's title would fail.
  EXPECT_THAT(saida.str(), Not(HasSubstr("S-5001")));
  // The exclusions have their writers.
  EXPECT_EQ(Linha(saida.str(), "S-3000"), "S-3000 X Exclusão de Eventos");
  EXPECT_EQ(Linha(saida.str(), "R-9000"), "R-9000 X Exclusão de Eventos");
}

}  // namespace
}  // namespace nComandosESocial_U_test
}  // namespace host
