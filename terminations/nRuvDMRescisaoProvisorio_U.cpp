// The receipt tests the termination's effects call, until the checks bring
// their own.
#include "nRuvDMRescisao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

bool TnRuvDMRescisao::ExisteReciboAposAviso() {
  const TnValoresRescisao linha = Linha();
  const TnData aviso = linha.dataResc.SomarDias(linha.diasAvInden >= 1 ? linha.diasAvInden : linha.diasAvReav);
  return PegarTemRegistro("RECIBOFERIAS R JOIN PERIODOAQUIS P ON P.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                          "P.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND P.DATAINICIAL = R.DATAINICIAL",
                          "R.DATAINICIAL",
                          "R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND R.TIPORECIBO IN (1, 2) AND "
                          "P.DATAINICIAL > R.DATAINICIALFERIAS AND P.DATAINICIAL > :A",
                          {{"E", linha.empresa}, {"C", linha.contrato}, {"A", aviso}});
}

bool TnRuvDMRescisao::ExisteReciboFaltas(int empresa, int contrato, TnData inicioPeriodo) {
  return PegarTemRegistro("RECIBOFERIAS", "DATAINICIAL",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D AND TIPORECIBO = 4",
                          {{"E", empresa}, {"C", contrato}, {"D", inicioPeriodo}});
}

}  // namespace corvane
