#include "nLinhaComando_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace nLinhaComando_U_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

int Nada(TnExecucao&) { return 0; }

// A table shaped like the commands still to come, so that the grammar is
// known to carry them: repeatable options, limited choices, free arguments.
TnTabelaComandos TabelaDeExemplo() {
  TnTabelaComandos tabela("tavirel");
  tabela.AdicionarOpcaoComum({.nome = "--database", .valor = "D", .descricao = "banco"});
  tabela.AdicionarOpcaoComum({.nome = "--answer", .valor = "CAPTION", .descricao = "resposta", .repetivel = true});
  tabela.Adicionar({.caminho = {"version"}, .resumo = "versão", .executar = Nada});
  tabela.Adicionar({.caminho = {"db", "init"},
                    .resumo = "cria",
                    .opcoesComuns = {"--database"},
                    .opcoes = {{.nome = "--demo", .descricao = "demonstração"}},
                    .executar = Nada});
  tabela.Adicionar({.caminho = {"db", "upgrade"}, .resumo = "atualiza", .executar = Nada});
  tabela.Adicionar({.caminho = {"show"},
                    .resumo = "mostra",
                    .argumentos = "CLASS",
                    .opcoesComuns = {"--database", "--answer"},
                    .opcoes = {{.nome = "--where", .valor = "TEXT"},
                               {.nome = "--format", .valor = "F", .escolhas = {"table", "csv", "json"}}},
                    .minPosicionais = 1,
                    .maxPosicionais = 1,
                    .executar = Nada});
  tabela.Adicionar({.caminho = {"update"},
                    .resumo = "altera",
                    .argumentos = "CLASS KEY=VALUE ...",
                    .opcoesComuns = {"--answer"},
                    .opcoes = {{.nome = "--set", .valor = "NAME=VALUE", .repetivel = true}},
                    .minPosicionais = 2,
                    .maxPosicionais = kSemLimite,
                    .executar = Nada});
  return tabela;
}

TEST(LinhaComandoTest, BadArgumentsGiveOneLineNamingTheProblem) {
  struct Caso {
    std::vector<std::string> argumentos;
    const char* mensagem;
    bool semComando = false;  // EComandoDesconhecido: the host looks further
  };
  const Caso casos[] = {
      {{}, "nenhum comando informado"},
      {{"--database", "x"}, "nenhum comando informado"},
      {{"foo"}, "comando desconhecido: foo", true},
      {{"db"}, "comando incompleto: db (use db init ou db upgrade)", true},
      {{"db", "drop"}, "comando desconhecido: db drop (use db init ou db upgrade)", true},
      {{"version", "--foo"}, "opção desconhecida: --foo"},
      {{"--foo", "version"}, "opção desconhecida: --foo"},
      {{"version", "-x"}, "opção desconhecida: -x"},
      {{"db", "init", "--database"}, "a opção --database requer um valor"},
      {{"db", "init", "--database="}, "a opção --database requer um valor"},
      {{"db", "init", "--database", "--demo"}, "a opção --database requer um valor"},
      {{"db", "init", "--demo=sim"}, "a opção --demo não aceita valor"},
      {{"db", "init", "--database", "a", "--database=b"}, "a opção --database foi informada mais de uma vez"},
      {{"--database", "a", "db", "init", "--database=b"}, "a opção --database foi informada mais de uma vez"},
      {{"version", "--database", "a"}, "a opção --database não se aplica ao comando version"},
      {{"--database", "a", "db", "upgrade"}, "a opção --database não se aplica ao comando db upgrade"},
      {{"version", "extra"}, "argumento inesperado para o comando version: extra"},
      {{"show"}, "faltam argumentos para o comando show: CLASS"},
      {{"show", "TnA", "TnB"}, "argumento inesperado para o comando show: TnB"},
      {{"show", "TnA", "--format", "xml"}, "valor inválido para --format: xml (use table, csv ou json)"},
      {{"update", "TnA"}, "faltam argumentos para o comando update: CLASS KEY=VALUE ..."},
      {{"help", "foo"}, "comando desconhecido: foo", true},
      {{"--verbose", "foo", "--database", "x"}, "comando desconhecido: foo", true},
  };
  const TnTabelaComandos tabela = TabelaDeExemplo();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::PrintToString(caso.argumentos));
    try {
      tabela.Analisar(caso.argumentos);
      ADD_FAILURE() << "accepted";
    } catch (const EArgumentoInvalido& e) {
      EXPECT_EQ(std::string(e.what()), caso.mensagem);
      EXPECT_EQ(dynamic_cast<const EComandoDesconhecido*>(&e) != nullptr, caso.semComando);
    }
  }
}

TEST(LinhaComandoTest, VerboseIsSeenBeforeTheCommandIsKnown) {
  const std::pair<std::vector<std::string>, bool> casos[] = {
      {{"--verbose", "foo"}, true},
      {{"calc", "--company", "1", "--verbose"}, true},
      {{"calc", "--", "--verbose"}, false},  // a positional argument
      {{"calc", "--where=--verbose"}, false},
      {{"calc"}, false},
  };
  for (const auto& [argumentos, verbose] : casos)
    EXPECT_EQ(TnTabelaComandos::PedeVerbose(argumentos), verbose) << ::testing::PrintToString(argumentos);
}

TEST(LinhaComandoTest, PositiveNumbersOrTheCommandsOwnMessages) {
  TnArgumentos argumentos;
  argumentos.AdicionarOpcao("--company", "12");
  EXPECT_EQ(argumentos.InteiroPositivo("--company", "Informe a empresa", "Empresa inválida"), 12);
  EXPECT_EQ(argumentos.InteiroPositivo("--estab", "Informe o estabelecimento", "Estabelecimento inválido", "1"), 1);
  struct Caso {
    const char* texto;  // nullptr: not given
    const char* mensagem;
  };
  const Caso casos[] = {
      {nullptr, "Informe a empresa"},      {"0", "Empresa inválida: 0"},     {"-3", "Empresa inválida: -3"},
      {"12a", "Empresa inválida: 12a"},    {"um", "Empresa inválida: um"},   {"1.5", "Empresa inválida: 1.5"},
      {"99999999999", "Empresa inválida: 99999999999"},
  };
  for (const Caso& caso : casos) {
    TnArgumentos a;
    if (caso.texto) a.AdicionarOpcao("--company", caso.texto);
    try {
      a.InteiroPositivo("--company", "Informe a empresa", "Empresa inválida");
      ADD_FAILURE() << "accepted " << (caso.texto ? caso.texto : "nothing");
    } catch (const EArgumentoInvalido& e) {
      EXPECT_EQ(std::string(e.what()), caso.mensagem);
    }
  }
}

TEST(LinhaComandoTest, ReadsCommandArgumentsAndOptionsInAnyOrder) {
  const TnTabelaComandos tabela = TabelaDeExemplo();

  const TnLinhaComando linha = tabela.Analisar({"--answer", "Sim", "--verbose", "update", "TnRuvDMFunc", "--set",
                                                "NOME=Ana", "CODIGO=1", "--answer=Não", "--set=IDADE=30", "--",
                                                "--literal"});

  ASSERT_NE(linha.comando, nullptr);
  EXPECT_EQ(linha.comando->Nome(), "update");
  EXPECT_TRUE(linha.verbose);
  EXPECT_FALSE(linha.ajuda);
  EXPECT_THAT(linha.argumentos.Posicionais(), ElementsAre("TnRuvDMFunc", "CODIGO=1", "--literal"));
  EXPECT_THAT(linha.argumentos.Valores("--set"), ElementsAre("NOME=Ana", "IDADE=30"));
  EXPECT_THAT(linha.argumentos.Valores("--answer"), ElementsAre("Sim", "Não"));
}

TEST(LinhaComandoTest, CommonOptionsBeforeTheCommandCountForIt) {
  const TnTabelaComandos tabela = TabelaDeExemplo();

  const TnLinhaComando linha = tabela.Analisar({"--database=/d/x.fdb", "show", "TnA", "--format", "csv"});

  EXPECT_EQ(linha.comando->Nome(), "show");
  EXPECT_EQ(linha.argumentos.Valor("--database"), "/d/x.fdb");
  EXPECT_EQ(linha.argumentos.Valor("--format"), "csv");
  EXPECT_EQ(linha.argumentos.Valor("--where", "padrão"), "padrão");
  EXPECT_THAT(linha.argumentos.Valores("--where"), IsEmpty());
}

TEST(LinhaComandoTest, HelpAsCommandOrOptionSkipsTheChecks) {
  const TnTabelaComandos tabela = TabelaDeExemplo();
  struct Caso {
    std::vector<std::string> argumentos;
    const char* comando;  // nullptr: the general help
  };
  const Caso casos[] = {
      {{"--help"}, nullptr},
      {{"-h"}, nullptr},
      {{"help"}, nullptr},
      {{"help", "db", "init"}, "db init"},
      {{"show", "--help"}, "show"},  // CLASS missing, but help was asked
      {{"db", "init", "--database", "x", "-h", "--nonsense"}, "db init"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::PrintToString(caso.argumentos));
    const TnLinhaComando linha = tabela.Analisar(caso.argumentos);
    EXPECT_TRUE(linha.ajuda);
    if (caso.comando)
      EXPECT_EQ(linha.comando ? linha.comando->Nome() : "", caso.comando);
    else
      EXPECT_EQ(linha.comando, nullptr);
  }
}

TEST(LinhaComandoTest, HelpTextsListCommandsAndEachCommandsOptions) {
  const TnTabelaComandos tabela = TabelaDeExemplo();

  const std::string geral = tabela.Ajuda();
  for (const char* nome : {"version", "db init", "db upgrade", "show", "update", "--database D", "--verbose"})
    EXPECT_THAT(geral, HasSubstr(nome));

  const std::string show = tabela.Ajuda(*tabela.Analisar({"help", "show"}).comando);
  EXPECT_THAT(show, HasSubstr("Uso: tavirel show CLASS [--database D] [--answer CAPTION ...] [--where TEXT]"));
}

TEST(LinhaComandoTest, TableRefusesCommandsThatWouldBeAmbiguous) {
  TnTabelaComandos tabela = TabelaDeExemplo();
  EXPECT_THROW(tabela.Adicionar({.caminho = {"db", "init"}, .executar = Nada}), std::logic_error);
  EXPECT_THROW(tabela.Adicionar({.caminho = {"db"}, .executar = Nada}), std::logic_error);
  EXPECT_THROW(tabela.Adicionar({.caminho = {"version", "full"}, .executar = Nada}), std::logic_error);
  EXPECT_NO_THROW(tabela.Adicionar({.caminho = {"user", "add"}, .executar = Nada}));
}

}  // namespace
}  // namespace nLinhaComando_U_test
}  // namespace fw
