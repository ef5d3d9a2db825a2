#pragma once
// The selection on the command line: every module command takes the active
// company, calculation period and competence range as options
//   --company C --period P [--compet-from DATE --compet-to DATE]
// and hands them to the selection class the libraries made the framework's,
// through its web path (ValidarParametros, then SetarParametros), before the
// command runs. `tavirel globals` shows what the selection published.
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

// Runs the selection's web path when any of the options was given; false
// when none was. The context must have its connection. The selection's own
// errors pass unchanged ("O campo Empresa é obrigatório", ...).
bool AplicarSelecao(fw::TnExecucao& execucao);

// The context's global parameters, one "name=value" a line, sorted by name.
void EscreverGlobais(const fw::TnContextoHost& contexto, std::ostream& saida);

}  // namespace host
