#include "nRotinasGPS_U.h"

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

TnData PegarDataHomologacaoDissidio(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo) {
  auto ds = ExecutarSQL(conexao,
                        "SELECT O.DATAHOMOLG, D.DATAHOMOLOGACAO FROM PERIODOCALCULO P LEFT JOIN PERIODOCALCULOOUTINF O "
                        "ON O.CODIGOEMPRESA = P.CODIGOEMPRESA AND O.CODIGOPERCALCULO = P.CODIGOPERCALCULO LEFT JOIN "
                        "SINDDISSIDIO D ON D.CODIGOSINDDISSIDIO = P.CODIGOSINDDISSIDIOEMP WHERE P.CODIGOEMPRESA = :E "
                        "AND P.CODIGOPERCALCULO = :P",
                        TnParametros{{"E", codigoEmpresa}, {"P", codigoPerCalculo}});
  if (ds->IsEmpty()) return {};
  for (int i = 0; i < 2; ++i)
    if (!ds->Fields(i).EhNulo()) return ds->Fields(i).ComoData();
  return {};
}

int TnRuvUtilPopularIndDescContrPrevTrab::ExecutarQualificacaoMultivinculados() {
  // The links registry of the calculation is not kept yet: no contract has
  // another link to qualify.
  (void)compet_;
  (void)codigoEmpresa_;
  (void)mensagens_;
  return 0;
}

}  // namespace payroll
