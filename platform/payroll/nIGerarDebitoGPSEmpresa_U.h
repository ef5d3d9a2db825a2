#pragma once
// What the company GPS debt generator offers the clearing processes: after a
// clearing released INSS compensation, the generator recomputes the
// compensation details of the later competences from the compensations still
// available. The clearing calls IniciarRecalculoCompensacao once, then
// RecalcularCompensacaoDetalhe per detail it removed (in the order read),
// then ConcluirRecalculoCompensacao; the generator's panel ("pCodigoEmpresa",
// "pCodigoEstab", "pDataInicial", "pDataFinal", "pTipoGPS1") is set before.
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {

class TnClientDataSet;

class IGerarDebitoGPSEmpresa {
 public:
  virtual ~IGerarDebitoGPSEmpresa() = default;
  virtual void IniciarRecalculoCompensacao() = 0;
  // compensacoes: the compensations still available (icCodigoEmpresa,
  // icCodigoEstab, icClassifOrgan, icCodigoOutEmp, icPercCompens,
  // icCodigoINSSComp, icValorOrig, icCompet, icCompetCorrecao,
  // icFormaCorrecao, icAtividadeSimples); parte5 and parte6 the fifth and
  // sixth "|"-parts of the detail's origin key (0 when not a number).
  virtual void RecalcularCompensacaoDetalhe(int tipoGPS, int codigoEmpresa, int codigoINSSComp, int codigoEstab,
                                            int codigoOutEmp, const std::string& classifOrgan, TnData dataInicial,
                                            TnClientDataSet& compensacoes, int parte5, int parte6,
                                            TnDecimal valorComp) = 0;
  virtual void ConcluirRecalculoCompensacao() = 0;
};

}  // namespace fw
