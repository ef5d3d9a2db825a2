#include "nAvisoEventoExclusao_U.h"

#include "nESocialTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

namespace TneSocialUtil {

using namespace fw;

bool HouveEventoEnviado(int codigoEmpresa, int codigoFuncContr, TnData data) {
  return PegarTemRegistro(
      "ESOCIALDADOSS2206 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
      "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO",
      "D.CODIGOEMPRESA",
      "D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C AND D.DATAINICIAL = :D AND T.STATUS IN (:S1, :S2, :S3)",
      {{"E", codigoEmpresa},
       {"C", codigoFuncContr},
       {"D", data},
       {"S1", kStatusEnviada},
       {"S2", kStatusProcessado},
       {"S3", kStatusProcessadoAdvertencia}});
}

void MostrarMensagemEventoEventoExclusao(int codigoEmpresa, int codigoFuncContr, TnData data) {
  if (HouveEventoEnviado(codigoEmpresa, codigoFuncContr, data)) nShowMessage(kMsgEventoExclusao);
}

}  // namespace TneSocialUtil

}  // namespace bookkeeping
