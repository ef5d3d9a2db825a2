#pragma once
// The payroll module's entry of the host's rights-actions table
// (FOnGerarPrincActionMods): at start-up it hands the host the procedure
// that adds the payroll rights actions (TnLeaPermissoes). Shut-down leaves
// the entry.
namespace nRuvDireitoUsuario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDireitoUsuario_U
