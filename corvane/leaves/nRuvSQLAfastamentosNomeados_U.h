#pragma once
// Start-up and shut-down of the leave statements kept by name for the units
// of earlier folders (corvane/calculation/ writes a type-98 advance's leave with
// kSQLAfastamentoIns, the text of TnRuvSQLAfastamentos::SQLGetAfastamentoIns) and
// the leave checks' stability overlap (kSQLFuncEstabil06).
namespace nRuvSQLAfastamentosNomeados_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvSQLAfastamentosNomeados_U
