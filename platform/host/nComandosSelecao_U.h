#pragma once
// The selection on the command line: every module command takes the active
// company, calculation period and competence range as options
//   --company C [--period P] [--compet-from DATE --compet-to DATE]
// completes them as the selection dialog does (a company's current period, a
// period's company, the period's year) and confirms them through the
// selection's web path (nSelecaoUsuario_U) before the command runs; a command
// of a --user without them works on the selection that user confirmed last. `tavirel globals` shows what the
// selection published.
#include <iosfwd>
#include <string>
#include <vector>

namespace fw {
class TnContextoHost;
class TnTabelaComandos;
struct TnExecucao;
}  // namespace fw

namespace host {

// The four options (platform/framework/interface/nLinhaComando_U.h), for
// the commands that take them.
const std::vector<std::string>& OpcoesSelecao();
void AdicionarOpcoesSelecao(fw::TnTabelaComandos& tabela);

// Confirms the options' selection when any was given, completed with what
// the selection proposes (fw::EscolhaDoComando), else the user's kept one;
// false when nothing was confirmed. The context must have its connection.
// The selection's field errors name the option to give ("O campo
// Competência Inicial é obrigatório: informe --compet-from"); its other
// errors pass unchanged.
bool AplicarSelecao(fw::TnExecucao& execucao);

// The context's global parameters, one "name=value" a line, sorted by name.
void EscreverGlobais(const fw::TnContextoHost& contexto, std::ostream& saida);

}  // namespace host
