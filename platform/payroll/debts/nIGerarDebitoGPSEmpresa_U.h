#pragma once
// What the company GPS debt generator (class "TnRuvDPGerarDebitoGPSEmpresa",
// a parameter process created by class name) offers its callers besides its
// panel and Executar:
// - the GPS calculation: the message node of the company being processed
//   (the generator writes its lines under it) and the validation of a
//   company before its months are cleared and generated;
// - the clearing processes: after a clearing released INSS compensation, the
//   generator recomputes the compensation details of the later competences
//   from the compensations still available. The clearing calls
//   IniciarRecalculoCompensacao once, then RecalcularCompensacaoDetalhe per
//   detail it removed (in the order read), then ConcluirRecalculoCompensacao;
//   the generator's panel ("pCodigoEmpresa", "pCodigoEstab", "pDataInicial",
//   "pDataFinal", "pTipoGPS1") is set before.
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
class TnNoMensagem;
}  // namespace fw

namespace payroll {

class IGerarDebitoGPSEmpresa {
 public:
  virtual ~IGerarDebitoGPSEmpresa() = default;

  // The current company's message node (nullptr: none; lines go nowhere).
  virtual fw::TnNoMensagem* GetMsgItem() const = 0;
  virtual void SetMsgItem(fw::TnNoMensagem* item) = 0;
  // Raises (std::runtime_error with the reason) when the company may not get
  // its GPS debts for [dataInicial, dataFinal]: no payroll configuration, no
  // GPS table in force for an establishment of the filter, debts generated
  // after dataFinal ("Existem cálculos superiores a data: " DD/MM/YYYY).
  // codigoEstab 0: every establishment of filtroEstab (a list text of codes
  // and ranges, empty: all); tiposGPS the chosen kinds ("1;2;10", ...).
  virtual void ValidarEmpresa(int codigoEmpresa, int codigoEstab, fw::TnData dataInicial, fw::TnData dataFinal,
                              const std::string& filtroEstab, const std::string& tiposGPS) = 0;

  virtual void IniciarRecalculoCompensacao() = 0;
  // compensacoes: the compensations still available (icCodigoEmpresa,
  // icCodigoEstab, icClassifOrgan, icCodigoOutEmp, icPercCompens,
  // icCodigoINSSComp, icValorOrig, icCompet, icCompetCorrecao,
  // icFormaCorrecao, icAtividadeSimples); parte5 and parte6 the fifth and
  // sixth "|"-parts of the detail's origin key (0 when not a number).
  virtual void RecalcularCompensacaoDetalhe(int tipoGPS, int codigoEmpresa, int codigoINSSComp, int codigoEstab,
                                            int codigoOutEmp, const std::string& classifOrgan, fw::TnData dataInicial,
                                            fw::TnClientDataSet& compensacoes, int parte5, int parte6,
                                            fw::TnDecimal valorComp) = 0;
  virtual void ConcluirRecalculoCompensacao() = 0;
};

}  // namespace payroll
