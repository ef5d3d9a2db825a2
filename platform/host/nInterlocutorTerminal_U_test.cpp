/*
 * Drives the terminal interlocutor through the framework's free functions, with string streams in
 * place of the real terminal. Each test builds a Terminal, which installs a fresh interlocutor in
 * its own context, then compares the returned index or text and what reached the output and error
 * streams. The typed input is fixed at construction, so a question that reads more than was
 * supplied meets the end of the input.
 */
#include "nInterlocutorTerminal_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/interface/nProgresso_U.h"

namespace host {
namespace nInterlocutorTerminal_U_test {
namespace {

// The command line's streams, with or without a person at the terminal.
struct Terminal {
  // The streams come before contexto because members are destroyed in reverse order, and the
  // interlocutor handed to the context refers to them.
  std::istringstream entrada;
  std::ostringstream saida;
  std::ostringstream erros;
  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo{contexto};

  Terminal(std::vector<std::string> respostas, bool ehTerminal, std::string digitado = {})
      : entrada(std::move(digitado)) {
    // One flag sets both the input and the error stream, so these tests do not cover a terminal on
    // one side only.
    TnInterlocutorTerminal::TnTerminal t{entrada, saida, erros, ehTerminal, ehTerminal};
    fw::DefinirInterlocutor(contexto, std::make_unique<TnInterlocutorTerminal>(std::move(respostas), t));
  }
};

// "sim" and "CANCELAR" match "Sim" and "Cancelar", so case does not matter, and the echo shows the
// caption rather than the answer as given. It also shows the CR LF of the second question turned
// into LF, and no numbered list.
TEST(InterlocutorTerminal, QueuedAnswersAreUsedInOrderAndEchoed) {
  Terminal t({"sim", "CANCELAR"}, false);
  EXPECT_EQ(fw::nMessageDlg("Deseja importar?", fw::TnTipoDialogo::Confirmacao), 0);
  EXPECT_EQ(fw::nMessageDlg("Continuar?\r\nO item será cancelado.", fw::TnTipoDialogo::Erro,
                            {"Continuar", "Cancelar"}),
            1);
  EXPECT_EQ(t.saida.str(),
            "[Confirmação] Deseja importar?\n"
            "  -> Sim (--answer)\n"
            "[Erro] Continuar?\nO item será cancelado.\n"
            "  -> Cancelar (--answer)\n");
}

TEST(InterlocutorTerminal, WithoutAnswersOrTerminalTheCommandStops) {
  struct Caso {
    const char* nome;
    std::vector<std::string> respostas;
    int perguntasAntes;
  };
  // One row for each way a queue can fail: empty from the start, emptied by an earlier question,
  // or holding text that is no caption.
  const Caso casos[] = {
      {"no answers", {}, 0},
      {"answers used up", {"Sim"}, 1},
      {"answer not a caption", {"Talvez"}, 0},
  };
  for (const auto& caso : casos) {
    Terminal t(caso.respostas, false);
    // In the second row this question consumes "Sim", leaving nothing for the one under test.
    for (int i = 0; i < caso.perguntasAntes; ++i) fw::nMessageDlg("Antes?", fw::TnTipoDialogo::Confirmacao);
    try {
      fw::nMessageDlg("Excluir o terceiro?", fw::TnTipoDialogo::Aviso, {"OK", "Cancelar"});
      // Reached only when the question was answered instead of throwing.
      ADD_FAILURE() << caso.nome;
    } catch (const fw::EnPerguntaSemResposta& erro) {
      EXPECT_EQ(erro.Pergunta(), "Excluir o terceiro?") << caso.nome;
      std::ostringstream mostrado;
      MostrarPerguntaSemResposta(erro, mostrado);
      EXPECT_NE(mostrado.str().find("  Excluir o terceiro?\n"), std::string::npos) << caso.nome;
      EXPECT_NE(mostrado.str().find("  1) OK\n  2) Cancelar\n"), std::string::npos) << caso.nome;
      EXPECT_NE(mostrado.str().find("--answer"), std::string::npos) << caso.nome;
    }
  }
}

TEST(InterlocutorTerminal, AtTheTerminalAsksUntilAValidChoice) {
  struct Caso {
    const char* digitado;
    int esperado;
  };
  // "nao" finds "Não", so accents are ignored as well as case. In the last row 9 is out of range,
  // "xyz" is no caption, and 3 gives index 2 on the third reading.
  const Caso casos[] = {
      {"2\n", 1},             // by number
      {"nao\n", 1},           // by caption, as typed
      {"\n", 0},              // Enter takes the default
      {"9\nxyz\n3\n", 2},     // wrong choices are asked again
  };
  for (const auto& caso : casos) {
    Terminal t({}, true, caso.digitado);
    EXPECT_EQ(fw::nMessageDlg("Salvar?", fw::TnTipoDialogo::Confirmacao, {"Sim", "Não", "Cancelar"}),
              caso.esperado)
        << caso.digitado;
    EXPECT_NE(t.saida.str().find("  1) Sim\n  2) Não\n  3) Cancelar\nEscolha [1]: "), std::string::npos);
  }
}

// An empty input fails at the first read, which must throw rather than take the default as Enter
// would.
TEST(InterlocutorTerminal, TerminalClosedBeforeAnAnswer) {
  Terminal t({}, true, "");
  EXPECT_THROW(fw::nMessageDlg("Salvar?", fw::TnTipoDialogo::Confirmacao), fw::EnPerguntaSemResposta);
}

TEST(InterlocutorTerminal, MessagesGoToOutputAndProgressOnlyToATerminal) {
  for (bool ehTerminal : {false, true}) {
    Terminal t({}, ehTerminal, "");
    fw::TnFraProgresso progresso;
    // Showing the bar with no text and no totals writes nothing, which is why the expected output
    // starts at "(0/2)".
    progresso.MostrarSimples();
    progresso.ConfigurarProgressoTotal(2);
    progresso.IncProgressoTotal("Empresa 1");
    // This message closes the progress line, giving the single "\n" on the error stream;
    // MostrarMensagens then finds no line open and adds none.
    fw::nShowMessage("Concluído.");
    fw::TnControleMensagem arvore;
    arvore.AddErro("Lote rejeitado.", "", "");
    fw::InterlocutorAtual()->MostrarMensagens(arvore);
    EXPECT_EQ(t.saida.str(), "Concluído.\n[erro] Lote rejeitado.\n");
    if (ehTerminal)
      EXPECT_EQ(t.erros.str(), "\r(0/2)\rEmpresa 1 (1/2)\n");
    else
      EXPECT_EQ(t.erros.str(), "");
  }
}

TEST(InterlocutorTerminal, TypedAnswerFromTheQueueOrTheTerminalWithThePictureFile) {
  {
    Terminal t({"K7Q2"}, false);
    // The queued answer returns before the picture is looked at, so no file is written here.
    EXPECT_EQ(fw::nPerguntarTexto("Digite o código", "PNG"), "K7Q2");
    EXPECT_NE(t.saida.str().find("  -> K7Q2 (--answer)"), std::string::npos);
  }
  {
    Terminal t({}, true, "abc9\n");
    EXPECT_EQ(fw::nPerguntarTexto("Digite o código", "\x89PNG-bytes"), "abc9");
    const std::string saida = t.saida.str();
    const auto inicio = saida.find("Figura: ");
    ASSERT_NE(inicio, std::string::npos) << saida;
    // 8 is the length of "Figura: "; the path runs from there to the end of that line.
    const std::string caminho = saida.substr(inicio + 8, saida.find('\n', inicio) - inicio - 8);
    std::ifstream arquivo(caminho, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(arquivo), {}), "\x89PNG-bytes");
    EXPECT_EQ(std::filesystem::status(caminho).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    // The interlocutor leaves the picture in the temporary folder, so the test deletes it.
    std::filesystem::remove(caminho);
  }
  for (const char* digitado : {"\n", ""}) {  // an empty line, the input's end: Cancelar
    Terminal t({}, true, digitado);
    EXPECT_EQ(fw::nPerguntarTexto("Digite o código"), std::nullopt);
  }
  // With neither queue nor terminal a typed question throws; nullopt is kept for a person who
  // cancels.
  Terminal semNinguem({}, false);
  EXPECT_THROW(fw::nPerguntarTexto("Digite o código"), fw::EnPerguntaSemResposta);
}

TEST(InterlocutorTerminal, FieldErrorText) {
  // A plain EnField gives one line, while EnCampos gives one per field in the order listed.
  EXPECT_EQ(TextoErroCampo(fw::EnField("CPFFUNC", "CPF inválido.")), "CPFFUNC: CPF inválido.");
  EXPECT_EQ(TextoErroCampo(fw::EnCampos({{"NOME", "O campo Nome é obrigatório"}, {"SALARIO", "Salário negativo"}})),
            "NOME: O campo Nome é obrigatório\nSALARIO: Salário negativo");
}

}  // namespace
}  // namespace nInterlocutorTerminal_U_test
}  // namespace host
