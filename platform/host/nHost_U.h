#pragma once
// The host's command line: parses the arguments against the command table,
// loads the plug-ins the command needs, runs it inside a user context and
// turns every failure into a message and an exit code:
//   0 success, 1 failure (the message names what failed), 2 bad arguments,
//   3 a question left without an answer (nComandosModulo_U.h).
// A command the table does not hold is looked up, with the plug-ins loaded,
// among those the layers registered (platform/framework/interface/
// nRegistroComandos_U.h); a library that does not load then fails the run,
// since the command may be one of its own. The general help lists the
// registered commands after the table's when the plug-ins load, and the
// table's alone when they do not.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/interface/nLinhaComando_U.h"

namespace host {

class TnCarregadorPlugins;

inline constexpr int kSaidaSucesso = 0;
inline constexpr int kSaidaFalha = 1;
inline constexpr int kSaidaArgumentos = 2;

// A declaration file (*.tbl) that tests add to the dictionary of a command
// that loads the libraries.
inline constexpr const char* kVariavelDeclaracoesTeste = "TAVIREL_DECLARACOES_TESTE";

std::string VersaoTavirel();

// The host's own commands and common options.
fw::TnTabelaComandos ComandosTavirel();

class TnHost {
 public:
  // The commands of tavirel, on the process's standard input.
  TnHost(std::ostream& saida, std::ostream& erros);
  TnHost(fw::TnTabelaComandos tabela, std::ostream& saida, std::ostream& erros);
  // Standard input replaced by `entrada`, which is no terminal (tests).
  TnHost(std::ostream& saida, std::ostream& erros, std::istream& entrada);

  // Never throws; the log writes to `erros` while it runs.
  int Executar(const std::vector<std::string>& argumentos);

 private:
  using TnPlugins = std::optional<TnCarregadorPlugins>;

  TnHost(fw::TnTabelaComandos tabela, std::ostream& saida, std::ostream& erros, std::istream& entrada,
         bool entradaEhTerminal);

  int ExecutarLinha(const std::vector<std::string>& argumentos, TnPlugins& plugins);
  fw::TnLinhaComando Analisar(const std::vector<std::string>& argumentos, fw::TnTabelaComandos& tabela,
                              TnPlugins& plugins);
  std::string AjudaGeral(fw::TnTabelaComandos& tabela, TnPlugins& plugins);
  int ExecutarComando(const fw::TnLinhaComando& linha, const fw::TnTabelaComandos& tabela, TnPlugins& plugins);
  int ArgumentoInvalido(const std::string& mensagem);
  int Falhou(const std::string& mensagem);

  fw::TnTabelaComandos tabela_;
  std::ostream& saida_;
  std::ostream& erros_;
  std::istream& entrada_;
  bool entradaEhTerminal_;
};

}  // namespace host
