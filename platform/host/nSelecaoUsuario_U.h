#pragma once
// A user's selection as the host's faces confirm it: the web client's
// selection dialog and the command line's options hand the choice to the
// selection class the libraries made the framework's, through its web path
// (ValidarParametros, then SetarParametros), with its own checks and
// messages. The choice a signed-in user confirmed is kept per user
// (USUARIOSELECAO) and confirmed again at the user's next sign-in.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMSelecao_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace host {

// Runs the selection's web path and returns the text that shows it (with
// "<br>Competências: mm/aaaa a mm/aaaa" when both ends are set). The
// selection's errors pass unchanged: a field error names the selection's
// parameter (COMPET_MAIORIGUAL). The context's user (code > 0) keeps the
// confirmed choice for its next sign-in (a failure to keep it is logged).
std::string ConfirmarSelecao(fw::TnContextoHost& contexto, const fw::TnEscolhaSelecao& escolha);

// Keeps the user's confirmed choice, in place of the one kept before. Two
// sign-ins of one user at once both keep theirs, the later writing last.
void GuardarSelecao(fw::TnDMConexao& conexao, int codigoUsuario, const fw::TnEscolhaSelecao& escolha);

// The choice the user confirmed last; nullopt when none.
std::optional<fw::TnEscolhaSelecao> SelecaoGuardada(fw::TnDMConexao& conexao, int codigoUsuario);

// At sign-in: confirms the context user's kept choice again. A choice that no
// longer passes (a company removed meanwhile) is logged and left aside: the
// user selects again. Returns the selection's text, "" when nothing was
// confirmed, and keeps it for TextoSelecaoRestaurada.
std::string RestaurarSelecao(fw::TnContextoHost& contexto);
// The choice the selection holds now (confirmed at this sign-in or restored
// from the last): what its dialog opens filled with.
fw::TnEscolhaSelecao EscolhaConfirmada(fw::TnDMSelecao& selecao);

// What the last RestaurarSelecao of the context confirmed ("" nothing).
std::string TextoSelecaoRestaurada(fw::TnContextoHost& contexto);

}  // namespace host
