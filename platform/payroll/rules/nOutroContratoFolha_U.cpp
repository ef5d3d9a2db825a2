#include "nOutroContratoFolha_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

int PegarSeqOrdemCalculo(int codigoEmpresa, int codigoFuncContr, int ordemCalculo) {
  // Should two rows hold the order, the first of them answers.
  const TnValor seq = PegarValorCampo("FUNCOUTROCONTR", "MIN(SEQ)",
                                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND ORDEMCALCULO = :O",
                                      {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"O", ordemCalculo}});
  return seq.EhNulo() ? kSemOutroContratoNaOrdem : seq.ComoInteger();
}

}  // namespace payroll
