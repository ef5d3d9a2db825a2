#include "nEmpresasGrupo_U.h"

#include <cstdint>
#include <vector>

#include "nDMConexao_U.h"
#include "nFiltroSQL_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace fw {

std::string EmpresasGrupoCalculo(TnDMConexao& conexao, int codigoGrupoProc, std::string_view selecao) {
  if (codigoGrupoProc == 0) return std::string(selecao);
  auto ds = conexao.Abrir(
      "SELECT CODIGOEMPRESAPROC FROM GRUPOEMPRESA WHERE CODIGOGRUPOPROC = :G ORDER BY CODIGOEMPRESAPROC",
      {{"G", codigoGrupoProc}});
  std::vector<std::int64_t> codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos.push_back(ds->Fields(0).ComoInt64());
  return codigos.empty() ? std::string("0") : MontarInclusion(codigos);
}

std::unique_ptr<TnClientDataSet> CriarListaEmpresa(TnDMConexao& conexao, std::string_view selecao) {
  return conexao.Abrir("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1" +
                       FilterInterval("CODIGOEMPRESA", selecao, true, kInclusaoInteiro, conexao.PegarTipoCon()) +
                       " ORDER BY CODIGOEMPRESA");
}

}  // namespace fw
