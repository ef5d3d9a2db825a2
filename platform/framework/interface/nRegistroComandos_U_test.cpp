/*
 * Follows commands through registration, listing and removal, with a TnRegistroComando whose
 * lifetime the test controls. It is all one test because the registry is shared by the program and
 * each step builds on what the earlier ones left in it. One listed command is also run, to show
 * that its function comes through the copying intact.
 */
#include "nRegistroComandos_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace nRegistroComandos_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Nomes() {
  std::vector<std::string> nomes;
  for (const TnComando& comando : ComandosRegistrados()) nomes.push_back(comando.Nome());
  return nomes;
}

// A library's static registrations end with it; here a scope stands for it.
TEST(RegistroComandosTest, CommandsComeAndGoWithTheirRegistrationListedByName) {
  ASSERT_THAT(Nomes(), IsEmpty());  // this program's libraries register none
  // The optionals let each registration end with a reset at a chosen moment, instead of in reverse
  // order at the end of the scope.
  std::optional<TnRegistroComando> calc, eventos, xml;
  eventos.emplace(TnComando{.caminho = {"esocial", "events"}, .resumo = "eventos"});
  calc.emplace(TnComando{.caminho = {"calc"},
                         .resumo = "calcula",
                         .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
                         .executar = [](TnExecucao&) { return 7; }});
  xml.emplace(TnComando{.caminho = {"esocial", "xml"}, .resumo = "xml"});
  // Registered as events, calc, xml but listed by path, compared word by word: "calc" before
  // "esocial", then "events" before "xml".
  EXPECT_THAT(Nomes(), ElementsAre("calc", "esocial events", "esocial xml"));

  // What the host gets is the command as registered, to run as any other.
  const TnComando primeiro = ComandosRegistrados().front();
  // primeiro has to be a copy, because the vector it was taken from is gone once that statement
  // ends.
  EXPECT_EQ(primeiro.resumo, "calcula");
  EXPECT_THAT(primeiro.opcoesComuns, ElementsAre("--database", "--company"));
  TnArgumentos argumentos;
  std::ostringstream saida, erros;
  std::istringstream entrada;
  TnContextoHost contexto;
  const TnTabelaComandos tabela("tavirel");
  TnExecucao execucao{.argumentos = argumentos,
                      .saida = saida,
                      .erros = erros,
                      .contexto = contexto,
                      .tabela = tabela,
                      .bibliotecas = {},
                      .entrada = entrada};
  // The registered function ignores the execution it gets, so 7 shows that the call reached it and
  // its result came back.
  EXPECT_EQ(primeiro.executar(execucao), 7);

  calc.reset();
  // calc was registered between the other two, so this also checks that removing it leaves both
  // neighbours in place.
  EXPECT_THAT(Nomes(), ElementsAre("esocial events", "esocial xml"));
  eventos.reset();
  xml.reset();
  EXPECT_THAT(Nomes(), IsEmpty());
}

}  // namespace
}  // namespace nRegistroComandos_U_test
}  // namespace fw
