#pragma once
// The panel values a work area keeps per user (AREATRABALHOPAINELUSUARIO):
// read back when the screen opens, written when it closes, by user, screen
// class and parameter. A user code of 0 (no one signed in) keeps nothing.
#include <map>
#include <string>
#include <string_view>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

// Whether the system option GUARDARINIUSUARIOBANCO is on ("0" when absent).
bool GuardaPainelNoBanco(fw::TnDMConexao& conexao);
// The values kept for the user and screen, by parameter.
std::map<std::string, std::string> PainelGuardado(fw::TnDMConexao& conexao, int codigoUsuario,
                                                  std::string_view classe);
// Replaces what was kept for the user and screen, in its own transaction
// when none is open.
void GuardarPainelUsuario(fw::TnDMConexao& conexao, int codigoUsuario, std::string_view classe,
                          const std::map<std::string, std::string>& valores);

}  // namespace ostrel
