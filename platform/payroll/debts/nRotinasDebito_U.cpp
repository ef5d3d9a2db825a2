#include "nRotinasDebito_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

bool BitLigado(std::string_view lista, int numero) {
  const std::string alvo = std::to_string(numero);
  std::size_t inicio = 0;
  while (inicio <= lista.size()) {
    std::size_t fim = lista.find(';', inicio);
    if (fim == std::string_view::npos) fim = lista.size();
    std::string_view item = lista.substr(inicio, fim - inicio);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item == alvo) return true;
    inicio = fim + 1;
  }
  return false;
}

std::int64_t SetarParaNullChaveDebitoGRCS(TnDMConexao& conexao, TnData dataInicial, TnData dataFinal, int codigoEmpresa,
                                          const std::vector<std::int64_t>& chavesDebito) {
  if (chavesDebito.empty()) return 0;
  return conexao.Executar(
      "UPDATE GRCS SET CHAVEDEBITOSIND = NULL WHERE CODIGOEMPRESA = :E" +
          FilterInterval("CHAVEDEBITOSIND", MontarInclusion(chavesDebito)) +
          " AND EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = GRCS.CODIGOEMPRESA"
          " AND P.CODIGOPERCALCULO = GRCS.CODIGOPERCALCULO AND P.COMPET BETWEEN :DI AND :DF)",
      {{"E", codigoEmpresa}, {"DI", dataInicial.InicioDoMes()}, {"DF", dataFinal}});
}

}  // namespace payroll
