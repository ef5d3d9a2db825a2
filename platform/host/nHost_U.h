#pragma once
// The host's command line: parses the arguments against the command table,
// loads the plug-ins the command needs, runs it inside a user context and
// turns every failure into a message and an exit code:
//   0 success, 1 failure (the message names what failed), 2 bad arguments.
#include <iosfwd>
#include <string>
#include <vector>

#include "nLinhaComando_U.h"

namespace host {

inline constexpr int kSaidaSucesso = 0;
inline constexpr int kSaidaFalha = 1;
inline constexpr int kSaidaArgumentos = 2;

// A declaration file (*.tbl) that tests add to the dictionary of a command
// that loads the libraries.
inline constexpr const char* kVariavelDeclaracoesTeste = "TAVIREL_DECLARACOES_TESTE";

std::string VersaoTavirel();

// The commands of `tavirel`. Later commands (menu, show, insert, update,
// delete, run, serve, user, globals) and common options (--user, --answer,
// --company) join here.
TnTabelaComandos ComandosTavirel();

class TnHost {
 public:
  TnHost(std::ostream& saida, std::ostream& erros);  // the commands of tavirel
  TnHost(TnTabelaComandos tabela, std::ostream& saida, std::ostream& erros);

  // Never throws; the log writes to `erros` while it runs.
  int Executar(const std::vector<std::string>& argumentos);

 private:
  int ExecutarComando(const TnLinhaComando& linha);
  int ArgumentoInvalido(const std::string& mensagem);
  int Falhou(const std::string& mensagem);

  TnTabelaComandos tabela_;
  std::ostream& saida_;
  std::ostream& erros_;
};

}  // namespace host
