#pragma once
// The selection a command's options give (--company, --period,
// --compet-from, --compet-to), completed as the selection dialog completes
// it: the selection the libraries made the framework's proposes what was
// left empty (a company's current period, a period's company, the period's
// year as competences), and the command says what it chose on its error
// stream, in one line, once the choice holds:
//   Seleção: empresa 1, período 3 (03/2025), competências 01/2025 a 12/2025
// A refusal names the option to give ("...: informe --compet-from").
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMSelecao_U.h"

namespace fw {

class TnArgumentos;
struct TnExecucao;

// What a command asks of the selection: the competences only where the
// command keeps a whole selection (the module commands), the period where it
// works on one.
struct TnPedidoSelecaoComando {
  bool periodo = true;
  bool competencias = true;
};

// A company or period that is no number is a mistyped argument (exit 2), as
// for every command that takes them: said before the database is opened.
void ExigirNumerosDaSelecao(const TnArgumentos& argumentos, TnPedidoSelecaoComando pedido = {});

struct TnEscolhaComando {
  TnEscolhaSelecao escolha;  // options not given and not proposed are null members
  std::string linha;         // "Seleção: ..." when something was proposed, else ""
};

// The options' choice with the selection's proposals; nothing is proposed
// when neither a company nor a period was given. The context needs its
// connection and libraries. The caller says `linha` once the choice holds.
TnEscolhaComando EscolhaDoComando(TnExecucao& execucao, TnPedidoSelecaoComando pedido = {});

// The option that gives a selection parameter (CODIGOEMPRESA: --company,
// COMPET_MAIORIGUAL: --compet-from, ...); nullptr for another name.
const char* OpcaoDoParametroSelecao(std::string_view parametro);

// A selection refusal as the command line says it: its text, without a
// closing full stop, and ": informe " and the option.
std::runtime_error RecusaNaOpcao(std::string_view mensagem, std::string_view opcao);

}  // namespace fw
