#include "nChaveDebitoGRCS_U.h"

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

void SetarParaNullChaveDebitoGRCS(TnDMConexao& conexao, TnData dataInicial, TnData dataFinal, int codigoEmpresa,
                                  const std::vector<std::int64_t>& chaves) {
  if (chaves.empty()) return;
  TnParametros p{{"E", codigoEmpresa}, {"DI", dataInicial}, {"DF", dataFinal}};
  std::string lista;
  for (std::size_t i = 0; i < chaves.size(); ++i) {
    const std::string nome = "K" + std::to_string(i);
    lista += (i ? ", :" : ":") + nome;
    p.Adicionar(nome, chaves[i]);
  }
  conexao.Executar(
      "UPDATE GRCS SET CHAVEDEBITOSIND = NULL WHERE CODIGOEMPRESA = :E AND CHAVEDEBITOSIND IN (" + lista +
          ") AND CODIGOPERCALCULO IN (SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E "
          "AND P.COMPET BETWEEN :DI AND :DF)",
      p);
}

}  // namespace fw
