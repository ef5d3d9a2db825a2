#pragma once
// The companies a process works on: a processing group's, or those typed.
#include <memory>
#include <string>
#include <string_view>

namespace fw {

class TnClientDataSet;
class TnDMConexao;

// The companies of a processing group (GRUPOEMPRESA) as an interval text
// when the group is not 0 ("0" when the group has none, so that nothing is
// selected), else the typed selection unchanged.
std::string EmpresasGrupoCalculo(TnDMConexao& conexao, int codigoGrupoProc, std::string_view selecao);

// The companies of a selection (the interval grammar of FilterInterval;
// empty: every company) that exist, in code order: one row each, the column
// CODIGOEMPRESA. A malformed selection raises before anything is read.
std::unique_ptr<TnClientDataSet> CriarListaEmpresa(TnDMConexao& conexao, std::string_view selecao);

}  // namespace fw
